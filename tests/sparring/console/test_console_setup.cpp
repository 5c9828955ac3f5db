// The setup fields: design values, the number check on leaving a box, the couplings, the name filter.
#include "ConsoleFixture.h"

// Runs right after the fixture builds the console and before any input. Each box, check box and
// frame is compared with its starting value, and an empty expected text means the box starts
// empty.
TEST_F(ConsoleTest, SetupFieldsHoldTheirDesignValues) {
    const std::pair<const char*, const char*> numbers[] = {
        {"txtRounds", "2"},          {"txtRoundDuration", "90"},        {"txtRest", "30"},
        {"txtInuryTime", "60"},      {"txtNumberOfJudges", "3"},        {"txtJudgesToConfirm", "2"},
        {"txtSecondsToConform", "1.5"}, {"txtMaxOppPts", "3"},          {"txtPunchValue", "1"},
        {"txtBodyKickValue", "2"},   {"txtHeadKickValue", "3"},         {"txtTechForOne", "0"},
        {"txtTechForTwo", "1"},      {"txtTechForThree", "1"},          {"txtTechForFour", "0"},
        {"txtPointSpread", "0"},     {"txtPointSpreadFirstRound", "0"}, {"txtPointCeiling", "0"},
        {"txtPointCeilingFirstRound", "0"}, {"txtDeductions", "4"},     {"txtOTRounds", "1"},
        {"txtOTDuration", "90"},     {"txtOTRest", "30"},               {"txtOTPointSpread", "1"},
        {"txtOTPointCeiling", "0"},  {"txtOTDeductions", "0"},          {"txtDivision", ""},
        {"txtBlueCompetitor", ""}};
    // The streamed name labels each failure, so a wrong starting value points straight at its
    // control.
    for (const auto& [name, value] : numbers) EXPECT_EQ(Str(Box(name)->text()), value) << name;
    const std::pair<const char*, bool> checks[] = {
        {"chkBof3", false},         {"chkBoundaryScoring", true}, {"chkAllowTechPoint", true},
        {"chkSuperiority", true},   {"chkPointSpread", false},    {"chkPointCeiling", false},
        {"chkDeductions", true},    {"chkOTZeroScores", true},    {"chkOTResetPenalties", true},
        {"chkOTSuperiority", true}, {"chkOTPointSpread", true},   {"chkOTPointCeiling", false},
        {"chkOTDeductions", false}, {"chkOTExcludeDed", false},   {"chkWooSiGirok", false},
        {"chkJuniorSafetyRules", false}, {"chkPlaySounds", false}};
    for (const auto& [name, ticked] : checks) EXPECT_EQ(Check(name)->isChecked(), ticked) << name;
    // All five frames start enabled; the best-of-three test below shows FrameTie is one that can
    // be disabled later.
    for (const char* frame : {"frameRounds", "frameJudges", "FrameWinner", "fraControlDisp", "FrameTie"})
        EXPECT_TRUE(Find<QGroupBox>(frame)->isEnabled()) << frame;
    // The trailing space is part of the expected caption.
    EXPECT_EQ(Str(Find<QGroupBox>("FrameTie")->title()), "Overtime ");
    EXPECT_EQ(Str(Check("chkOTZeroScores")->text()), "Reset score to Zero:");
}

// Each case types a value, drains earlier messages, then leaves the box. A refused value is
// replaced by "0" and produces exactly one message, while an accepted value stays exactly as
// typed.
TEST_F(ConsoleTest, LeavingANumberBoxChecksIt) {
    struct Case {
        const char* typed;
        const char* after;
        const char* message;  // nullptr: no message
    };
    // Empty text and letters give the numeric message and a negative gives the positive message.
    // Zero and decimals pass, and " 7 " keeps its spaces, so an accepted value is never rewritten.
    const Case cases[] = {{"", "0", "Value must be numeric."},  {"-2", "0", "Value must be positive."},
                          {"abc", "0", "Value must be numeric."}, {"0", "0", nullptr},
                          {"1.5", "1.5", nullptr},               {"120", "120", nullptr},
                          {" 7 ", " 7 ", nullptr}};
    // The same table runs against a main-round box and an overtime box, so both must use the same
    // check.
    for (const char* name : {"txtRounds", "txtOTDeductions"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + " '" + c.typed + "'");
            QLineEdit* box = Box(name);
            Type(box, c.typed);
            // Clears messages produced while typing, so the comparison sees only what leaving the
            // box reports.
            TakeMessages();
            Leave(box);
            EXPECT_EQ(Str(box->text()), c.after);
            EXPECT_EQ(TakeMessages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        }
    }
}

// Entering a box selects all of its text, both for a number box holding its starting value and for
// a name box after typing.
TEST_F(ConsoleTest, EnteringABoxSelectsItsWholeText) {
    QLineEdit* box = Box("txtRoundDuration");
    Enter(box);
    EXPECT_EQ(Str(box->selectedText()), "90");
    QLineEdit* name = Box("txtRedCompetitor");
    Type(name, "Bo Kim");
    Enter(name);
    EXPECT_EQ(Str(name->selectedText()), "Bo Kim");
}

// The label is forced visible before each step. Every rule change (typed value, ticked box, combo
// left or changed) must hide it, while the superiority box and the division box must leave it
// shown.
TEST_F(ConsoleTest, RuleChangesHideTheProfileMessageButSuperiorityDoesNot) {
    QLabel* msg = Label("lblSettingMsg");
    // The returned true is never used; only showing the label matters.
    const auto shown = [&] {
        msg->setVisible(true);
        return true;
    };
    shown();
    Check("chkSuperiority")->click();
    EXPECT_FALSE(msg->isHidden());
    Type(Box("txtRest"), "20");
    EXPECT_TRUE(msg->isHidden());
    shown();
    Check("chkPointCeiling")->click();
    EXPECT_TRUE(msg->isHidden());
    shown();
    Check("chkOTResetPenalties")->click();
    EXPECT_TRUE(msg->isHidden());
    shown();
    // Merely leaving the combo, with no change of index, already hides the message.
    Leave(Combo("cboHandlePenalties"));
    EXPECT_TRUE(msg->isHidden());
    shown();
    Combo("cboHandlePenalties")->setCurrentIndex(1);
    EXPECT_TRUE(msg->isHidden());
    shown();
    Type(Box("txtDivision"), "7");  // not a rule field
    EXPECT_FALSE(msg->isHidden());
}

// Ticking best of three overwrites 5 rounds with 3 and disables the overtime frame while the
// rounds box stays editable. Unticking re-enables the frame but leaves the round count at 3 rather
// than restoring 5.
TEST_F(ConsoleTest, BestOfThreeSetsThreeRoundsAndClosesOvertime) {
    Type(Box("txtRounds"), "5");
    Check("chkBof3")->click();
    EXPECT_EQ(Str(Box("txtRounds")->text()), "3");
    EXPECT_FALSE(Find<QGroupBox>("FrameTie")->isEnabled());
    EXPECT_TRUE(Box("txtRounds")->isEnabled());
    Check("chkBof3")->click();
    EXPECT_TRUE(Find<QGroupBox>("FrameTie")->isEnabled());
    EXPECT_EQ(Str(Box("txtRounds")->text()), "3");
}

// Both boxes start ticked. A click on either box drives the other to the same state: one click
// clears both, and a click on the other ticks both again.
TEST_F(ConsoleTest, OvertimeResetBoxesAlwaysAgree) {
    QCheckBox* zero = Check("chkOTZeroScores");
    QCheckBox* penalties = Check("chkOTResetPenalties");
    zero->click();
    EXPECT_FALSE(zero->isChecked());
    EXPECT_FALSE(penalties->isChecked());
    penalties->click();
    EXPECT_TRUE(zero->isChecked());
    EXPECT_TRUE(penalties->isChecked());
}

// Neither a click nor setChecked(false) unticks these boxes, so programmatic changes are reverted
// as well as user clicks.
TEST_F(ConsoleTest, SuperiorityBoxesStayTicked) {
    for (const char* name : {"chkSuperiority", "chkOTSuperiority"}) {
        Check(name)->click();
        EXPECT_TRUE(Check(name)->isChecked()) << name;
        Check(name)->setChecked(false);
        EXPECT_TRUE(Check(name)->isChecked()) << name;
    }
}

// On leaving the box, each character that is not a letter or digit becomes one underscore, spaces
// included. So "Team #1" gives two underscores in a row, and an empty name stays empty.
TEST_F(ConsoleTest, CompetitorNamesKeepOnlyLettersAndDigits) {
    const std::pair<const char*, const char*> cases[] = {
        {"Kim Lee-Park", "Kim_Lee_Park"}, {"A/B", "A_B"}, {"Team #1", "Team__1"},
        {"R2D2", "R2D2"},                {"", ""},         {"Zo\xc3\xab", "Zo_"}};
    for (const char* name : {"txtBlueCompetitor", "txtRedCompetitor"}) {
        for (const auto& [typed, filtered] : cases) {
            QLineEdit* box = Box(name);
            Type(box, typed);
            Leave(box);
            EXPECT_EQ(Str(box->text()), filtered) << name << " " << typed;
        }
    }
    // Division and match are not filtered.
    Type(Box("txtDivision"), "A 1");
    // No message either: leaving the division box runs no numeric check, even though "A 1" is not
    // a number.
    Leave(Box("txtDivision"));
    EXPECT_EQ(Str(Box("txtDivision")->text()), "A 1");
    EXPECT_TRUE(TakeMessages().empty());
}

// findChildren searches recursively, so every label anywhere in the console must use plain text
// and never treat its text as rich-text markup.
TEST_F(ConsoleTest, OutsideTextIsShownAsPlainText) {
    for (QLabel* label : console->findChildren<QLabel*>()) EXPECT_EQ(label->textFormat(), Qt::PlainText) << Str(label->objectName());
}
