// Start Match: its checks in order with their messages, the ready state, the shortcuts stage and the
// history-file name.
#include "ConsoleFixture.h"

namespace {
// This is the single message a successful Start Match gives when the fixture provides no shortcuts
// file; tests that write a shortcuts file see none or a different one. The text is kept exactly,
// doubled spaces included.
const char* const kMissingShortcuts =
    "Error 53 : File not found occurred while attempting to Loading Shortcuts. Your shortcuts.ini file may be "
    "missing or corrupt.  Skipping shortcuts.  Shortcuts may not be available.";
}

// Each value of each row runs in a freshly rebuilt console, so one refused value leaves no state
// for the next. The match must never start: the Match tab stays closed, the score object stays
// uninitialised and the watchdog stays off.
TEST_F(ConsoleTest, EachBrokenRuleStopsStartMatchWithItsMessage) {
    struct Case {
        const char* box;
        std::vector<const char*> values;  // each refused with the message
        const char* tick;                 // a check box ticked first, or nullptr
        const char* message;
    };
    // Shared by rows whose box is not among the range checks. The failure then appears while
    // scores are reset, still before any match state changes.
    const char* const kTypeMismatchInReset = "Error 13 : Type mismatch occurred while attempting to Reset Scores.";
    // The first-round rows come after the points rows: those hold a valid value there.
    const Case cases[] = {
        {"txtRounds", {"10", "0", "6"}, nullptr, "Rounds must be from 1 to 5."},
        {"txtRoundDuration", {"0"}, nullptr, "Rounds duration must be 1 second or greater."},
        {"txtRest", {"-1"}, nullptr, "Rest between rounds must be 0 second or greater."},
        {"txtNumberOfJudges", {"5"}, nullptr, "Judges must be from 1 to 4."},
        {"txtJudgesToConfirm", {"4", "0"}, nullptr,
         "Judges to confirm must be greater than 0 and less than the number of judges."},
        {"txtInuryTime", {"0"}, nullptr, "Injury timeout period must be greater than 0."},
        {"txtPointSpread", {"0"}, "chkPointSpread", "Point spread must be greater than 0."},
        {"txtPointSpreadFirstRound", {"0"}, "chkPointSpread", "Point spread first round must be greater than 0."},
        {"txtPointCeiling", {"0"}, "chkPointCeiling", "Point ceiling must be greater than 0."},
        {"txtPointCeilingFirstRound", {"0"}, "chkPointCeiling", "Point ceiling first round must be greater than 0."},
        {"txtDeductions", {"0"}, nullptr, "Deductions must be greater than 0."},
        {"txtOTRounds", {"6"}, nullptr, "Overtime Rounds must be from 1 to 5."},
        {"txtOTDuration", {"0"}, nullptr, "Overtime Rounds duration must be 1 second or greater."},
        {"txtOTRest", {"-1"}, nullptr, "Ovetime Rest between rounds must be 0 second or greater."},
        {"txtOTPointSpread", {"0"}, nullptr, "Overtime point spread must be greater than 0."},
        {"txtOTPointCeiling", {"0"}, "chkOTPointCeiling", "Overtime point ceiling must be greater than 0."},
        {"txtOTDeductions", {"0"}, "chkOTDeductions", "Overtime deductions must be greater than 0."},
        {"txtSecondsToConform", {"10", "0.5", "0.6", "3.0", "3.4"}, nullptr,
         "Seconds to confirm must be between 1 and 3 seconds."},
        {"txtMaxOppPts", {"5"}, nullptr, "Max point opps must be 1, 2, 3 or 4"},
        {"txtRounds", {""}, nullptr,
         "Error 13 : Type mismatch occurred while attempting to Validate Match Setup Information."},
        // A box the checks do not test still stops Start Match before anything changes.
        {"txtTechForOne", {"abc"}, nullptr, kTypeMismatchInReset},
        {"txtPunchValue", {"x"}, nullptr, kTypeMismatchInReset},
        {"txtPointSpread", {"abc"}, nullptr, kTypeMismatchInReset},
    };
    for (const Case& c : cases) {
        for (const char* value : c.values) {
            SCOPED_TRACE(std::string(c.box) + "=" + value);
            TearDown();
            SetUp();
            // The tick switches on the optional rule whose box is under test. Without it a zero
            // there is accepted, as the txtPointSpread=0 case in the next test shows.
            if (c.tick) Check(c.tick)->setChecked(true);
            // Both boxes get 1 before the tested box is typed. For the point-spread and
            // point-ceiling rows the tested value overwrites this 1, while the first-round rows
            // keep 1 in the main box.
            Type(Box("txtPointSpread"), "1");
            Type(Box("txtPointCeiling"), "1");
            Type(Box(c.box), value);
            StartMatch();
            // Exactly one message per refused value: the checks stop at the first broken rule, and
            // the shortcuts stage is never reached.
            EXPECT_EQ(TakeMessages(), std::vector<std::string>{c.message});
            // Nothing of the match has started: the console is as it was.
            EXPECT_TRUE(console->blnNoMatchRunning);
            EXPECT_FALSE(Tabs()->isTabEnabled(2));
            EXPECT_TRUE(Tabs()->isTabEnabled(1));
            // The remap menu, the judge device mode, the watchdog and the action round all keep
            // their start-up values, so none of Start Match's later steps ran.
            EXPECT_FALSE(Action("mnuTestRemap")->isEnabled());
            EXPECT_FALSE(console->objOSScore->Initialized());
            EXPECT_EQ(console->strJudgeDeviceMode1, "Testing");
            EXPECT_FALSE(Find<QTimer>("timDeviceDetect")->isActive());
            EXPECT_EQ(console->intActionRound, 1);
        }
    }
}

// Each row changes one box from the starting setup. The passing values include the upper bound of
// 5 rounds and 3 judges to confirm out of 3. So the judges-to-confirm check accepts a count equal
// to the number of judges despite its message.
TEST_F(ConsoleTest, ValidSetupsPassTheChecks) {
    struct Case {
        const char* box;
        const char* value;
    };
    const Case cases[] = {{"txtRounds", "5"},           {"txtSecondsToConform", "1.5"}, {"txtSecondsToConform", "3"},
                          {"txtSecondsToConform", "2.5"}, {"txtJudgesToConfirm", "3"},  {"txtPointSpread", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + "=" + c.value);
        TearDown();
        SetUp();
        Type(Box(c.box), c.value);
        StartMatch();
        // The missing-shortcuts report is the only message of a passing setup, and it does not
        // stop the match from starting.
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{kMissingShortcuts});
        EXPECT_FALSE(console->blnNoMatchRunning);
    }
    // One judge with one to confirm.
    TearDown();
    SetUp();
    // This covers the lowest end of both judge checks at once: 1 to confirm out of 1 is accepted.
    Type(Box("txtNumberOfJudges"), "1");
    Type(Box("txtJudgesToConfirm"), "1");
    StartMatch();
    EXPECT_FALSE(console->blnNoMatchRunning);
}

// After a good Start Match only the Match tab is open and shown. The clocks show the starting
// durations (90-second rounds as 1:30, 30-second rest as 0:30), and the scores and penalties read
// 0. The side and remap menus open, the shortcuts menu closes, and the device watchdog runs every
// 5000 ms.
TEST_F(ConsoleTest, AGoodStartMatchLeavesTheConsoleReady) {
    console->show();
    console->SetCurrentMatch("12", "3", "Ann", "Bo");
    StartMatch();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{kMissingShortcuts});

    QTabWidget* tabs = Tabs();
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_FALSE(tabs->isTabEnabled(0));
    EXPECT_FALSE(tabs->isTabEnabled(1));
    EXPECT_TRUE(tabs->isTabEnabled(2));
    EXPECT_EQ(Str(Button("cmdMainTimer")->text()), "Start / Resume");
    EXPECT_EQ(Str(Label("lblMainTimer")->text()), "1:30");
    EXPECT_EQ(Str(Label("lblAltTimer")->text()), "0:30");
    EXPECT_EQ(Str(Label("lblRound")->text()), "1");
    EXPECT_EQ(Str(Label("lblBlueScore")->text()), "0");
    EXPECT_EQ(Str(Label("lblRedPenalty")->text()), "0");
    EXPECT_TRUE(Action("mnuBlueOnLeft")->isEnabled());
    EXPECT_TRUE(Action("mnuRedOnLeft")->isEnabled());
    EXPECT_TRUE(Action("mnuTestRemap")->isEnabled());
    EXPECT_FALSE(Action("mnuShortcuts")->isEnabled());
    auto* watchdog = Find<QTimer>("timDeviceDetect");
    EXPECT_TRUE(watchdog->isActive());
    EXPECT_EQ(watchdog->interval(), 5000);
    EXPECT_TRUE(Box("txtWinningMessage")->isHidden());
    EXPECT_TRUE(Find<QGroupBox>("FraAltTimer")->isHidden());

    EXPECT_FALSE(console->blnNoMatchRunning);
    EXPECT_EQ(console->intCurrentRound, 1);
    EXPECT_EQ(console->intActionRound, 1);
    for (const std::string* mode : {&console->strJudgeDeviceMode1, &console->strJudgeDeviceMode2,
                                    &console->strJudgeDeviceMode3, &console->strJudgeDeviceMode4})
        EXPECT_EQ(*mode, "Active");
    // The name joins the division, match and both competitor names from SetCurrentMatch, in that
    // order, under the program folder's matchhistory directory.
    EXPECT_EQ(console->strHistoryFile,
              services.ProgramFolder() + "/matchhistory/OS_2024_03_05_14_07_09_DIV_12_MATCH_3_Blue_Ann_Red_Bo.txt");
    EXPECT_FALSE(platform::FileExists(console->strHistoryFile));  // named, not written

    // The score object carries the starting setup values. These are 2 rounds, 1.5 seconds to
    // confirm, 2 of 3 judges, 3 opportunity points, 4 deductions and a head kick worth 3, with the
    // default penalty combo entry giving "DEDUCT".
    const clsOSScore& score = *console->objOSScore;
    EXPECT_TRUE(score.Initialized());
    EXPECT_FALSE(score.Running());
    EXPECT_EQ(score.MaxRounds(), 2);
    EXPECT_EQ(score.CurrentRound(), 1);
    EXPECT_DOUBLE_EQ(score.SecondsToConfirm(), 1.5);
    EXPECT_DOUBLE_EQ(score.JudgesToConfirm(), 2);
    EXPECT_DOUBLE_EQ(score.NumberOfJudges(), 3);
    EXPECT_DOUBLE_EQ(score.MaxOpportunityPoints(), 3);
    EXPECT_DOUBLE_EQ(score.TechPointsForTwo(), 1);
    EXPECT_DOUBLE_EQ(score.MaxDeductions(), 4);
    EXPECT_TRUE(score.AllowHighScore());
    EXPECT_FALSE(score.AllowPointSpread());
    EXPECT_TRUE(score.AllowMaxDeductions());
    EXPECT_TRUE(score.AllowBoundaryScoring());
    EXPECT_TRUE(score.AllowTechnicalPoint());
    EXPECT_EQ(score.PenaltyMethod(), "DEDUCT");
    EXPECT_EQ(score.HeadKickValue(), 3);
    EXPECT_FALSE(score.BestOf3());

    // Max opportunity points 3: the 2- and 3-point groups shown, the 4-point group hidden.
    EXPECT_FALSE(Button("cmdAddPointRed3")->isHidden());
    EXPECT_FALSE(Button("cmdRemovePointBlueWithTech2")->isHidden());
    EXPECT_TRUE(Button("cmdAddPointBlue4")->isHidden());
    EXPECT_TRUE(Button("cmdRemovePointRedWithTech4")->isHidden());
    EXPECT_FALSE(Button("cmdAddPointBlue")->isHidden());
}

// Setup values reach the score object either unchanged or converted. The deductions limit is
// passed even with its rule unticked, combo index 1 becomes "ADD", and best of three forces 3
// rounds; under halves-to-even, 3.5 would become 4.
TEST_F(ConsoleTest, RulesReachTheScoreObject) {
    Check("chkPointSpread")->setChecked(true);
    Type(Box("txtPointSpread"), "12");
    Type(Box("txtPointSpreadFirstRound"), "2.5");  // a whole number, halves to even
    Check("chkDeductions")->setChecked(false);
    Type(Box("txtDeductions"), "7");
    Combo("cboHandlePenalties")->setCurrentIndex(1);
    Check("chkBof3")->setChecked(true);
    // With max opportunity points 1, every 2-, 3- and 4-point button group is hidden; the loop
    // below checks one button of each kind.
    Type(Box("txtMaxOppPts"), "1");
    StartMatch();
    const clsOSScore& score = *console->objOSScore;
    EXPECT_TRUE(score.AllowPointSpread());
    EXPECT_DOUBLE_EQ(score.PointSpread(), 12);
    EXPECT_EQ(score.FirstPointSpreadRound(), 2);
    EXPECT_FALSE(score.AllowMaxDeductions());
    EXPECT_DOUBLE_EQ(score.MaxDeductions(), 7);
    EXPECT_EQ(score.PenaltyMethod(), "ADD");
    EXPECT_TRUE(score.BestOf3());
    // The console keeps its own best-of-three flag beside the score object's.
    EXPECT_TRUE(console->blnBestOf3Mode);
    EXPECT_EQ(score.MaxRounds(), 3);
    for (const char* name : {"cmdAddPointRed2", "cmdAddPointBlue3", "cmdRemovePointBlue4", "cmdAddPointRedPlusTech4"})
        EXPECT_TRUE(Button(name)->isHidden()) << name;
}

// Start Match clears the round-winner and tie-dialog flags and both winner values, so answers from
// the previous match are not reused. dblCurrentRoundWinner goes through a setter and getter, while
// dblRound2Winner is a plain field.
TEST_F(ConsoleTest, StartMatchClearsTheRoundWinnerQuestionsOfTheLastMatch) {
    console->blnRoundWinnerAsked = true;
    console->blnRoundWinnerAskedTwice = true;
    console->blnTieDialogShown = true;
    console->blnTieDialogShownTwice = true;
    console->SetdblCurrentRoundWinner(2);
    console->dblRound2Winner = 1;
    StartMatch();
    EXPECT_FALSE(console->blnRoundWinnerAsked);
    EXPECT_FALSE(console->blnRoundWinnerAskedTwice);
    EXPECT_FALSE(console->blnTieDialogShown);
    EXPECT_FALSE(console->blnTieDialogShownTwice);
    EXPECT_EQ(console->dblCurrentRoundWinner(), 0);
    EXPECT_EQ(console->dblRound2Winner, 0);
}

// Each CRLF line holds a quoted key and action. A key repeated later overrides the earlier entry,
// so F2 ends as "End Match". F13 has no matching field and is skipped. A well-formed file gives no
// message.
TEST_F(ConsoleTest, ShortcutsFromTheFileLaterLinesWinAndOtherKeysArePassedOver) {
    WriteShortcuts("\"F2\",\"Timeout\"\r\n\"f3\",\"End Match\"\r\n\"F13\",\"Review Score\"\r\n\"F2\",\"End Match\"\r\n"
                   "\"F12\",\" Blue 1 Pt \"\r\n");
    console->strShortcutF5 = "left from before";
    StartMatch();
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(console->strShortcutF2, "End Match");
    // Lower-case "f3" is passed over, so key names are matched case-sensitively.
    EXPECT_EQ(console->strShortcutF3, "");
    // The value set before Start Match is cleared, so loading empties each shortcut before reading
    // the file.
    EXPECT_EQ(console->strShortcutF5, "");
    // Spaces around the action text are trimmed.
    EXPECT_EQ(console->strShortcutF12, "Blue 1 Pt");
}

// A line with a key but no action ends the read with the Error 62 report. Entries read before it
// stay, the broken key stays empty, and Start Match still opens the Match tab and starts the
// watchdog.
TEST_F(ConsoleTest, ABrokenShortcutFileIsReportedAndTheMatchStillGetsReady) {
    WriteShortcuts("\"F1\",\"Timeout\"\r\n\"F4\"\r\n");
    StartMatch();
    EXPECT_EQ(TakeMessages(),
              std::vector<std::string>{
                  "Error 62 : Input past end of file occurred while attempting to Loading Shortcuts. Your shortcuts.ini file "
                  "may be missing or corrupt.  Skipping shortcuts.  Shortcuts may not be available."});
    EXPECT_EQ(console->strShortcutF1, "Timeout");
    EXPECT_EQ(console->strShortcutF4, "");
    EXPECT_EQ(Tabs()->currentIndex(), 2);
    EXPECT_TRUE(Find<QTimer>("timDeviceDetect")->isActive());
}

// Each '.', '/', ':', '*' and '?' becomes an underscore. So "../../etc" gives six underscores
// before "etc", "DIV_" plus those makes seven in a row, and no path separator or ".." survives.
TEST_F(ConsoleTest, HistoryFileNameStaysInsideTheHistoryFolder) {
    console->SetCurrentMatch("../../etc", "3:1", "A/B", "C*D?");
    StartMatch();
    const std::string folder = services.ProgramFolder() + "/matchhistory/";
    // rfind with position 0 only matches at the start, so this is a prefix test.
    ASSERT_EQ(console->strHistoryFile.rfind(folder, 0), 0u);
    const std::string name = console->strHistoryFile.substr(folder.size());
    EXPECT_EQ(name.find('/'), std::string::npos);
    EXPECT_EQ(name.find(".."), std::string::npos);
    EXPECT_EQ(name, "OS_2024_03_05_14_07_09_DIV_______etc_MATCH_3_1_Blue_A_B_Red_C_D_.txt");
    // A later hand-over does not rename the running match's file.
    console->SetCurrentMatch("99", "1", "X", "Y");
    EXPECT_EQ(console->strHistoryFile.substr(folder.size()), name);
}

// Only judge 2 has a device name here, so one device counts at start. Its lamp,
// lblControllerStatus_1, is shown green with white text, and lamps of judges without a device are
// hidden. Lamp indices are 0-based, as the captions 1 to 4 in the startup tests show.
TEST_F(ConsoleTest, ControllerLampsShowOnlyJudgesWithADevice) {
    console->strDeviceName2 = "Game Pad";
    StartMatch();
    EXPECT_EQ(console->intDevicesAtStart, 1);
    EXPECT_TRUE(Label("lblControllerStatus_0")->isHidden());
    QLabel* lamp = Label("lblControllerStatus_1");
    EXPECT_FALSE(lamp->isHidden());
    EXPECT_EQ(frmOSMatch::BackColor(lamp), QColor(0, 255, 0));
    EXPECT_EQ(frmOSMatch::ForeColor(lamp), QColor(255, 255, 255));
    EXPECT_TRUE(Label("lblControllerStatus_3")->isHidden());
}
