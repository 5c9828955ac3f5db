/*
 * Holds the one table of 32 shortcut texts and console button names. It looks up a button by the
 * exact text of an action, and converts key codes: a Qt key to the console's key-down code, and
 * that code to a function-key number from 1 to 12. The setup window fills its lists from the same
 * table, so every text it saves is one that ShortcutButtonFor can find.
 */
#include "sparring/judges/ShortcutActions.h"

#include <QtCore/qnamespace.h>

const std::array<ShortcutAction, ShortcutActionCount>& ShortcutActionTable() {
    // A function-local static is built once, on the first call, and that start-up is thread-safe
    // in C++11; the returned reference stays valid for the rest of the run.
    static const std::array<ShortcutAction, ShortcutActionCount> table = {{
        {"Start / Resume - Stop - Resume Match", "cmdMainTimer"},
        {"Start Alt Timer (For Rest and Countdown)", "cmdStartAltTimer"},
        {"Injury Timeout", "cmdInjury"},
        {"Timeout", "cmdTimeOut"},
        {"Countdown Timer", "cmdCountDownTimer"},
        {"End Match", "cmdEndMatch"},
        {"Review Score", "cmdReviewScore"},
        {"Modify Match Timer", "cmdModifyTimer"},
        {"Modify Alt Timer", "cmdModifyAltTimer"},
        {"Modify Round", "cmdModifyRound"},
        {"Blue 1 Pt Deduction", "cmdFullPenaltyBlue"},
        {"Blue 1 Pt Deduction Rev", "cmdRevFullPenaltyBlue"},
        {"Blue .5 Pt Deduction", "cmdHalfPenaltyBlue"},
        {"Blue Bonus Pt", "cmdAddBonusBlue"},
        {"Blue Bonus Pt Rev", "cmdRemoveBonusBlue"},
        {"Blue 1 Pt", "cmdAddPointBlue"},
        {"Blue 1 Pt Rev", "cmdRemovePointBlue"},
        {"Blue 2 Pt", "cmdAddPointBlue2"},
        {"Blue 2 Pt Rev", "cmdRemovePointBlue2"},
        {"Blue 3 Pt", "cmdAddPointBlue3"},
        {"Blue 3 Pt Rev", "cmdRemovePointBlue3"},
        {"Red 1 Pt Deduction", "cmdFullPenaltyRed"},
        {"Red 1 Pt Deduction Rev", "cmdRevFullPenaltyRed"},
        {"Red .5 Pt Deduction", "cmdHalfPenaltyRed"},
        {"Red Bonus Pt", "cmdAddBonusRed"},
        {"Red Bonus Pt Rev", "Command2"},
        {"Red 1 Pt", "cmdAddPointRed"},
        {"Red 1 Pt Rev", "cmdRemovePointRed"},
        {"Red 2 Pt", "cmdAddPointRed2"},
        {"Red 2 Pt Rev", "cmdRemovePointRed2"},
        {"Red 3 Pt", "cmdAddPointRed3"},
        {"Red 3 Pt Rev", "cmdRemovePointRed3"},
    }};
    return table;
}

std::string ShortcutButtonFor(const std::string& strAction) {
    // An empty text returns at once, so an unbound key never reaches the scan.
    if (strAction.empty()) return {};
    // Linear scan in table order, with a case-sensitive std::string comparison; the first exact
    // match gives the button.
    for (const auto& action : ShortcutActionTable()) {
        if (strAction == action.ActionText) return action.ButtonName;
    }
    return {};
}

int FunctionKeyFromKeyCode(std::int16_t intKeyCode) {
    // Anything outside 112 to 123 gives 0. For example, F24's code 135 maps to 0.
    if (intKeyCode < KeyCodeF1 || intKeyCode > KeyCodeF12) return 0;
    // For example, F12's code 123 gives 123 - 112 + 1 = 12.
    return intKeyCode - KeyCodeF1 + 1;
}

std::int16_t KeyCodeFromQtKey(int qtKey) {
    // Qt numbers Key_F1 to Key_F24 consecutively, so the offset carries over; for example, F5
    // gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<std::int16_t>(KeyCodeF1 + (qtKey - Qt::Key_F1));
    // Qt's letter and digit key values equal their upper-case ASCII codes (Key_A is 0x41, up to
    // 'Z' at 90), so they never fall into 112 to 123.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<std::int16_t>(qtKey);
    return 0;
}
