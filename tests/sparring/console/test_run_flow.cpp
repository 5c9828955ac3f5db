// The match clock loop and the round and match flow, run whole on the fake clock.
#include <QApplication>
#include <QTest>
#include <limits>

#include "RunFixture.h"
#include "sparring/console/frmWooSiGirok.h"
#include "sparring/display/MatchHistoryTable.h"

using platform::MsgAnswer;
using platform::MsgIcon;

namespace {

// Clicks a button of the superiority dialog as soon as the console opens it.
void AnswerWooSiGirok(frmOSMatch* console, const char* button) {
    // The zero-delay single shot runs once the console's modal dialog is spinning the event loop.
    // The button is found by its object name. A failing ASSERT_NE only leaves this lambda.
    QTimer::singleShot(0, console, [console, button] {
        auto* dialog = console->findChild<frmWooSiGirok*>();
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QPushButton*>(button)->click();
    });
}

// Counts rows from 1 onward while colRowState is non-zero. Row 0 is skipped, and the first zero
// row ends the count, so an empty table gives 0.
std::size_t UsedRows(const ScoringArray& table) {
    std::size_t n = 0;
    for (std::size_t r = 1; r < table.size() && table[r][colRowState] != 0; ++r) ++n;
    return n;
}

}  // namespace

// The default round lasts 3 s with a 5 s rest. A round that runs out plays the end-of-round sound
// once and readies round 2 without asking anything.
TEST_F(RunConsole, ARegulationRoundRunsOutAndArmsTheNextRoundWithItsRest) {
    StartMatch();
    bool sawTimeout = false;
    // At one second the main button reads "Timeout", which shows the clock is running.
    After(1000, [&] { sawTimeout = MainButton() == "Timeout"; });
    PressMain();

    EXPECT_TRUE(sawTimeout);
    EXPECT_EQ(MainButton(), "Start / Resume");
    EXPECT_EQ(console->intCurrentRound, 2);
    EXPECT_TRUE(console->blnRoundOver);
    EXPECT_FALSE(console->blnRegulationOver);
    EXPECT_FALSE(console->blnMatchOver);
    EXPECT_EQ(Caption(console->lblMainTimer), "0:03");
    EXPECT_FALSE(console->FraAltTimer->isHidden());
    EXPECT_EQ(Caption(console->FraAltTimer), "Rest");
    EXPECT_FALSE(console->cmdStartAltTimer->isHidden());
    EXPECT_EQ(Caption(console->lblAltTimer), "0:05");
    EXPECT_EQ(services.sound.Played, std::vector<std::string>{EndOfRoundSound()});
    EXPECT_TRUE(services.dialogs.Calls().empty()) << Messages();
    // The current-match file was rewritten on the passes.
    EXPECT_TRUE(platform::FileExists(platform::ProgramPath("matchhistory/CurrentMatch/CurrentMatch.txt")));
}

// Pressing Timeout while the clock runs pauses it without ending the round.
TEST_F(RunConsole, PausingKeepsTheTimeLeftAndMarksNothingOver) {
    StartMatch();
    // "Timeout" pressed while the clock runs: the time-out count-up runs nested until "Start /
    // Resume" is pressed again, which resumes the clock until it runs out.
    After(1000, [&] { PressMain(); });
    After(1500, [&] {
        EXPECT_EQ(MainButton(), "Start / Resume");
        EXPECT_EQ(Caption(console->FraAltTimer), "Timeout");
        EXPECT_FALSE(console->objMatchTimer->Running());
        EXPECT_FALSE(console->blnRoundOver);
        // The pause came about 1 s into a 3 s round, so more than 2000 ms are still left.
        EXPECT_GT(console->objMatchTimer->TotalMillisecondsRemaining(), 2000);
    });
    After(3000, [&] { PressMain(); });
    PressMain();
    EXPECT_FALSE(console->blnCountUpRunning);
    EXPECT_EQ(console->intCurrentRound, 2);  // the round end, seen again by the outer loop, advances once
    EXPECT_EQ(MainButton(), "Start / Resume");
}

// Round 1 runs out level, then Blue scores 3 and round 2 runs out, which ends regulation with Blue
// ahead.
TEST_F(RunConsole, TheLastRegulationRoundSetsRegulationOverAndAnnouncesTheWinner) {
    StartMatch();
    PressMain();  // round 1
    AddPoints(1, 3);
    PressMain();  // round 2 runs out with Blue ahead

    EXPECT_TRUE(console->blnRegulationOver);
    EXPECT_TRUE(console->blnMatchOver);  // set by the announcement
    EXPECT_EQ(MainButton(), "Resume Match");
    EXPECT_EQ(console->dblMatchWinnerCode, 1);
    EXPECT_FALSE(console->txtWinningMessage->isHidden());
    EXPECT_EQ(frmOSMatch::Text(console->txtWinningMessage), "Winner is Blue by Superiority. ");
    EXPECT_EQ(frmOSMatch::Text(console->txtASCIIKeys), "Match is over.");
    // The blink runs on a one-second timer.
    EXPECT_TRUE(console->timWinner->isActive());
    EXPECT_EQ(console->timWinner->interval(), 1000);
    EXPECT_EQ(console->intCurrentRound, 2);

    // "Resume Match" withdraws the result; the clock stands at 0:00 with overtime left.
    PressMain();
    EXPECT_EQ(MainButton(), "Start / Resume");
    EXPECT_TRUE(console->blnCyclePending);
    EXPECT_TRUE(console->blnRoundOver);
    EXPECT_FALSE(console->blnMatchOver);
    EXPECT_EQ(console->dblMatchWinnerCode, 0);
    EXPECT_FALSE(console->timWinner->isActive());
    EXPECT_TRUE(console->txtWinningMessage->isHidden());
    EXPECT_EQ(frmOSMatch::BackColor(console->lblBlueScore), QColor(0, 0, 255));
}

// Answering No to the overtime question leaves the main button on "Resume Match" and the clock at
// 0:00.
TEST_F(RunConsole, ALevelRegulationAsksForOvertimeAndNoLeavesTheResultOpen) {
    StartMatch();
    PressMain();
    services.dialogs.AnswerNext(MsgAnswer::No);
    PressMain();

    ASSERT_EQ(services.dialogs.Calls().size(), 1u) << Messages();
    const auto& ask = services.dialogs.Last();
    EXPECT_EQ(ask.title, "Confirm Overtime");
    EXPECT_EQ(ask.icon, MsgIcon::Critical);
    EXPECT_EQ(ask.text, "Do you want to continue to overtime?\r\n\r\nIf adjustments need to be made to the score, "
                        "select 'No', make the adjustments and continue the match?\r\n");
    EXPECT_EQ(MainButton(), "Resume Match");
    EXPECT_EQ(Caption(console->lblMainTimer), "0:00");
    EXPECT_EQ(console->intCurrentRound, 2);
    // One sound for round 1's end and one with the overtime question; no second end-of-round sound
    // comes with it.
    EXPECT_EQ(SoundsPlayed(), 2);  // round 1's end, then the overtime question

    // Resume Match, then Start / Resume cycles the clock once and asks again.
    PressMain();
    services.dialogs.AnswerNext(MsgAnswer::Yes);
    PressMain();
    EXPECT_EQ(services.dialogs.Calls().size(), 2u) << Messages();
    EXPECT_EQ(services.dialogs.Last().title, "Confirm Overtime");
    EXPECT_EQ(console->intCurrentRound, 3);
    EXPECT_TRUE(console->blnInOvertime);
}

// With overtime set to zero the scores (the default here), the regulation rows are written to the
// history file and the scoring table starts empty.
TEST_F(RunConsole, OvertimeWithZeroedScoresWritesTheRegulationRowsAndStartsAfresh) {
    StartMatch();
    AddPoints(1, 2);
    AddPoints(2, 2);
    // The penalty row appears in the file with -1 in both point fields.
    console->objOSScore->TechModifyScore(1, 7, 0, 1, 100, false);  // a full penalty on Blue
    PressMain();
    services.dialogs.AnswerNext(MsgAnswer::Yes);
    AddPoints(1, 1);
    PressMain();
    // Level after regulation? Blue 3 - 1 penalty = 2, Red 2.
    ASSERT_EQ(console->intCurrentRound, 3) << Messages();
    EXPECT_TRUE(console->blnInOvertime);
    EXPECT_FALSE(console->blnMatchOver);
    // The overtime clock shows 0:02 and the rest 0:04, with the rest button painted red.
    EXPECT_EQ(Caption(console->lblMainTimer), "0:02");
    EXPECT_EQ(Caption(console->FraAltTimer), "Rest");
    EXPECT_EQ(Caption(console->lblAltTimer), "0:04");
    EXPECT_EQ(frmOSMatch::BackColor(console->cmdStartAltTimer), QColor(255, 0, 0));
    EXPECT_EQ(console->objOSScore->ScoringRowsUsed(), 0);
    EXPECT_EQ(console->objOSScore->BlueDisplayScore(), 0);
    // UsedRows is 4 in both tables: two round-1 rows, the penalty row, and Blue's round-2 row.
    EXPECT_EQ(console->objOSScore->BluePenalty(), 0);  // "Reset Penalties:" ticked with it
    EXPECT_EQ(UsedRows(RegulationSnapshot), 4u);
    EXPECT_EQ(UsedRows(MatchHistoryTable), 4u);
    EXPECT_EQ(platform::ReadWholeFile(console->strHistoryFile),
              "2,0,1,0,0,0,0,1,2,2,0,1,100,0,0,0,0,0,\r\n"
              "2,0,1,0,0,0,0,2,2,2,0,1,100,0,0,0,0,0,\r\n"
              "2,0,7,0,0,0,0,1,-1,-1,0,1,100,0,0,0,0,0,\r\n"
              "2,0,1,0,0,0,0,1,1,1,0,2,100,0,0,0,0,0,\r\n");
}

// Without zeroing, no file is written at the start of overtime and the two regulation rows stay in
// the scoring table.
TEST_F(RunConsole, OvertimeWithoutZeroedScoresWritesNoFileAndCarriesTheScoresOn) {
    MatchSetup s;
    s.otZeroScores = false;
    StartMatch(s);
    AddPoints(1, 2);
    AddPoints(2, 2);
    ASSERT_NO_FATAL_FAILURE(RunIntoOvertime());
    EXPECT_FALSE(platform::FileExists(console->strHistoryFile));
    EXPECT_EQ(console->objOSScore->ScoringRowsUsed(), 2);
}

// With two overtime rounds, a level round 3 starts overtime again. The file must not gain the
// regulation rows a second time.
TEST_F(RunConsole, RegulationRowsSurviveASecondOvertimeStart) {
    MatchSetup s;
    s.otRounds = "2";
    StartMatch(s);
    AddPoints(1, 1);
    AddPoints(2, 1);
    ASSERT_NO_FATAL_FAILURE(RunIntoOvertime());  // regulation level: overtime round 3
    AddPoints(1, 2);
    AddPoints(2, 2);
    services.dialogs.AnswerNext(MsgAnswer::Yes);
    PressMain();  // overtime round 3 level: overtime round 4
    ASSERT_EQ(console->intCurrentRound, 4) << Messages();

    const std::string reg = "2,0,1,0,0,0,0,1,1,1,0,1,100,0,0,0,0,0,\r\n"
                            "2,0,1,0,0,0,0,2,1,1,0,1,100,0,0,0,0,0,\r\n";
    const std::string ot3 = "2,0,1,0,0,0,0,1,2,2,0,3,100,0,0,0,0,0,\r\n"
                            "2,0,1,0,0,0,0,2,2,2,0,3,100,0,0,0,0,0,\r\n";
    // Regulation rows followed by round 3's rows, each once.
    EXPECT_EQ(platform::ReadWholeFile(console->strHistoryFile), reg + ot3);
    // The snapshot is still regulation's: a return to regulation restores regulation's rows.
    ASSERT_EQ(UsedRows(RegulationSnapshot), 2u);
    EXPECT_EQ(RegulationSnapshot[1][colRound], 1);

    // End Match after the overtime round appends its rows behind the ones already written.
    AddPoints(1, 3);
    services.dialogs.AnswerNext(MsgAnswer::Yes);
    console->cmdEndMatch->click();
    const std::string file = platform::ReadWholeFile(console->strHistoryFile);
    // Round 4's row (Blue 3) lands after all earlier rows and directly before the key lines.
    EXPECT_EQ(file.rfind(reg + ot3 + "2,0,1,0,0,0,0,1,3,3,0,4,100,0,0,0,0,0,\r\n\"Division:\",\"12\"\r\n", 0), 0u)
        << file;
}

// Round 3 is not the last overtime round here. Its level end asks about overtime again, and No
// leaves the console's blnMatchOver false even though the score object reports the match over.
TEST_F(RunConsole, AnOvertimeRoundBeforeTheLastLeavesTheMatchOpen) {
    MatchSetup s;
    s.otRounds = "2";
    StartMatch(s);
    ASSERT_NO_FATAL_FAILURE(RunIntoOvertime());
    services.dialogs.Clear();
    services.dialogs.AnswerNext(MsgAnswer::No);
    PressMain();  // overtime round 3 of 4 runs out level
    EXPECT_TRUE(console->blnRoundOver);
    EXPECT_TRUE(console->blnRegulationOver);
    EXPECT_FALSE(console->blnMatchOver);
    EXPECT_TRUE(console->objOSScore->RoundOver());
    EXPECT_TRUE(console->objOSScore->MatchOver());
    ASSERT_EQ(services.dialogs.Calls().size(), 1u) << Messages();
    EXPECT_EQ(services.dialogs.Last().title, "Confirm Overtime");
    EXPECT_EQ(MainButton(), "Resume Match");
    EXPECT_EQ(console->intCurrentRound, 3);
}

// With the default single overtime round, a level run-out sets all three flags, stores tie code 10
// and reports the tie.
TEST_F(RunConsole, TheLastOvertimeRoundSetsAllThreeFlagsAndReportsATie) {
    StartMatch();
    ASSERT_NO_FATAL_FAILURE(RunIntoOvertime());
    services.dialogs.Clear();
    services.sound.Played.clear();
    PressMain();  // the last overtime round runs out level

    EXPECT_TRUE(console->blnRoundOver);
    EXPECT_TRUE(console->blnRegulationOver);
    EXPECT_TRUE(console->blnMatchOver);
    EXPECT_TRUE(console->objOSScore->MatchOver());
    EXPECT_EQ(console->dblMatchWinnerCode, 10);
    EXPECT_EQ(services.dialogs.Messages(),
              std::vector<std::string>{"The match, including overtime, has ended with a tie."});
    EXPECT_EQ(MainButton(), "Start / Resume");
    EXPECT_EQ(frmOSMatch::Text(console->txtASCIIKeys), "Match is over.");
    EXPECT_GE(SoundsPlayed(), 1);

    // Nothing left on the clock and no cycle pending: the press does its bookkeeping only.
    const long passes = services.yield.Passes;
    services.dialogs.Clear();
    console->mnuTestRemap->setEnabled(true);
    PressMain();
    EXPECT_EQ(services.yield.Passes, passes);
    EXPECT_FALSE(console->objMatchTimer->Running());
    EXPECT_FALSE(console->mnuTestRemap->isEnabled());
    EXPECT_TRUE(services.dialogs.Calls().empty()) << Messages();
}

// Resume Match clears the winner of the current round and of every later round. Round 1 clears all
// three winners, while round 4 keeps all three.
TEST_F(RunConsole, ResumeMatchClearsTheWinnersOfTheCurrentAndLaterRounds) {
    StartMatch();
    struct Case { std::int16_t round; double kept1, kept2, kept3; };
    const Case cases[] = {{1, 0, 0, 0}, {2, 1, 0, 0}, {3, 1, 1, 0}, {4, 1, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.round);
        console->intCurrentRound = c.round;
        // All three winners are set again before each press so each case starts from the same
        // state.
        console->dblRound1Winner = console->dblRound2Winner = console->dblRound3Winner = 1;
        console->objOSScore->SetRoundOneWinner(1);
        console->objOSScore->SetRoundTwoWinner(1);
        console->objOSScore->SetRoundThreeWinner(1);
        console->strRound1WinRule = "Points";
        // Forcing the caption routes PressMain into the Resume Match branch.
        frmOSMatch::SetCaption(console->cmdMainTimer, "Resume Match");
        PressMain();
        EXPECT_EQ(console->dblRound1Winner, c.kept1);
        EXPECT_EQ(console->dblRound2Winner, c.kept2);
        EXPECT_EQ(console->dblRound3Winner, c.kept3);
        EXPECT_EQ(console->objOSScore->RoundOneWinner(), c.kept1);
        EXPECT_EQ(console->objOSScore->RoundTwoWinner(), c.kept2);
        EXPECT_EQ(console->objOSScore->RoundThreeWinner(), c.kept3);
        EXPECT_EQ(console->strRound1WinRule, "Points");  // win rules stay
        EXPECT_EQ(MainButton(), "Start / Resume");
    }
}

// With Woo-Si-Girok enabled, a tie after overtime offers the superiority period instead of ending
// the match.
TEST_F(RunConsole, ALevelMatchAfterOvertimeGoesToTheSuperiorityPeriod) {
    MatchSetup s;
    s.wooSiGirok = true;
    StartMatch(s);
    ASSERT_NO_FATAL_FAILURE(RunIntoOvertime());
    services.dialogs.Clear();
    services.dialogs.AnswerNext(MsgAnswer::Yes);
    PressMain();

    ASSERT_EQ(services.dialogs.Calls().size(), 1u) << Messages();
    EXPECT_EQ(services.dialogs.Last().title, "Confirm Overtime");
    EXPECT_EQ(services.dialogs.Last().text,
              "The match, including overtime, has ended with a tie.  \r\n\r\nDo you want to continue to "
              "Woo-Si-Girok?\r\n\r\nIf adjustments need to be made to the score, select 'No', make the "
              "adjustments and continue the match?\r\n");
    // Yes readies the period: round label "W", the clock at the overtime length 0:02, and no
    // winner yet.
    EXPECT_EQ(MainButton(), "Begin Woo-Si-Girok");
    EXPECT_EQ(Caption(console->lblRound), "W");
    EXPECT_EQ(Caption(console->lblMainTimer), "0:02");
    EXPECT_TRUE(console->blnWooSiGirokRunning);
    EXPECT_EQ(console->dblMatchWinnerCode, 0);
    EXPECT_EQ(console->intCurrentRound, 3);

    // The period runs on the match clock; Red scores and wins it.
    bool sawTimeout = false;
    // At 0.5 s the clock is running, and Red's single point decides the period.
    After(500, [&] {
        sawTimeout = MainButton() == "Timeout";
        AddPoints(2, 1);
    });
    PressMain();
    EXPECT_TRUE(sawTimeout);
    EXPECT_EQ(console->dblMatchWinnerCode, 2);
    EXPECT_EQ(frmOSMatch::Text(console->txtWinningMessage), "Winner is Red by Superiority in Overtime. ");
    EXPECT_EQ(MainButton(), "Resume Match");
}

// When the overtime duration is no number, the period's clock is never set.
TEST_F(RunConsole, ASuperiorityPeriodWhoseClockCannotBeSetOnlyEnds) {
    MatchSetup s;
    s.wooSiGirok = true;
    StartMatch(s);
    ASSERT_NO_FATAL_FAILURE(RunIntoOvertime());
    services.dialogs.AnswerNext(MsgAnswer::No);
    PressMain();
    EXPECT_EQ(MainButton(), "Resume Match");  // No: the official corrects the score first

    // A duration that is no number: the reset is skipped, the clock keeps nothing, and the
    // period's press cannot start it.
    Type(console->txtOTDuration, "x");
    // Called directly after the No answer to begin the period with the bad duration.
    console->BeginWooSiGirok();
    EXPECT_EQ(MainButton(), "Begin Woo-Si-Girok");
    EXPECT_TRUE(console->blnWooSiGirokRunning);
    PressMain();
    // The first press only flips the caption, and the clock does not run. The second press ends
    // the period. Two dialogs are seen in all.
    EXPECT_EQ(MainButton(), "End Woo-Si-Girok");
    EXPECT_FALSE(console->objMatchTimer->Running());
    PressMain();
    EXPECT_EQ(MainButton(), "Resume Match");
    EXPECT_TRUE(services.dialogs.Calls().size() == 2u) << Messages();
}

// ---- Best of 3 -----------------------------------------------------------------------------------

class BestOf3 : public RunConsole {
protected:
    // Every BestOf3 test starts with best-of-3 set and three rounds.
    void SetUp() override {
        RunConsole::SetUp();
        MatchSetup s;
        s.bestOf3 = true;
        s.rounds = '3';
        StartMatch(s);
    }
};

// Blue's lead ends round 1. Confirming it records Blue as round 1's winner by Superiority, zeroes
// the scores, starts the rest and sets the blink limit to 6.
TEST_F(BestOf3, AConfirmedRoundWinnerMovesToTheNextRound) {
    AddPoints(1, 2);
    services.dialogs.AnswerNext(MsgAnswer::Yes);
    PressMain();

    ASSERT_GE(services.dialogs.Calls().size(), 1u);
    const auto& ask = services.dialogs.Calls()[0];
    EXPECT_EQ(ask.title, "Confirm Round Winner");
    EXPECT_EQ(ask.icon, MsgIcon::Critical);
    EXPECT_EQ(ask.text, "The round has ended?\r\n\r\nBlue wins by: Superiority\r\n\r\nIf adjustments need to be "
                        "made to the score, select 'No', make the adjustments and continue the match?\r\n\r\n");
    EXPECT_EQ(console->intCurrentRound, 2);
    EXPECT_EQ(console->dblRound1Winner, 1);
    EXPECT_EQ(console->strRound1WinRule, "Superiority");
    EXPECT_EQ(Caption(console->FraAltTimer), "Rest");
    EXPECT_EQ(console->objOSScore->BlueDisplayScore(), 0);
    EXPECT_FALSE(console->blnRoundOver);
    EXPECT_EQ(MainButton(), "Start / Resume");
    EXPECT_EQ(console->lngWinnerFlashLimit, 6);
}

// Refusing the round winner clears the round's winner and rule and keeps the match in round 1.
TEST_F(BestOf3, ARefusedRoundWinnerIsTakenBack) {
    AddPoints(2, 1);
    services.dialogs.AnswerNext(MsgAnswer::No);
    PressMain();
    ASSERT_EQ(services.dialogs.Calls().size(), 1u) << Messages();
    EXPECT_NE(services.dialogs.Last().text.find("Red wins by: Superiority"), std::string::npos);
    EXPECT_EQ(console->intCurrentRound, 1);
    EXPECT_EQ(console->dblRound1Winner, 0);
    EXPECT_EQ(console->dblCurrentRoundWinner(), 0);
    EXPECT_EQ(console->strCurrentRoundWinRule(), "");
    EXPECT_FALSE(console->blnRoundOver);
    EXPECT_FALSE(console->blnMatchOver);
    EXPECT_EQ(MainButton(), "Start / Resume");
}

// A level round opens the superiority dialog. Choosing Red there leads to a single confirmation,
// after which round 2 begins.
TEST_F(BestOf3, ALevelRoundOpensTheSuperiorityDialogOnce) {
    AnswerWooSiGirok(console, "cmdRedWins");
    services.dialogs.AnswerNext(MsgAnswer::Yes);
    PressMain();
    ASSERT_EQ(services.dialogs.Calls().size(), 1u) << Messages();
    EXPECT_NE(services.dialogs.Last().text.find("Red wins by: Woo-Si-Girok"), std::string::npos);
    EXPECT_EQ(console->dblRound1Winner, 2);
    EXPECT_EQ(console->strRound1WinRule, "Woo-Si-Girok");
    EXPECT_EQ(console->objOSScore->RoundOneWinner(), 2);
    EXPECT_EQ(console->intCurrentRound, 2);
}

// Escape on the focused widget and on the dialog itself must neither close the dialog nor touch
// the round. Red is then clicked so that PressMain can return.
TEST_F(BestOf3, EscapeLeavesTheSuperiorityDialogOpenAndTheRoundUntouched) {
    bool openAfterEscape = false, roundUntouched = false;
    QTimer::singleShot(0, console, [&] {
        auto* dialog = console->findChild<frmWooSiGirok*>();
        ASSERT_NE(dialog, nullptr);
        QWidget* focused = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(focused, Qt::Key_Escape);
        QTest::keyClick(dialog, Qt::Key_Escape);
        openAfterEscape = dialog->isVisible();
        roundUntouched = console->intCurrentRound == 1 && console->dblCurrentRoundWinner() == 0 &&
                         console->dblRound1Winner == 0 && console->strCurrentRoundWinRule().empty();
        dialog->findChild<QPushButton*>("cmdRedWins")->click();
    });
    services.dialogs.AnswerNext(MsgAnswer::Yes);
    PressMain();
    EXPECT_TRUE(openAfterEscape);
    EXPECT_TRUE(roundUntouched);
    // "Red" then records Red's round as it always has.
    ASSERT_EQ(services.dialogs.Calls().size(), 1u) << Messages();
    EXPECT_NE(services.dialogs.Last().text.find("Red wins by: Woo-Si-Girok"), std::string::npos);
    EXPECT_EQ(console->dblRound1Winner, 2);
    EXPECT_EQ(console->strRound1WinRule, "Woo-Si-Girok");
    EXPECT_EQ(console->intCurrentRound, 2);
}

// Closing the dialog without a winner asks nothing, keeps round 1 and marks the tie dialog as
// shown.
TEST_F(BestOf3, ALevelRoundClosedWithoutAWinnerIsTakenBack) {
    AnswerWooSiGirok(console, "cmdClose");
    PressMain();
    EXPECT_TRUE(services.dialogs.Calls().empty()) << Messages();
    EXPECT_EQ(console->intCurrentRound, 1);
    EXPECT_FALSE(console->blnRoundOver);
    EXPECT_TRUE(console->blnTieDialogShown);
    EXPECT_EQ(MainButton(), "Start / Resume");
}

// Two rounds won by Blue end the match by Best Of 3 without a third round.
TEST_F(BestOf3, TwoRoundsWonEndTheMatch) {
    AddPoints(1, 2);
    services.dialogs.AnswerNext(MsgAnswer::Yes);
    PressMain();
    ASSERT_EQ(console->intCurrentRound, 2) << Messages();
    AddPoints(1, 1);
    services.dialogs.AnswerNext(MsgAnswer::Yes);
    PressMain();
    EXPECT_EQ(console->dblMatchWinnerCode, 1) << Messages();
    EXPECT_EQ(frmOSMatch::Text(console->txtWinningMessage), "Winner is Blue by Best Of 3. ");
    EXPECT_EQ(MainButton(), "Resume Match");
}

// ---- The superiority dialog on its own -----------------------------------------------------------

TEST(WooSiGirokDialog, WritesTheSideIntoItsOpenerOrNothing) {
    platform::TestServices services;
    frmOSMatch console;
    struct Case { const char* button; double winner; const char* rule; };
    // Close must leave the preset winner 7 and rule "kept" unchanged.
    const Case cases[] = {{"cmdBlueWins", 1, "Woo-Si-Girok"}, {"cmdRedWins", 2, "Woo-Si-Girok"}, {"cmdClose", 7, "kept"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        console.SetdblCurrentRoundWinner(7);
        console.SetstrCurrentRoundWinRule("kept");
        frmWooSiGirok dialog(&console);
        // The opener is given to the dialog through frmCaller. The buttons write the winner and
        // rule into it.
        dialog.frmCaller = &console;
        EXPECT_EQ(dialog.windowTitle(), "Woo-Si-Girok");
        dialog.findChild<QPushButton*>(c.button)->click();
        EXPECT_EQ(console.dblCurrentRoundWinner(), c.winner);
        EXPECT_EQ(console.strCurrentRoundWinRule(), c.rule);
    }
    // The orphan dialog has no frmCaller.
    frmWooSiGirok orphan;  // opened without an opener: a message, no crash
    // Its longest caption stands whole on its button.
    const QPushButton* close = orphan.findChild<QPushButton*>("cmdClose");
    // Six pixels of margin allow for the button's frame.
    EXPECT_LE(close->fontMetrics().horizontalAdvance(close->text()) + 6, close->width());
    orphan.findChild<QPushButton*>("cmdBlueWins")->click();
    // Clicking Blue with no opener reports Error 91 once instead of writing anything.
    EXPECT_EQ(services.dialogs.Messages(),
              std::vector<std::string>{"Error 91 : Object variable or With block variable not set occurred."});
}

// ---- Winner blink and sounds ---------------------------------------------------------------------

TEST_F(RunConsole, TheWinnersScoreBlinksSevenTimesThenStops) {
    StartMatch();
    console->dblMatchWinnerCode = 1;
    console->lngWinnerFlashCount = 0;
    console->lngWinnerFlashLimit = 6;
    console->timWinner->start(1000);
    const QColor blue(0, 0, 255), white(255, 255, 255);
    // Even ticks give a white background and odd ticks a blue one; the digits stay blue
    // throughout.
    for (int tick = 0; tick < 7; ++tick) {
        console->timWinner_Timer();
        EXPECT_EQ(frmOSMatch::BackColor(console->lblBlueScore), tick % 2 == 0 ? white : blue) << tick;
    }
    EXPECT_EQ(frmOSMatch::ForeColor(console->lblBlueScore), blue);
    EXPECT_TRUE(console->timWinner->isActive());
    console->timWinner_Timer();  // the eighth tick stops it, white with blue digits
    EXPECT_FALSE(console->timWinner->isActive());
    EXPECT_EQ(frmOSMatch::BackColor(console->lblBlueScore), white);
    EXPECT_EQ(frmOSMatch::BackColor(console->lblRedScore), QColor(255, 0, 0));
}

// With the count at the int32 maximum, the next increment cannot fit. The tick stops the timer and
// shows one Overflow message.
TEST_F(RunConsole, AFailingBlinkTickStopsTheBlinkAndReportsOnce) {
    StartMatch();
    console->dblMatchWinnerCode = 2;
    console->lngWinnerFlashLimit = std::numeric_limits<std::int32_t>::max();
    console->lngWinnerFlashCount = std::numeric_limits<std::int32_t>::max();  // the count cannot go on
    console->timWinner->start(1000);
    console->timWinner_Timer();
    EXPECT_FALSE(console->timWinner->isActive());
    EXPECT_EQ(services.dialogs.Messages(), std::vector<std::string>{"Error 6 : Overflow occurred displaying the winner."});
}

// mnuBUZZ plays the end-of-round sound only while chkPlaySounds is checked.
TEST_F(RunConsole, TheBuzzerPlaysOnlyWithPlaySoundsTicked) {
    StartMatch();
    console->mnuBUZZ->trigger();
    EXPECT_EQ(services.sound.Played, std::vector<std::string>{EndOfRoundSound()});
    console->chkPlaySounds->setChecked(false);
    console->mnuBUZZ->trigger();
    EXPECT_EQ(SoundsPlayed(), 1);
}

// ---- Failures and quitting -----------------------------------------------------------------------

TEST_F(RunConsole, ABrokenRoundsBoxEndsTheLoopWithItsMessage) {
    StartMatch();
    After(500, [&] { Type(console->txtRounds, "two"); });
    PressMain();
    EXPECT_EQ(services.dialogs.Messages(), std::vector<std::string>{"Error in MatchRunning"});
}

// A 600 s round is still running when quitting is set at 0.5 s. The loop returns within 20 yields
// and leaves the clock running.
TEST_F(RunConsole, QuittingEndsTheLoopAtOnce) {
    StartMatch();
    Type(console->txtRoundDuration, "600");
    console->objMatchTimer->ResetTimer(600);
    After(500, [&] { platform::services().quitting = true; });
    const long before = services.yield.Passes;
    PressMain();
    EXPECT_LT(services.yield.Passes - before, 20);
    EXPECT_TRUE(console->objMatchTimer->Running());
}
