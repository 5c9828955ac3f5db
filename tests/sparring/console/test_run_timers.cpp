// The alternate timer, the injury and time-out count-ups, and the edits of the clocks and the round.
#include <QTabWidget>

#include "RunFixture.h"
#include "platform/RuntimeError.h"
#include "sparring/display/MatchHistoryTable.h"
#include "sparring/display/frmOSDisp1024_768.h"

using platform::MsgAnswer;

// ---- Typed clock times -----------------------------------------------------------------------------

TEST(ClockAnswer, ReadsSecondsOrMinutesAndSeconds) {
    struct Case { const char* typed; int seconds; };  // -1: invalid
    // "1:75" gives 60 + 75 = 135, so the seconds part is not held under 60. Halves round to the
    // even neighbour: "90.5" gives 90, "91.5" gives 92, and "2.5:10" takes 2 minutes for 2.5,
    // giving 120 + 10 = 130. "0" alone is invalid while "0:00" and "0.4" read as zero. The largest
    // case is 32767 * 60 + 32767 = 1998787.
    const Case cases[] = {{"90", 90},     {" 1:30 ", 90},  {":45", 45},      {"1:75", 135},   {"90.5", 90},
                          {"91.5", 92},   {"0.4", 0},      {"0:00", 0},      {"2.5:10", 130}, {"0", -1},
                          {"-5", -1},     {"abc", -1},     {"1:-5", -1},     {"1:30:00", -1}, {"", -1},
                          {"::5", 5},    {"-1:10", -1},   {"1:", -1},       {"1:x", -1},
                          {"2147482", 2147482}, {"2147483", -1}, {"99999999", -1}, {"32767:32767", 1998787}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Seeded with a value no case expects, so a valid read that never wrote the seconds fails
        // the comparison below.
        std::int32_t seconds = -7;
        const bool valid = frmOSMatch::ReadTimeAnswer(c.typed, seconds);
        // The expected seconds carry validity: any case listed with -1 must be refused, every
        // other one accepted.
        EXPECT_EQ(valid, c.seconds >= 0);
        if (valid) {
            // Seconds are compared only on a valid read, so an invalid answer may leave the
            // variable as it was or change it.
            EXPECT_EQ(seconds, c.seconds);
        }
    }
    // Minutes and seconds are whole numbers: a part that is no number, or beyond a whole number's
    // range, is a failure of the edit rather than an invalid answer.
    struct Failure { const char* typed; int number; };
    // Number 13 is the type mismatch the clock edit reports below; 32767 is read as a part in the
    // table above while 40000 throws.
    const Failure failures[] = {{"x:10", 13}, {"40000:00", 6}, {"1:40000", 6}};
    for (const auto& f : failures) {
        SCOPED_TRACE(f.typed);
        std::int32_t seconds = 0;
        try {
            // A return without a throw is itself the failure; the catch then checks only the
            // error's number.
            frmOSMatch::ReadTimeAnswer(f.typed, seconds);
            ADD_FAILURE() << "no failure";
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(e.Number(), f.number);
        }
    }
}

// The cases run in order on one clock, so a refused answer shows whatever the case before it set:
// "abc" leaves the 0:00 of "0.4", and "99999999", "" and "-5" leave the 1:30 of "1:30".
TEST_F(RunConsole, TheMatchClockEditSetsTheClockOrChangesNothing) {
    StartMatch();
    struct Case { const char* typed; const char* shown; };
    const Case cases[] = {{"90", "1:30"}, {"1:75", "2:15"}, {":45", "0:45"}, {"0.4", "0:00"}, {"abc", "0:00"},
                          {"1:30", "1:30"}, {"1:30:00", "1:30"}, {"99999999", "1:30"}, {"", "1:30"}, {"-5", "1:30"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The queued text is what the next input dialog returns.
        services.dialogs.TypeNext(c.typed);
        console->cmdModifyTimer->click();
        EXPECT_EQ(Caption(console->lblMainTimer), c.shown);
        EXPECT_EQ(services.dialogs.Last().title, "Reset Main Timer");
        EXPECT_EQ(services.dialogs.Last().text,
                  "Enter the total number of seconds or a formatted time in Minutes : Seconds (ie. 1:30)");
    }
    // Invalid answers change nothing silently; only a part that fails to read as a number brings
    // up a message, and the clock still keeps its time.
    EXPECT_TRUE(services.dialogs.Messages().empty());
    services.dialogs.TypeNext("x:10");
    console->cmdModifyTimer->click();
    EXPECT_EQ(services.dialogs.Messages(), std::vector<std::string>{"Error 13 : Type mismatch occurred."});
    EXPECT_EQ(Caption(console->lblMainTimer), "1:30");
}

TEST_F(RunConsole, TimeBackOnTheClockReopensAnEndedMatch) {
    StartMatch();
    PressMain();
    AddPoints(1, 2);
    PressMain();  // Blue wins at the end of regulation
    ASSERT_EQ(MainButton(), "Resume Match");
    console->timWinner->stop();

    // Shows that a zero entry does not count as putting time back.
    services.dialogs.TypeNext("0:00");  // no time: the result stands
    console->cmdModifyTimer->click();
    EXPECT_TRUE(console->blnMatchOver);
    EXPECT_EQ(console->dblMatchWinnerCode, 1);

    // One minute back reopens the match in both the console flags and the score object, clearing
    // the winner code in each.
    services.dialogs.TypeNext("1:00");
    console->cmdModifyTimer->click();
    EXPECT_FALSE(console->blnMatchOver);
    EXPECT_FALSE(console->blnRoundOver);
    EXPECT_FALSE(console->objOSScore->MatchOver());
    EXPECT_EQ(console->dblMatchWinnerCode, 0);
    EXPECT_EQ(console->objOSScore->Winner(), 0);
    EXPECT_EQ(Caption(console->lblMainTimer), "1:00");
    EXPECT_EQ(MainButton(), "Resume Match");  // the caption stays for the official to withdraw the result
    // Regulation stays marked over even though the match is open again.
    EXPECT_TRUE(console->blnRegulationOver);
}

TEST_F(RunConsole, EditingTheRunningClockStopsIt) {
    StartMatch();
    Type(console->txtRoundDuration, "90");
    console->objMatchTimer->ResetTimer(90);
    // One second into the run the edit is opened and answered with an empty string, which sets no
    // time, yet the running clock stops; that stop is what lets the PressMain call below return.
    After(1000, [&] {
        services.dialogs.TypeNext("");
        console->cmdModifyTimer->click();
    });
    PressMain();
    EXPECT_FALSE(console->objMatchTimer->Running());
    // The round neither advanced nor ended, so the stop is a pause rather than a run-out.
    EXPECT_EQ(MainButton(), "Start / Resume");
    EXPECT_EQ(console->intCurrentRound, 1);
    EXPECT_FALSE(console->blnRoundOver);
}

// ---- Alternate timer ---------------------------------------------------------------------------

TEST_F(RunConsole, TheCountDownPausesTheMatchAndRunsWhenStarted) {
    StartMatch();
    Type(console->txtRoundDuration, "90");
    // The clock is reset to 90 seconds so it is still running at the one-second mark.
    console->objMatchTimer->ResetTimer(90);
    // A countdown press one second in pauses the match clock, which ends the PressMain loop.
    After(1000, [&] { console->cmdCountDownTimer->click(); });
    PressMain();

    EXPECT_EQ(MainButton(), "Start / Resume");
    EXPECT_FALSE(console->objMatchTimer->Running());
    EXPECT_FALSE(console->objOSScore->Running());
    EXPECT_TRUE(console->mnuTestRemap->isEnabled());
    EXPECT_EQ(Caption(console->FraAltTimer), "Countdown Timer");
    EXPECT_FALSE(console->FraAltTimer->isHidden());
    // The countdown arms at two minutes and waits for its own Start.
    EXPECT_EQ(Caption(console->lblAltTimer), "2:00");
    EXPECT_FALSE(console->cmdStartAltTimer->isHidden());
    EXPECT_EQ(frmOSMatch::BackColor(console->cmdStartAltTimer), QColor(255, 0, 0));
    EXPECT_FALSE(console->cmdModifyAltTimer->isHidden());

    bool counting = false;
    // 30.5 seconds into the countdown, 120 - 30 = 90 seconds remain, shown as 1:30.
    After(30500, [&] { counting = Caption(console->lblAltTimer) == "1:30"; });
    // The Start click runs its own loop and returns only when the countdown reaches zero.
    console->cmdStartAltTimer->click();
    EXPECT_TRUE(counting);
    EXPECT_EQ(Caption(console->lblAltTimer), "0:00");
    EXPECT_FALSE(console->FraAltTimer->isHidden());
    EXPECT_TRUE(console->cmdStartAltTimer->isHidden());
    // The countdown ends without playing any sound.
    EXPECT_TRUE(services.sound.Played.empty());

    const long passes = services.yield.Passes;  // a hidden Start starts nothing
    // The handler is called directly; an unchanged pass count shows no timer loop was entered.
    console->cmdStartAltTimer_Click();
    EXPECT_EQ(services.yield.Passes, passes);

    // Ending the alternate timer hides its frame again.
    console->cmdEndAltTimer->click();
    EXPECT_TRUE(console->FraAltTimer->isHidden());
}

TEST_F(RunConsole, TheRestRunsOnTheAlternateTimerAndTheNextStartEndsIt) {
    StartMatch();
    // The rest is armed on the alternate timer, not started.
    PressMain();  // round 1 ends; the rest is armed
    ASSERT_EQ(Caption(console->FraAltTimer), "Rest");
    // Two seconds into the rest the official starts round 2 from inside the rest's loop.
    After(2000, [&] { PressMain(); });  // round 2 started during the rest
    // 100 ms after round 2 starts, the rest is gone and its timer holds nothing, so the next Start
    // cannot resume it.
    After(2100, [&] {
        EXPECT_TRUE(console->FraAltTimer->isHidden());
        EXPECT_EQ(console->objAltTimer->TotalMillisecondsRemaining(), 0);
    });
    console->cmdStartAltTimer->click();
    EXPECT_EQ(Caption(console->lblAltTimer), "0:00");
}

TEST_F(RunConsole, InjuryAndTimeOutCountUpOnTheTickCounter) {
    StartMatch();
    Type(console->txtRoundDuration, "90");
    console->objMatchTimer->ResetTimer(90);
    std::vector<std::string> seen;
    // Each snapshot records the frame caption and the count-up reading together.
    const auto look = [&] { seen.push_back(Caption(console->FraAltTimer) + " " + Caption(console->lblAltTimer)); };
    // One second into the match the injury count-up starts and the match clock pauses.
    After(1000, [&] { console->cmdInjury->click(); });
    After(1050, look);
    After(2050, look);
    // The wall-clock hour and minute jump just before the 1:15 reading; the reading still follows
    // the tick counter.
    After(1000 + 75000, [&] {
        services.dateTime.Value.Hour = 23;  // the time of day jumping changes nothing
        services.dateTime.Value.Minute = 59;
    });
    // 75 seconds after the injury press the count-up reads 1:15.
    After(1050 + 75000, look);
    // Pressing time-out while the injury count runs restarts the count at zero under the other
    // caption.
    After(1100 + 75000, [&] { console->cmdTimeOut->click(); });  // restarts at 0:00 as a time-out
    After(1150 + 75000, look);
    // Five seconds after the time-out press it reads 0:05.
    After(1150 + 80000, look);
    // Clearing the running flag ends the count-up, which lets the loop and PressMain return.
    After(1200 + 80000, [&] { console->blnCountUpRunning = false; });
    PressMain();

    EXPECT_EQ(seen, (std::vector<std::string>{"Injury Timeout 0:00", "Injury Timeout 0:01", "Injury Timeout 1:15",
                                              "Timeout 0:00", "Timeout 0:05"}));
    EXPECT_EQ(MainButton(), "Start / Resume");
    // 90 seconds minus the one second run before the injury leaves about 89000 ms, so the
    // count-ups took nothing from the match clock.
    EXPECT_GT(console->objMatchTimer->TotalMillisecondsRemaining(), 88000);  // the match clock kept its time
    EXPECT_TRUE(console->cmdStartAltTimer->isHidden());
    EXPECT_TRUE(console->cmdModifyAltTimer->isHidden());
    EXPECT_TRUE(console->mnuTestRemap->isEnabled());
}

TEST_F(RunConsole, TheAlternateTimerEditEndsACountUpAndArmsTheTimer) {
    StartMatch();
    // Half a second into the count-up the alternate timer is set to 45 seconds.
    After(500, [&] {
        services.dialogs.TypeNext("45");
        console->cmdModifyAltTimer->click();
    });
    // The injury click runs the count-up loop, which is why the edit must be queued before it.
    console->cmdInjury->click();  // returns once the edit has ended the count-up
    EXPECT_FALSE(console->blnCountUpRunning);
    EXPECT_EQ(services.dialogs.Last().title, "Reset Timer");
    EXPECT_EQ(Caption(console->lblAltTimer), "0:45");
    EXPECT_EQ(Caption(console->FraAltTimer), "Injury Timeout");
    EXPECT_FALSE(console->cmdStartAltTimer->isHidden());

    console->cmdEndAltTimer->click();  // through its function key while the frame is hidden
    services.dialogs.TypeNext("1:10");
    // The handler is called directly while the frame is hidden: the time is set and Start shown,
    // but the frame stays hidden.
    console->cmdModifyAltTimer_Click();
    EXPECT_EQ(Caption(console->lblAltTimer), "1:10");
    EXPECT_TRUE(console->FraAltTimer->isHidden());
    EXPECT_FALSE(console->cmdStartAltTimer->isHidden());
    services.dialogs.TypeNext("abc");
    // An invalid answer leaves the previous 1:10 in place.
    console->cmdModifyAltTimer_Click();
    EXPECT_EQ(Caption(console->lblAltTimer), "1:10");
}

// ---- Round edit ----------------------------------------------------------------------------------

TEST_F(RunConsole, TheRoundEditInRegulation) {
    StartMatch();
    struct Case { const char* typed; int round; const char* message; };
    // Answers that read as no round, or as zero or below, leave the round at 2; "3" is past the
    // regulation rounds and is refused with a message; " 1 " reads as round 1 despite its spaces.
    const Case cases[] = {{"2", 2, ""}, {"0", 2, ""}, {"-1", 2, ""}, {"", 2, ""}, {"abc", 2, ""},
                          {"3", 2, "Match is still in regulation.  Enter a regulation round."}, {" 1 ", 1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Clearing first makes index 0 the input dialog of this click.
        services.dialogs.Clear();
        services.dialogs.TypeNext(c.typed);
        console->cmdModifyRound->click();
        EXPECT_EQ(console->intCurrentRound, c.round);
        // The console and the score object must agree on the round after each edit.
        EXPECT_EQ(console->objOSScore->CurrentRound(), c.round);
        EXPECT_EQ(services.dialogs.Calls()[0].title, "Reset Round");
        EXPECT_EQ(services.dialogs.Calls()[0].text, "Enter the round");
        const auto messages = services.dialogs.Messages();
        EXPECT_EQ(messages.empty() ? std::string() : messages[0], c.message);
    }
    // The last case returns to round 1, and the main button still reads as not started.
    EXPECT_EQ(Caption(console->lblRound), "1");
    EXPECT_EQ(MainButton(), "Start / Resume");
}

class InOvertime : public RunConsole {
protected:
    void SetUp() override {
        RunConsole::SetUp();
        StartMatch();
        // Blue 2 and Red 2 leave a tie at the end of regulation.
        AddPoints(1, 2);
        AddPoints(2, 2);
        // Stops the test if the helper fails instead of scoring against a match that never reached
        // overtime.
        ASSERT_NO_FATAL_FAILURE(RunIntoOvertime());
        // Red's 3 points land in an overtime row.
        AddPoints(2, 3);  // overtime scoring
        services.dialogs.Clear();
    }
};

TEST_F(InOvertime, ReturningToRegulationRestoresItsScoringAndItsLastSecond) {
    services.dialogs.TypeNext("1");
    services.dialogs.AnswerNext(MsgAnswer::Yes);
    // The calls are the round input, the question about returning, and a notice that regulation
    // was restored.
    console->cmdModifyRound->click();

    ASSERT_GE(services.dialogs.Calls().size(), 3u);
    EXPECT_EQ(services.dialogs.Calls()[1].text,
              "Match is in overtime.  Would you like to return to regulation time?  \r\n Note:  Overtime data will be lost.");
    EXPECT_EQ(services.dialogs.Calls()[1].title, "");
    EXPECT_EQ(services.dialogs.Calls()[2].text,
              "The match has been reset to the end of regulation time.  Make any necessary changes an continue the match. ");
    // The typed round is 1, but returning to regulation lands on the last regulation round, 2.
    EXPECT_EQ(console->intCurrentRound, 2);
    EXPECT_EQ(Caption(console->lblRound), "2");
    EXPECT_FALSE(console->blnInOvertime);
    // The overtime row is gone, leaving two scoring rows and Red's regulation 2.
    EXPECT_EQ(console->objOSScore->ScoringRowsUsed(), 2);
    EXPECT_EQ(console->objOSScore->RedDisplayScore(), 2);
    EXPECT_EQ(Caption(console->lblMainTimer), "0:01");
    EXPECT_EQ(MainButton(), "Start / Resume");
    EXPECT_TRUE(console->blnCyclePending == false);
    EXPECT_TRUE(console->FraAltTimer->isHidden());

    // The last second of regulation runs again and the match goes back into overtime; End Match
    // then writes the regulation rows once.
    services.dialogs.AnswerNext(MsgAnswer::Yes);
    // The last second runs out on the 2 to 2 tie and, with the queued Yes, the match goes into
    // round 3.
    PressMain();
    ASSERT_EQ(console->intCurrentRound, 3) << Messages();
    services.dialogs.AnswerNext(MsgAnswer::Yes);
    console->cmdEndMatch->click();
    const std::string file = platform::ReadWholeFile(console->strHistoryFile);
    // rfind at position 0 tests whether the file starts with the two regulation rows followed by
    // the division line, so they appear only once.
    EXPECT_EQ(file.rfind("2,0,1,0,0,0,0,1,2,2,0,1,100,0,0,0,0,0,\r\n2,0,1,0,0,0,0,2,2,2,0,1,100,0,0,0,0,0,\r\n\"Division:\"", 0),
              0u)
        << file;
}

TEST_F(InOvertime, OtherAnswersInOvertime) {
    services.dialogs.TypeNext("1");
    // Answering No keeps overtime and only moves the round number down to 1.
    services.dialogs.AnswerNext(MsgAnswer::No);  // stays in overtime, the round number moves
    console->cmdModifyRound->click();
    EXPECT_EQ(console->intCurrentRound, 1);
    EXPECT_EQ(console->objOSScore->ScoringRowsUsed(), 1);

    // The rows written when overtime started stay ahead of the overtime rows, whatever round the
    // edit left: End Match goes by what was written, not by the round number.
    const std::string file = console->strHistoryFile;
    // The history file as it stood when overtime started.
    const std::string written = platform::ReadWholeFile(file);

    // Forces round 3 so that 4 is one past it.
    console->intCurrentRound = 3;
    services.dialogs.Clear();
    services.dialogs.TypeNext("4");
    console->cmdModifyRound->click();
    EXPECT_EQ(services.dialogs.Messages(), std::vector<std::string>{"Invalid Round."});
    EXPECT_EQ(console->intCurrentRound, 3);

    // A round edit in overtime ends a running WooSiGirok in both the console and the score object.
    console->blnWooSiGirokRunning = true;
    console->objOSScore->SetWooSiGirokActive(true);
    services.dialogs.TypeNext("3");
    console->cmdModifyRound->click();
    EXPECT_FALSE(console->blnWooSiGirokRunning);
    EXPECT_FALSE(console->objOSScore->WooSiGirokActive());
    EXPECT_TRUE(console->blnInOvertime);
    EXPECT_EQ(console->intCurrentRound, 3);

    // Round 1 is set before End Match to show that the round number does not decide which rows are
    // written.
    console->intCurrentRound = 1;
    services.dialogs.AnswerNext(MsgAnswer::Yes);
    console->cmdEndMatch->click();
    // The two regulation rows written when overtime began.
    EXPECT_EQ(written, "2,0,1,0,0,0,0,1,2,2,0,1,100,0,0,0,0,0,\r\n2,0,1,0,0,0,0,2,2,2,0,1,100,0,0,0,0,0,\r\n");
    const std::string ended = platform::ReadWholeFile(file);
    // End Match appends the overtime row, round 3, after them, then the division line.
    EXPECT_EQ(ended.rfind(written + "2,0,1,0,0,0,0,2,3,3,0,3,100,0,0,0,0,0,\r\n\"Division:\"", 0), 0u) << ended;
}

TEST_F(RunConsole, MovingBackInBestOf3DropsTheLaterRounds) {
    MatchSetup s;
    s.bestOf3 = true;
    s.rounds = "3";
    StartMatch(s);
    // Blue takes round 1 and round 2 by a point each; the Yes answers the round winner question.
    for (int round = 1; round <= 2; ++round) {
        AddPoints(1, 1);
        services.dialogs.AnswerNext(MsgAnswer::Yes);
        PressMain();
    }
    ASSERT_EQ(console->dblMatchWinnerCode, 1) << Messages();
    // Round 3 is forced and Red's point goes into a round 3 row.
    console->intCurrentRound = 3;  // as if round 3 were running
    AddPoints(2, 1);

    services.dialogs.Clear();
    // "2.0" is read as round 2; the Yes confirms the warning about dropping later rounds.
    services.dialogs.TypeNext("2.0");
    services.dialogs.AnswerNext(MsgAnswer::Yes);
    console->cmdModifyRound->click();
    ASSERT_EQ(services.dialogs.Calls().size(), 2u);
    EXPECT_EQ(services.dialogs.Calls()[1].title, "Warning");
    EXPECT_EQ(console->intCurrentRound, 2);
    EXPECT_EQ(console->objOSScore->ScoringRowsUsed(), 2);  // round 3's row dropped
    EXPECT_EQ(console->dblRound2Winner, 1);               // "2.0" clears no winner
    // Moving back clears the match winner while round 2 keeps its own.
    EXPECT_EQ(console->dblMatchWinnerCode, 0);

    // Back to round 1: every round winner, the round 1 rule, the blinking winner timer and the
    // message are cleared.
    services.dialogs.TypeNext("1");
    services.dialogs.AnswerNext(MsgAnswer::Yes);
    console->cmdModifyRound->click();
    EXPECT_EQ(console->intCurrentRound, 1);
    EXPECT_EQ(console->objOSScore->ScoringRowsUsed(), 1);
    EXPECT_EQ(console->dblRound1Winner, 0);
    EXPECT_EQ(console->dblRound2Winner, 0);
    EXPECT_EQ(console->strRound1WinRule, "");
    EXPECT_FALSE(console->timWinner->isActive());
    EXPECT_TRUE(console->txtWinningMessage->isHidden());

    services.dialogs.TypeNext("3");  // forward: nothing
    console->cmdModifyRound->click();
    EXPECT_EQ(console->intCurrentRound, 1);
}

// ---- The second monitor ------------------------------------------------------------------------

TEST_F(RunConsole, TheSecondMonitorFollowsTheClocksAndEndMatch) {
    StartMatch();
    // Only the display members the match writes are checked; each starts from a stale value so a
    // write shows.
    frmOSDisp1024_768 display;  // the members the running match writes
    QLabel* fight = display.lblFightTimer;
    fight->setText("7");
    fight->show();
    QGroupBox* frame = display.FraAltTimer;
    QLabel* alt = display.lblAltTimer;
    QTabWidget* tabs = display.sstMain;
    display.ShowScoreTab();
    QLineEdit* message = display.txtRoundWinningMessage;
    message->setText("Red wins round 1");
    message->show();
    frame->hide();
    console->objDisplayForm = &display;
    console->SetblnSecondDisplay(true);

    std::string shownDuringInjury;
    // 1.5 seconds into the injury count-up the display frame should mirror the console's caption
    // and time.
    After(1500, [&] { shownDuringInjury = Caption(frame) + " " + Caption(alt) + (frame->isHidden() ? " hidden" : ""); });
    After(1600, [&] { PressMain(); });  // ends the count-up and starts the clock
    After(1700, [&] { EXPECT_TRUE(frame->isHidden()); });
    console->cmdInjury->click();
    EXPECT_EQ(shownDuringInjury, "Injury Timeout 0:01");
    // After round 1 runs out the display's fight timer reads 0 and is hidden.
    EXPECT_EQ(Caption(fight), "0");
    EXPECT_TRUE(fight->isHidden());
    EXPECT_EQ(Caption(frame), "Rest");  // round 1 ran out: the rest shows on the display too
    EXPECT_FALSE(frame->isHidden());

    services.dialogs.AnswerNext(MsgAnswer::Yes);
    // End Match resets the display: first tab current, second tab disabled, round message cleared
    // and hidden.
    console->cmdEndMatch->click();
    EXPECT_TRUE(console->blnNoMatchRunning) << Messages();
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(tabs->isTabEnabled(1));
    EXPECT_TRUE(message->isHidden());
    EXPECT_EQ(message->text(), "");
    // The display is a local, so the console lets go of it before it is destroyed.
    console->SetblnSecondDisplay(false);
    console->objDisplayForm = nullptr;
}
