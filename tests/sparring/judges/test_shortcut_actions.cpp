// The function-key action table and its lookup, without a console.
#include <gtest/gtest.h>

#include <QtCore/qnamespace.h>

#include <set>

#include "sparring/judges/ShortcutActions.h"

// Uniqueness is checked through set sizes: each set reaches ShortcutActionCount only if that many
// distinct texts and button names appear. The three pinned texts catch any change to the dispatch
// order.
TEST(ShortcutActions, TableHoldsEachTextAndButtonOnceInDispatchOrder) {
    const auto& table = ShortcutActionTable();
    std::set<std::string> texts, buttons;
    for (const auto& a : table) {
        texts.insert(a.ActionText);
        buttons.insert(a.ButtonName);
    }
    EXPECT_EQ(texts.size(), ShortcutActionCount);
    EXPECT_EQ(buttons.size(), ShortcutActionCount);
    EXPECT_STREQ(table.front().ActionText, "Start / Resume - Stop - Resume Match");
    // Index 12 is the thirteenth entry, which pins the middle of the table as well as both ends.
    EXPECT_STREQ(table[12].ActionText, "Blue .5 Pt Deduction");
    EXPECT_STREQ(table.back().ActionText, "Red 3 Pt Rev");
}

// Lookup compares whole strings. A change of case, a trailing blank, an extra "Rev", a point value
// outside the table or a "0.5" spelling each give the empty string, never the nearest entry.
TEST(ShortcutActions, ButtonLookupIsExact) {
    struct Case {
        const char* action;
        const char* button;
    };
    // Button names follow no single pattern: "Red Bonus Pt Rev" binds to "Command2", while its
    // blue twin binds to "cmdRemoveBonusBlue". So a button name cannot be derived from its text.
    const Case cases[] = {
        {"Start / Resume - Stop - Resume Match", "cmdMainTimer"},
        {"Start Alt Timer (For Rest and Countdown)", "cmdStartAltTimer"},
        {"Timeout", "cmdTimeOut"},
        {"End Match", "cmdEndMatch"},
        {"Blue 1 Pt Deduction", "cmdFullPenaltyBlue"},
        {"Blue 1 Pt Deduction Rev", "cmdRevFullPenaltyBlue"},
        {"Red .5 Pt Deduction", "cmdHalfPenaltyRed"},
        {"Red Bonus Pt Rev", "Command2"},
        {"Blue Bonus Pt Rev", "cmdRemoveBonusBlue"},
        {"Red 3 Pt", "cmdAddPointRed3"},
        {"Blue 2 Pt Rev", "cmdRemovePointBlue2"},
        // Case, blanks and near misses bind nothing.
        {"", ""},
        {"blue 1 pt", ""},
        {"Blue 1 Pt ", ""},
        {"Blue .5 Pt Deduction Rev", ""},
        {"Blue 4 Pt", ""},
        {"Blue 0.5 Pt Deduction", ""},
    };
    for (const auto& c : cases) {
        // All cases share one EXPECT, so the trace labels a failure with the action text that
        // caused it.
        SCOPED_TRACE(c.action);
        EXPECT_EQ(ShortcutButtonFor(c.action), c.button);
    }
}

// Only key-down codes 112 to 123 give 1 to 12, as the code minus 111; for example 117 gives 6. The
// neighbours 111 and 124 and zero give 0, which means no function key.
TEST(ShortcutActions, OnlyF1ToF12AreFunctionKeys) {
    EXPECT_EQ(FunctionKeyFromKeyCode(111), 0);
    EXPECT_EQ(FunctionKeyFromKeyCode(112), 1);
    EXPECT_EQ(FunctionKeyFromKeyCode(117), 6);
    EXPECT_EQ(FunctionKeyFromKeyCode(123), 12);
    EXPECT_EQ(FunctionKeyFromKeyCode(124), 0);  // F13
    EXPECT_EQ(FunctionKeyFromKeyCode(0), 0);
}

// F1 to F13 become 112 to 124. A letter or digit becomes its uppercase character code (P is 80, 7
// is 55).
TEST(ShortcutActions, QtKeysMapToKeyDownCodes) {
    EXPECT_EQ(KeyCodeFromQtKey(Qt::Key_F1), 112);
    EXPECT_EQ(KeyCodeFromQtKey(Qt::Key_F12), 123);
    EXPECT_EQ(KeyCodeFromQtKey(Qt::Key_F13), 124);
    // The letter p has character code 112, but its key-down code is that of P (80), so a judge
    // key never runs the F1 shortcut.
    EXPECT_EQ(KeyCodeFromQtKey(Qt::Key_P), 80);
    EXPECT_EQ(KeyCodeFromQtKey(Qt::Key_7), 55);
    // Punctuation and space give 0 rather than a character code, so they map to no function key
    // afterwards.
    EXPECT_EQ(KeyCodeFromQtKey(Qt::Key_Less), 0);
    EXPECT_EQ(KeyCodeFromQtKey(Qt::Key_Space), 0);
}
