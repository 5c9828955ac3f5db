// Judges' keys and function keys on the console: which controls route them, the press log, and
// the shortcuts bound in shortcuts.ini, also while the match clock runs.
#include "sparring/console/test_scoring_fixture.h"

namespace {

class KeyRouting : public ScoringConsoleTest {
protected:
    // Judges' presses open events only while the score object runs, as it does while the clock runs.
    void RunScore() { console->objOSScore->StartScore(); }

    int RowsOfType(double pointType) const {
        int n = 0;
        for (std::int32_t r = 1; r <= Rows(); ++r) n += Row(r)[colPointType] == pointType ? 1 : 0;
        return n;
    }
};

TEST_F(KeyRouting, AJudgeKeyOnAMatchButtonIsRecordedWithRoundClockAndTime) {
    StartMatch(OneJudge);
    ASSERT_EQ(FocusedName(), "cmdMainTimer");
    RunScore();
    services.ticks.Set(50000);
    Type(Qt::Key_A, "a");  // judge 1, Blue 1 point
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(LastRow()[colPointType], JudgePoints);
    EXPECT_EQ(LastRow()[colPlayer], 1);
    EXPECT_EQ(LastRow()[colPoints], 1);
    EXPECT_EQ(LastRow()[colRound], 1);
    EXPECT_EQ(LastRow()[colRemaining], 130);
    EXPECT_EQ(LastRow()[colFirstPressMs], 50000);
    EXPECT_EQ(console->lblBlueScore->text(), "1");
    EXPECT_EQ(Echo(), "a");

    // Any routing button takes them, a decision button as well as a point button.
    console->cmdRedWD->setFocus();
    Type(Qt::Key_D, "d");  // judge 1, Red 1 point
    console->Command2->setFocus();
    Type(Qt::Key_Less, "<");  // judge 2's Blue technical key: logged as its code "J"
    EXPECT_EQ(console->lblRedScore->text(), "1");
    EXPECT_EQ(Echo(), "adJ");
    EXPECT_TRUE(services.dialogs.Calls().empty());
}

TEST_F(KeyRouting, AGameControllerPressKeepsItsOwnTime) {
    StartMatch(OneJudge);
    RunScore();
    services.ticks.Set(90000);
    console->RecordJudgeScore('e', 12345);  // judge 1, Red 2 points
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(LastRow()[colFirstPressMs], 12345);
    EXPECT_EQ(LastRow()[colPoints], 2);
    EXPECT_EQ(Echo(), "e");
}

TEST_F(KeyRouting, AnUnmappedKeyIsPassedOnAsNothingButStillRedraws) {
    StartMatch(OneJudge);
    console->lblBlueScore->setText("x");
    Type(Qt::Key_Q, "Q");  // "q" is a judge key, "Q" is not
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(Echo(), "");
    EXPECT_EQ(console->lblBlueScore->text(), "0");
}

TEST_F(KeyRouting, ATypedCharacterIsMatchedAsItsKeyBoxHoldsIt) {
    StartMatch(OneJudge);
    console->txtJ1B1->setText(QString::fromUtf8("ж"));  // judge 1, Blue 1 point: code "a"
    console->txtJ1B2->setText("?");                      // judge 1, Blue 2 points: code "b"
    console->BuildASCIIKeyMap();
    struct Case {
        const char* typed;
        const char* logged;
    };
    const Case cases[] = {{"ж", "a"}, {"щ", ""}, {"€", ""}, {"?", "b"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        console->txtASCIIKeys->clear();
        Type(Qt::Key_unknown, QString::fromUtf8(c.typed));
        EXPECT_EQ(Echo(), c.logged);
    }
}

TEST_F(KeyRouting, HeldKeysRecordEveryRepeatAndTheSpaceBarStillPressesTheButton) {
    StartMatch(OneJudge);
    Type(Qt::Key_A, "a");
    Type(Qt::Key_A, "a", Qt::NoModifier, true);
    Type(Qt::Key_A, "a", Qt::NoModifier, true);
    EXPECT_EQ(Echo(), "aaa");

    // The key is not consumed: the focused button still handles it as a click.
    console->cmdAddPointRed->setFocus();
    const int before = RowsOfType(AddPoints);
    Type(Qt::Key_Space, " ");
    EXPECT_EQ(RowsOfType(AddPoints), before + 1);
    EXPECT_EQ(LastRow()[colPlayer], 2);
    EXPECT_EQ(Echo(), "aaa");
    EXPECT_EQ(FocusedName(), "cmdMainTimer");
}

TEST_F(KeyRouting, SetupFieldsGridButtonsAndListsRouteNothing) {
    WriteShortcuts("\"F1\",\"Blue 1 Pt\"\r\n");
    // Before any match: keys typed into the setup are the setup's own.
    console->strShortcutF1 = "Blue 1 Pt";
    console->sstOlympicSparring->setCurrentIndex(1);
    console->txtDivision->setFocus();
    ASSERT_EQ(FocusedName(), "txtDivision");
    Type(Qt::Key_A, "a");
    Type(Qt::Key_F1);
    EXPECT_EQ(console->txtDivision->text(), "a");
    console->chkBof3->setFocus();  // a check box passes the key on to the window
    Type(Qt::Key_A, "a");
    Type(Qt::Key_F1);
    EXPECT_EQ(Echo(), "");
    EXPECT_EQ(Rows(), 0);

    StartMatch(OneJudge);
    console->cScore[0]->setFocus();
    ASSERT_EQ(FocusedName(), "cScore_0");
    Type(Qt::Key_A, "a");
    Type(Qt::Key_F1);
    EXPECT_EQ(Echo(), "");
    EXPECT_EQ(Rows(), 0);

    // Back on a routing button both work again.
    RunScore();
    console->cmdReviewScore->setFocus();
    Type(Qt::Key_A, "a");
    Type(Qt::Key_F1);
    EXPECT_EQ(Echo(), "a");
    EXPECT_EQ(RowsOfType(JudgePoints), 1);
    EXPECT_EQ(RowsOfType(AddPoints), 1);
}

TEST_F(KeyRouting, EveryMatchButtonRoutesBothKindsOfKeyOnceAndNoOtherButtonDoes) {
    WriteShortcuts("\"F1\",\"Blue Bonus Pt\"\r\n");
    StartMatch(OneJudge);
    const char* const routing[] = {
        "cmdMainTimer", "cmdTimeOut", "cmdInjury", "cmdStartAltTimer", "cmdEndAltTimer",
        "cmdCountDownTimer", "cmdModifyTimer", "cmdModifyAltTimer", "cmdModifyRound", "cmdEndMatch",
        "cmdReviewScore", "cmdAddPointBlue", "cmdAddPointBlue2", "cmdAddPointBlue3", "cmdAddPointBlue4",
        "cmdAddPointBluePlusTech", "cmdAddPointBluePlusTech2", "cmdAddPointBluePlusTech3",
        "cmdAddPointBluePlusTech4", "cmdAddPointRed", "cmdAddPointRed2", "cmdAddPointRed3",
        "cmdAddPointRed4", "cmdAddPointRedPlusTech", "cmdAddPointRedPlusTech2", "cmdAddPointRedPlusTech3",
        "cmdAddPointRedPlusTech4", "cmdRemovePointBlue", "cmdRemovePointBlue2", "cmdRemovePointBlue3",
        "cmdRemovePointBlue4", "cmdRemovePointBlueWithTech", "cmdRemovePointBlueWithTech2",
        "cmdRemovePointBlueWithTech3", "cmdRemovePointBlueWithTech4", "cmdRemovePointRed",
        "cmdRemovePointRed2", "cmdRemovePointRed3", "cmdRemovePointRed4", "cmdRemovePointRedWithTech",
        "cmdRemovePointRedWithTech2", "cmdRemovePointRedWithTech3", "cmdRemovePointRedWithTech4",
        "cmdAddBonusBlue", "cmdAddBonusRed", "cmdRemoveBonusBlue", "Command2", "cmdHalfPenaltyBlue",
        "cmdHalfPenaltyRed", "cmdFullPenaltyBlue", "cmdFullPenaltyRed", "cmdRevHalfPenaltyBlue",
        "cmdRevHalfPenaltyRed", "cmdRevFullPenaltyBlue", "cmdRevFullPenaltyRed", "cmdBlueByKO",
        "cmdBlueByRSC", "cmdBlueDQ", "cmdBlueWD", "cmdRedByKO", "cmdRedByRSC", "cmdRedDQ", "cmdRedWD"};
    const char* const silent[] = {"cmdInitiate", "cmdAppyRules", "cmdViewBracket", "cmdDispMonitor",
                                  "cmdUSBDetect", "cmdTestASC", "cmdClearAll", "cScore_0", "cScore_59"};
    ASSERT_EQ(std::size(routing), 63u);
    // Each stroke goes straight to the button, as it would with the button focused (some are
    // hidden until their moment comes); the focus stays on the main clock button throughout.
    auto strike = [&](const char* name, int key, const QString& text) {
        if (QPushButton* button = Button(name)) Type(key, text, Qt::NoModifier, false, button);
    };
    std::string echo;
    int bonuses = 0;
    for (const char* name : routing) {
        SCOPED_TRACE(name);
        ASSERT_EQ(FocusedName(), "cmdMainTimer");
        strike(name, Qt::Key_A, "a");
        echo += "a";
        EXPECT_EQ(Echo(), echo);
        strike(name, Qt::Key_F1, {});
        EXPECT_EQ(RowsOfType(AddBonus), ++bonuses);
    }
    for (const char* name : silent) {
        SCOPED_TRACE(name);
        strike(name, Qt::Key_A, "a");
        strike(name, Qt::Key_F1, {});
        EXPECT_EQ(Echo(), echo);
        EXPECT_EQ(RowsOfType(AddBonus), bonuses);
    }
}

TEST_F(KeyRouting, BeforeTheFirstStartMatchJudgesKeysAreLiveAndFunctionKeysDoNothing) {
    WriteShortcuts("\"F1\",\"Blue 1 Pt\"\r\n");  // read only by Start Match
    if (Focused()) Focused()->clearFocus();
    Type(Qt::Key_A, "a");
    Type(Qt::Key_F1);
    EXPECT_EQ(Echo(), "a");
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(services.dialogs.Calls().empty());
}

TEST_F(KeyRouting, TheWindowRoutesKeysItReceivesWithNoControlFocused) {
    WriteShortcuts("\"F7\",\"Red 1 Pt\"\r\n");
    StartMatch(OneJudge);
    RunScore();
    Focused()->clearFocus();
    ASSERT_EQ(Focused(), nullptr);
    Type(Qt::Key_B, "b");  // judge 1, Blue 2 points
    EXPECT_EQ(Echo(), "b");
    ASSERT_EQ(Rows(), 1);
    ASSERT_EQ(Focused(), nullptr);
    Type(Qt::Key_F7);
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(LastRow()[colPlayer], 2);
    EXPECT_EQ(LastRow()[colPointType], AddPoints);
}

TEST_F(KeyRouting, WithGameControllersKeysAreNoJudgePressesButShortcutsStillRun) {
    WriteShortcuts("\"F2\",\"Blue Bonus Pt\"\r\n");
    StartMatch(OneJudge);
    console->intControllerType = 2;
    Type(Qt::Key_A, "a");
    EXPECT_EQ(Echo(), "");
    EXPECT_EQ(Rows(), 0);
    Type(Qt::Key_F2);
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(LastRow()[colPointType], AddBonus);
}

TEST_F(KeyRouting, FunctionKeysRunTheBoundButtonExactlyAsAClick) {
    WriteShortcuts(
        "\"F1\",\"Blue 1 Pt\"\r\n"
        "\"F2\",\"blue 1 pt\"\r\n"
        "\"F3\",\"Red 2 Pt\"\r\n"
        "\"F5\",\"Red 1 Pt Deduction Rev\"\r\n"
        "\"F8\",\"Blue .5 Pt Deduction\"\r\n"
        "\"F11\",\"Red Bonus Pt Rev\"\r\n"
        "\"F12\",\"Blue 1 Pt\"\r\n");
    StartMatch(OneJudge, [](frmOSMatch& c) { c.txtMaxOppPts->setText("1"); });
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers mods;
        double side;       // of the new row; 0 when nothing is recorded
        double pointType;
        const char* message;
    };
    const Case cases[] = {
        {"F1 Blue 1 Pt", Qt::Key_F1, Qt::NoModifier, 1, AddPoints, ""},
        {"Shift+F1 as F1", Qt::Key_F1, Qt::ShiftModifier, 1, AddPoints, ""},
        {"Ctrl+F1 as F1", Qt::Key_F1, Qt::ControlModifier, 1, AddPoints, ""},
        {"F12, the same action", Qt::Key_F12, Qt::NoModifier, 1, AddPoints, ""},
        {"F2 lower-case text", Qt::Key_F2, Qt::NoModifier, 0, 0, ""},
        {"F3 hidden 2-point button", Qt::Key_F3, Qt::NoModifier, 0, 0, ""},
        {"F4 unbound", Qt::Key_F4, Qt::NoModifier, 0, 0, ""},
        {"F5 reversal refused", Qt::Key_F5, Qt::NoModifier, 0, 0,
         "You can not remove more penalty points that previously added."},
        {"F8 half penalty", Qt::Key_F8, Qt::NoModifier, 1, HalfPenalty, ""},
        {"F11 Red bonus removal", Qt::Key_F11, Qt::NoModifier, 2, RemoveBonus, ""},
        {"F13 is no shortcut key", Qt::Key_F13, Qt::NoModifier, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        services.dialogs.Clear();
        console->cmdEndMatch->setFocus();
        const auto before = Rows();
        Type(c.key, {}, c.mods);
        if (c.side == 0) {
            EXPECT_EQ(Rows(), before);
        } else {
            ASSERT_EQ(Rows(), before + 1);
            EXPECT_EQ(LastRow()[colPlayer], c.side);
            EXPECT_EQ(LastRow()[colPointType], c.pointType);
        }
        if (*c.message) {
            ASSERT_EQ(services.dialogs.Messages().size(), 1u);
            EXPECT_EQ(services.dialogs.Messages()[0], c.message);
        } else {
            EXPECT_TRUE(services.dialogs.Calls().empty());
        }
    }
    // The character "p" has the code of F1's key-down, yet it is a judge key (judge 3, not in
    // this match), never a shortcut.
    const auto before = Rows();
    Type(Qt::Key_P, "p");
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(Echo(), "p");
}

TEST_F(KeyRouting, AShortcutRunsTheButtonEvenOnADisabledMatchTab) {
    WriteShortcuts("\"F9\",\"Red 1 Pt\"\r\n");
    StartMatch(OneJudge);
    console->sstOlympicSparring->setTabEnabled(2, false);
    ASSERT_FALSE(console->cmdAddPointRed->isEnabled());
    if (Focused()) Focused()->clearFocus();
    Type(Qt::Key_F9);
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(LastRow()[colPlayer], 2);
}

TEST_F(KeyRouting, KeysWhileTheClockRunsAreHandledInsideTheClockLoop) {
    WriteShortcuts(
        "\"F5\",\"Start / Resume - Stop - Resume Match\"\r\n"
        "\"F6\",\"Blue 1 Pt\"\r\n");
    StartMatch(OneJudge, [](frmOSMatch& c) { c.txtRoundDuration->setText("5"); });

    // The official's script, one step per yield of whatever loop runs: score by function key and
    // by a judge's key, stop the clock with the same function key (a time-out count-up starts),
    // start it again from inside the count-up, and let the round run out.
    int stage = 0;
    int passes = 0;
    std::string captionDuringTimeOut;
    std::string clockAtJudgeKey;
    services.yield.Step = [&] {
        ++passes;
        switch (stage) {
            case 0:
                services.ticks.Advance(200);
                if (passes == 15) {
                    stage = 1;
                    Type(Qt::Key_F6);
                    clockAtJudgeKey = console->lblMainTimer->text().toStdString();
                    Type(Qt::Key_D, "d");
                }
                break;
            case 1:
                services.ticks.Advance(200);
                if (passes == 18) {
                    stage = 2;
                    Type(Qt::Key_F5);  // returns only when the count-up below has ended
                }
                break;
            case 2:
                if (passes == 35) {
                    captionDuringTimeOut = console->FraAltTimer->title().toStdString();
                    stage = 3;
                    Type(Qt::Key_F5);  // resumes the clock inside the count-up
                }
                break;
            default:
                services.ticks.Advance(250);
                if (passes > 5000) console->objMatchTimer->EndTimer();  // a safety net, never reached
                break;
        }
    };
    ASSERT_EQ(FocusedName(), "cmdMainTimer");
    Type(Qt::Key_F5);
    services.yield.Step = {};

    EXPECT_EQ(stage, 3);
    EXPECT_LT(passes, 5000);
    EXPECT_EQ(captionDuringTimeOut, "Timeout");
    EXPECT_TRUE(services.dialogs.Messages().empty());
    // The shortcut's entry and the judge's press, both made while the clock ran in round 1.
    ASSERT_EQ(RowsOfType(AddPoints), 1);
    ASSERT_EQ(RowsOfType(JudgePoints), 1);
    for (std::int32_t r = 1; r <= Rows(); ++r) {
        EXPECT_EQ(Row(r)[colRound], 1);
        EXPECT_LT(Row(r)[colRemaining], 5);
    }
    EXPECT_NE(clockAtJudgeKey, "0:05");
    EXPECT_EQ(Echo(), "d");
    // The round ran out: the clock stopped, and the match moved on to round 2.
    EXPECT_FALSE(console->objMatchTimer->Running());
    EXPECT_EQ(console->intCurrentRound, 2);
    EXPECT_EQ(console->cmdMainTimer->text(), "Start / Resume");
}

TEST_F(KeyRouting, AWholeMatchScoredByJudgesKeysButtonsAndFunctionKeys) {
    WriteShortcuts(
        "\"F1\",\"Start / Resume - Stop - Resume Match\"\r\n"
        "\"F2\",\"Red 1 Pt Deduction\"\r\n");
    StartMatch([](frmOSMatch& c) {
        c.txtRounds->setText("1");
        c.txtRoundDuration->setText("4");
        c.txtNumberOfJudges->setText("2");
        c.txtJudgesToConfirm->setText("2");
        c.chkSuperiority->setChecked(true);
    });
    int passes = 0;
    std::string echoDuringMatch;
    services.yield.Step = [&] {
        ++passes;
        services.ticks.Advance(100);
        if (passes == 3) {
            Type(Qt::Key_A, "a");  // judges 1 and 2: Blue 1 point
            Type(Qt::Key_G, "g");
            Type(Qt::Key_F, "f");  // judges 1 and 2: Red 3 points
            Type(Qt::Key_L, "l");
        } else if (passes == 6) {
            console->cmdAddPointBlue3->click();  // the official adds 3 for Blue
            Type(Qt::Key_F2);                    // and deducts a point from Red
            Type(Qt::Key_M, "m");                // judge 3 is not in this match
            echoDuringMatch = Echo();
        }
    };
    Type(Qt::Key_F1);
    services.yield.Step = {};

    EXPECT_EQ(echoDuringMatch, "agflm");
    EXPECT_EQ(console->lblBlueScore->text(), "4");
    EXPECT_EQ(console->lblRedScore->text(), "2");
    EXPECT_EQ(console->objOSScore->RedPenalty(), -1);
    EXPECT_EQ(console->objOSScore->Winner(), 1);
    EXPECT_EQ(console->txtWinningMessage->text(), "Winner is Blue by Superiority. ");
    EXPECT_EQ(console->cmdMainTimer->text(), "Resume Match");
    EXPECT_TRUE(services.dialogs.Messages().empty());
}

TEST_F(KeyRouting, AShortcutThatTakesTheFocusAwayRunsOnce) {
    // End Match disables the match tab under the focused button; the stroke that ran it must not
    // reach the window's own handling as a second stroke.
    WriteShortcuts("\"F3\",\"End Match\"\r\n");
    StartMatch(OneJudge);
    services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
    Type(Qt::Key_F3);
    int questions = 0;
    for (const auto& call : services.dialogs.Calls()) questions += call.title == "Confirm" ? 1 : 0;
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(console->blnNoMatchRunning);
}

TEST_F(KeyRouting, AStrokeLeftWithNoFocusedControlIsNotTakenAgainByTheWindow) {
    WriteShortcuts("\"F4\",\"Red Bonus Pt\"\r\n");
    StartMatch(OneJudge);
    // Something else on the button drops the focus after the shortcut has run it; the stroke then
    // travels on to the window, which must not run the shortcut a second time.
    QObject::connect(console->cmdAddBonusRed, &QPushButton::clicked, console, [this] {
        if (Focused()) Focused()->clearFocus();
    });
    console->cmdEndMatch->setFocus();
    Type(Qt::Key_F4);
    EXPECT_EQ(Focused(), nullptr);
    EXPECT_EQ(Rows(), 1);
    // A stroke that the window receives itself still counts.
    Type(Qt::Key_F4);
    EXPECT_EQ(Rows(), 2);
}

TEST_F(KeyRouting, AFailureWhileRecordingIsReportedAndThePressStays) {
    StartMatch(OneJudge);
    RunScore();
    console->txtDeductions->setText("abc");  // the refresh reads it as a number
    Type(Qt::Key_A, "a");
    ASSERT_EQ(services.dialogs.Messages().size(), 1u);
    EXPECT_EQ(services.dialogs.Messages()[0], "Error 13 : Type mismatch occurred.");
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Echo(), "a");
}

}  // namespace
