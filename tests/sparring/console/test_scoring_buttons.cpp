// The official's add, remove, penalty, reversal and decision buttons on the console.
#include "sparring/console/test_scoring_fixture.h"

namespace {

// One button's expected caption and the values of the one scoring row it writes.
struct EntryCase {
    const char* button;
    const char* caption;
    // 1 for Blue, 2 for Red, as in the row's player column.
    double side;
    double pointType;
    double points;  // as written into the row (a bonus is worth one point, a removal negative)
    bool technical;
};

// With technical points 1, 2, 3 and 4 for one to four points, as StartMatch below sets them.
double TechFor(double points, bool technical) { return technical ? points : 0; }

// With TechPoints in place Blue's buttons add 1+2+3+4 = 10, a bonus of 1, then 10 points with 10
// technical, for 31; Red's mirror them.
const EntryCase kAddCases[] = {
    {"cmdAddPointBlue", "+1 pt", 1, AddPoints, 1, false},
    {"cmdAddPointBlue2", "+ 2 pts", 1, AddPoints, 2, false},
    {"cmdAddPointBlue3", "+ 3 pts", 1, AddPoints, 3, false},
    {"cmdAddPointBlue4", "+ 4 pts", 1, AddPoints, 4, false},
    {"cmdAddBonusBlue", "1 pt Bonus", 1, AddBonus, 1, false},
    {"cmdAddPointBluePlusTech", "+1 pt + Tech", 1, AddPoints, 1, true},
    {"cmdAddPointBluePlusTech2", "+ 2 pts + Tech", 1, AddPoints, 2, true},
    {"cmdAddPointBluePlusTech3", "+ 3 pts + Tech", 1, AddPoints, 3, true},
    {"cmdAddPointBluePlusTech4", "+ 4 pts + Tech", 1, AddPoints, 4, true},
    {"cmdAddPointRed", "+ 1 pt", 2, AddPoints, 1, false},
    {"cmdAddPointRed2", "+ 2 pts", 2, AddPoints, 2, false},
    {"cmdAddPointRed3", "+ 3 pts", 2, AddPoints, 3, false},
    {"cmdAddPointRed4", "+ 4 pts", 2, AddPoints, 4, false},
    {"cmdAddBonusRed", "1 pt Bonus", 2, AddBonus, 1, false},
    {"cmdAddPointRedPlusTech", "+1 pt + Tech", 2, AddPoints, 1, true},
    {"cmdAddPointRedPlusTech2", "+ 2 pts + Tech", 2, AddPoints, 2, true},
    {"cmdAddPointRedPlusTech3", "+ 3 pts + Tech", 2, AddPoints, 3, true},
    {"cmdAddPointRedPlusTech4", "+ 4 pts + Tech", 2, AddPoints, 4, true},
};

// The reverse of the Red bonus is looked up by the name Command2; a removal writes negative
// points.
const EntryCase kRemoveCases[] = {
    {"cmdRemovePointBlue", "-1 pt", 1, RemovePoints, -1, false},
    {"cmdRemovePointBlue2", "- 2 pts", 1, RemovePoints, -2, false},
    {"cmdRemovePointBlue3", "- 3 pts", 1, RemovePoints, -3, false},
    {"cmdRemovePointBlue4", "- 4 pts", 1, RemovePoints, -4, false},
    {"cmdRemoveBonusBlue", "Rev Bonus", 1, RemoveBonus, -1, false},
    {"cmdRemovePointBlueWithTech", "-1 pt + Tech", 1, RemovePoints, -1, true},
    {"cmdRemovePointBlueWithTech2", "- 2 pts + Tech", 1, RemovePoints, -2, true},
    {"cmdRemovePointBlueWithTech3", "- 3 pts + Tech", 1, RemovePoints, -3, true},
    {"cmdRemovePointBlueWithTech4", "- 4 pts + Tech", 1, RemovePoints, -4, true},
    {"cmdRemovePointRed", "- 1 pt", 2, RemovePoints, -1, false},
    {"cmdRemovePointRed2", "- 2 pts", 2, RemovePoints, -2, false},
    {"cmdRemovePointRed3", "- 3 pts", 2, RemovePoints, -3, false},
    {"cmdRemovePointRed4", "- 4 pts", 2, RemovePoints, -4, false},
    {"Command2", "Rev Bonus", 2, RemoveBonus, -1, false},
    {"cmdRemovePointRedWithTech", "-1 pt + Tech", 2, RemovePoints, -1, true},
    {"cmdRemovePointRedWithTech2", "- 2 pts + Tech", 2, RemovePoints, -2, true},
    {"cmdRemovePointRedWithTech3", "- 3 pts + Tech", 2, RemovePoints, -3, true},
    {"cmdRemovePointRedWithTech4", "- 4 pts + Tech", 2, RemovePoints, -4, true},
};

class OperatorButtons : public ScoringConsoleTest {
protected:
    // A maximum of 4 keeps the two- to four-point buttons in play; with 1 they are hidden, as the
    // hidden-button test shows.
    static void TechPoints(frmOSMatch& c) {
        c.txtTechForOne->setText("1");
        c.txtTechForTwo->setText("2");
        c.txtTechForThree->setText("3");
        c.txtTechForFour->setText("4");
        c.txtMaxOppPts->setText("4");
    }

    // Clicks a button with the focus elsewhere and checks the one row it wrote.
    void ExpectEntry(const EntryCase& c) {
        SCOPED_TRACE(c.button);
        QPushButton* button = Button(c.button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text().toStdString(), c.caption);
        // The focus is moved away first, so the focus check below proves the click itself sent it
        // to the main timer.
        console->cmdEndMatch->setFocus();
        const auto before = Rows();
        button->click();
        ASSERT_EQ(Rows(), before + 1);
        const ScoringRow& row = LastRow();
        // Only point rows carry technical points, signed like the points: "- 3 pts + Tech" writes
        // points -3, tech -3 and awards -6; a bonus or a penalty carries 0.
        const double tech = (c.pointType == double{AddPoints} || c.pointType == double{RemovePoints})
                                ? (c.points < 0 ? -TechFor(-c.points, c.technical) : TechFor(c.points, c.technical))
                                : 0;
        // The row state value expected on every entry row.
        EXPECT_EQ(row[colRowState], 2);
        EXPECT_EQ(row[colPlayer], c.side);
        EXPECT_EQ(row[colPointType], c.pointType);
        EXPECT_EQ(row[colPoints], c.points);
        EXPECT_EQ(row[colTech], tech);
        EXPECT_EQ(row[colAwarded], c.points + tech);
        EXPECT_EQ(row[colRound], 1);
        EXPECT_EQ(row[colRemaining], 130);  // the main clock reads 1:30
        EXPECT_EQ(FocusedName(), "cmdMainTimer");
    }
};

TEST_F(OperatorButtons, EveryAddAndRemoveButtonSendsItsEntryAndTotalsFollow) {
    StartMatch(TechPoints);
    // Blue and Red each: 1+2+3+4 points, a bonus, and 1+2+3+4 points with 1+2+3+4 technical.
    for (const auto& c : kAddCases) ExpectEntry(c);
    // Blue's 31 is the sum traced in the add table above; Red's is the same.
    EXPECT_EQ(console->lblBlueScore->text(), "31");
    EXPECT_EQ(console->lblRedScore->text(), "31");
    for (const auto& c : kRemoveCases) ExpectEntry(c);
    // Each removal takes back exactly what its add gave, so both totals return to zero.
    EXPECT_EQ(console->lblBlueScore->text(), "0");
    EXPECT_EQ(console->lblRedScore->text(), "0");
    EXPECT_TRUE(services.dialogs.Calls().empty());
}

TEST_F(OperatorButtons, HiddenPointButtonsRecordNothingYetRedrawAndTakeTheFocus) {
    // A maximum of 1 hides every two- to four-point button.
    StartMatch(TechPoints, [](frmOSMatch& c) { c.txtMaxOppPts->setText("1"); });
    struct Case {
        const char* button;
        bool keepsActionRound;
    };
    // The second column records, per button, whether its refusal leaves the action round as set or
    // writes round 1 into it.
    const Case refused[] = {
        {"cmdAddPointBlue2", false},    {"cmdAddPointBlue3", false},    {"cmdAddPointBlue4", false},
        {"cmdAddPointRed2", false},     {"cmdAddPointRed3", false},     {"cmdAddPointRed4", false},
        {"cmdRemovePointBlue2", true},  {"cmdRemovePointBlue3", true},  {"cmdRemovePointBlue4", false},
        {"cmdRemovePointRed2", false},  {"cmdRemovePointRed3", false},  {"cmdRemovePointRed4", false},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.button);
        QPushButton* button = Button(c.button);
        EXPECT_TRUE(button->isHidden());
        // The action round and the score label are set to stale values so that any write or redraw
        // shows.
        console->intActionRound = 99;
        console->lblBlueScore->setText("x");
        console->cmdEndMatch->setFocus();
        // Function keys click hidden buttons too, so the guard in each handler is what refuses the
        // entry.
        button->click();  // as a function key runs it: hidden buttons are clicked all the same
        EXPECT_EQ(Rows(), 0);
        EXPECT_EQ(console->intActionRound, c.keepsActionRound ? 99 : 1);
        EXPECT_EQ(console->lblBlueScore->text(), "0");  // redrawn
        EXPECT_EQ(FocusedName(), "cmdMainTimer");
    }
    // The technical buttons are hidden too but have no guard.
    Button("cmdAddPointBluePlusTech3")->click();
    Button("cmdRemovePointRedWithTech2")->click();
    // Each technical button wrote its row despite being hidden.
    EXPECT_EQ(Rows(), 2);
    EXPECT_TRUE(services.dialogs.Calls().empty());
}

TEST_F(OperatorButtons, EntryCarriesTheRoundAndTheMainClockAsANumber) {
    StartMatch();
    struct Case {
        const char* clock;
        std::int16_t round;
        double value;
    };
    // The clock caption is read by dropping the colon, not by counting seconds: "1:30" gives 130
    // and "10:00" gives 1000.
    const Case cases[] = {{"1:30", 1, 130}, {"0:07", 2, 7}, {"10:00", 2, 1000}, {"0:00", 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clock);
        console->lblMainTimer->setText(c.clock);
        console->intCurrentRound = c.round;
        console->cmdAddPointRed->click();
        EXPECT_EQ(LastRow()[colRemaining], c.value);
        EXPECT_EQ(LastRow()[colRound], c.round);
        // Each entry also sets the action round to the current round.
        EXPECT_EQ(console->intActionRound, c.round);
    }
}

TEST_F(OperatorButtons, AClockCaptionThatIsNoNumberIsReportedAndRecordsNothing) {
    StartMatch();
    for (const char* name : {"cmdAddPointBlue", "cmdRemovePointRed", "cmdFullPenaltyBlue"}) {
        SCOPED_TRACE(name);
        services.dialogs.Clear();
        // A caption that fails to read as a number reports type mismatch, and the button writes no
        // row.
        console->lblMainTimer->setText("1:3x");
        console->cmdEndMatch->setFocus();
        Button(name)->click();
        EXPECT_EQ(Rows(), 0);
        ASSERT_EQ(services.dialogs.Messages().size(), 1u);
        EXPECT_EQ(services.dialogs.Messages()[0], "Error 13 : Type mismatch occurred.");
        EXPECT_EQ(services.dialogs.Last().title, "");
        EXPECT_EQ(FocusedName(), "cmdEndMatch");  // the failing Click ends before the focus step
    }
}

TEST_F(OperatorButtons, EveryEntryLetsTheClockCycleOnceAndBestOf3ReopensTheRoundCheck) {
    // Best of 3 here comes from the checkbox at match start.
    StartMatch([](frmOSMatch& c) { c.chkBof3->setChecked(true); });
    auto raiseFlags = [&] {
        console->blnRegulationOver = true;
        console->blnRoundWinnerAsked = true;
        console->blnRoundWinnerAskedTwice = true;
        console->blnTieDialogShown = true;
        console->blnTieDialogShownTwice = true;
        console->blnCyclePending = false;
        console->objMatchTimer->SetCycleOnce(false);
    };
    raiseFlags();
    // The score object is also marked over, to show an entry reopens it.
    console->objOSScore->SetMatchOver(true);
    console->cmdAddBonusRed->click();
    EXPECT_FALSE(console->blnRegulationOver);
    EXPECT_FALSE(console->objOSScore->MatchOver());
    EXPECT_FALSE(console->blnRoundWinnerAsked || console->blnRoundWinnerAskedTwice ||
                 console->blnTieDialogShown || console->blnTieDialogShownTwice);
    // Any entry sets the pending cycle and lets the match clock cycle once.
    EXPECT_TRUE(console->blnCyclePending);
    EXPECT_TRUE(console->objMatchTimer->CycleOnce());

    // Outside best of 3 the flags of the round flow are left alone.
    console->blnBestOf3Mode = false;
    raiseFlags();
    console->cmdAddPointBlue->click();
    EXPECT_TRUE(console->blnRegulationOver && console->blnRoundWinnerAsked &&
                console->blnRoundWinnerAskedTwice && console->blnTieDialogShown &&
                console->blnTieDialogShownTwice);
    EXPECT_TRUE(console->blnCyclePending);
    EXPECT_TRUE(console->objMatchTimer->CycleOnce());
}

TEST_F(OperatorButtons, AnEntryThatDecidesTheMatchIsAnnouncedAtOnce) {
    StartMatch([](frmOSMatch& c) {
        c.chkPointSpread->setChecked(true);
        c.txtPointSpread->setText("7");
        c.txtPointSpreadFirstRound->setText("1");
    });
    // Blue's 3 + 3 = 6 stays under the spread of 7, so no winner is announced yet.
    console->cmdAddPointBlue3->click();
    console->cmdAddPointBlue3->click();
    EXPECT_TRUE(console->txtWinningMessage->isHidden());
    // The extra point brings the spread to 7 and the match is decided by this entry.
    console->cmdAddPointBlue->click();
    EXPECT_EQ(console->objOSScore->Winner(), 1);
    EXPECT_FALSE(console->txtWinningMessage->isHidden());
    EXPECT_EQ(console->txtWinningMessage->text(), "Winner is Blue by Point Spread. ");
    EXPECT_EQ(console->cmdMainTimer->text(), "Resume Match");
    EXPECT_EQ(FocusedName(), "cmdMainTimer");
}

// ---- Penalties and their reversal ----------------------------------------------------------

const char* const kRefused = "You can not remove more penalty points that previously added.";

const EntryCase kPenaltyCases[] = {
    {"cmdFullPenaltyBlue", "-1", 1, FullPenalty, -1, false},
    {"cmdHalfPenaltyBlue", "-.5", 1, HalfPenalty, -0.5, false},
    {"cmdHalfPenaltyRed", "-.5", 2, HalfPenalty, -0.5, false},
    {"cmdFullPenaltyRed", "-1", 2, FullPenalty, -1, false},
    {"cmdRevHalfPenaltyBlue", "Rev -.5", 1, ReverseHalfPenalty, 0.5, false},
    {"cmdRevFullPenaltyBlue", "Rev -1", 1, ReverseFullPenalty, 1, false},
    {"cmdRevFullPenaltyRed", "Rev -1", 2, ReverseFullPenalty, 1, false},
    {"cmdRevHalfPenaltyRed", "Rev -.5", 2, ReverseHalfPenalty, 0.5, false},
};

TEST_F(OperatorButtons, PenaltyButtonsAndCaptions) {
    StartMatch();
    // "DEDUCT": each press writes the offender's row alone.
    for (const auto& c : kPenaltyCases) ExpectEntry(c);
    // The penalties and their reversals cancel: Blue -1 - 0.5 + 0.5 + 1 = 0, Red the same.
    EXPECT_EQ(console->objOSScore->BluePenalty(), 0);
    EXPECT_EQ(console->objOSScore->RedPenalty(), 0);
    EXPECT_TRUE(services.dialogs.Calls().empty());
}

TEST_F(OperatorButtons, AReversalGivesBackAtMostThePenaltiesGiven) {
    StartMatch();
    // Each step: the button of the side's deductions frame, refused or not, and the total after it.
    struct Step {
        const char* kind;  // "-1", "-.5", "Rev -1", "Rev -.5"
        bool refused;
        double total;
    };
    // A reversal is refused when it would give back more than is owed: after -1 and Rev -.5 only
    // 0.5 remains, so Rev -1 is refused while Rev -.5 succeeds.
    const Step steps[] = {
        {"Rev -1", true, 0},    {"Rev -.5", true, 0},                              // nothing given yet
        {"-.5", false, -0.5},   {"Rev -1", true, -0.5},  {"Rev -.5", false, 0},    // half back
        {"-1", false, -1},      {"Rev -.5", false, -0.5}, {"Rev -1", true, -0.5},
        {"Rev -.5", false, 0},                                                     // full back in halves
        {"-1", false, -1},      {"-1", false, -2},       {"Rev -1", false, -1},
        {"Rev -1", false, 0},   {"Rev -1", true, 0},
    };
    // The steps end at zero, so Red starts its run from a clean total after Blue's.
    for (const char* side : {"Blue", "Red"}) {
        const bool blue = std::string(side) == "Blue";
        for (const auto& s : steps) {
            const std::string kind = s.kind;
            const std::string name = kind == "-1"       ? std::string("cmdFullPenalty") + side
                                     : kind == "-.5"    ? std::string("cmdHalfPenalty") + side
                                     : kind == "Rev -1" ? std::string("cmdRevFullPenalty") + side
                                                        : std::string("cmdRevHalfPenalty") + side;
            SCOPED_TRACE(name + " to " + std::to_string(s.total));
            services.dialogs.Clear();
            const auto before = Rows();
            QLabel* penaltyLabel = blue ? console->lblBluePenalty : console->lblRedPenalty;
            penaltyLabel->setText("x");
            console->cmdEndMatch->setFocus();
            Button(name)->click();
            if (s.refused) {
                ASSERT_EQ(services.dialogs.Messages().size(), 1u);
                EXPECT_EQ(services.dialogs.Messages()[0], kRefused);
                EXPECT_EQ(services.dialogs.Last().title, "");
                EXPECT_EQ(services.dialogs.Last().icon, platform::MsgIcon::None);
                EXPECT_EQ(Rows(), before);
            } else {
                EXPECT_TRUE(services.dialogs.Calls().empty());
                EXPECT_EQ(Rows(), before + 1);
            }
            // The side's total must match the step's running figure whether or not the press was
            // refused.
            EXPECT_EQ(blue ? console->objOSScore->BluePenalty() : console->objOSScore->RedPenalty(), s.total);
            EXPECT_NE(penaltyLabel->text(), "x");  // redrawn, also after a refusal
            EXPECT_EQ(FocusedName(), "cmdMainTimer");
        }
    }
}

TEST_F(OperatorButtons, APenaltyOfAnEarlierRoundCanBeReversedLater) {
    StartMatch();
    console->cmdFullPenaltyRed->click();
    // The reversal is made in round 2 against a penalty given in round 1.
    console->intCurrentRound = 2;
    console->cmdRevFullPenaltyRed->click();
    // The reversal row carries the round it was made in, not the round of the penalty.
    EXPECT_EQ(LastRow()[colPointType], ReverseFullPenalty);
    EXPECT_EQ(LastRow()[colRound], 2);
    EXPECT_EQ(console->objOSScore->RedPenalty(), 0);
}

TEST_F(OperatorButtons, UnderAddAPenaltyAlsoGivesTheOpponentABonus) {
    StartMatch([](frmOSMatch& c) {
        // Under this handling a penalty also writes a bonus row for the opponent.
        c.cboHandlePenalties->setCurrentIndex(c.cboHandlePenalties->findText("Add Points to Opponent Score"));
    });
    console->cmdHalfPenaltyRed->click();
    ASSERT_EQ(Rows(), 2);
    // The offender's penalty row comes first, then the opponent's bonus of 0.5.
    EXPECT_EQ(Row(1)[colPlayer], 2);
    EXPECT_EQ(Row(1)[colPointType], HalfPenalty);
    EXPECT_EQ(Row(2)[colPlayer], 1);
    EXPECT_EQ(Row(2)[colPointType], AddBonus);
    EXPECT_EQ(Row(2)[colPoints], 0.5);
    console->cmdFullPenaltyRed->click();
    EXPECT_EQ(console->lblBlueScore->text(), "1");  // 1.5 in bonuses, counted in whole points
}

TEST_F(OperatorButtons, ThePenaltyThatReachesTheLimitEndsTheMatch) {
    StartMatch([](frmOSMatch& c) {
        c.chkDeductions->setChecked(true);
        c.txtDeductions->setText("2");
    });
    // With a limit of 2 the first full penalty decides nothing.
    console->cmdFullPenaltyBlue->click();
    EXPECT_EQ(console->objOSScore->Winner(), 0);
    console->cmdFullPenaltyBlue->click();
    // The second reaches the limit and the opponent, Red, wins.
    EXPECT_EQ(console->objOSScore->Winner(), 2);
    EXPECT_EQ(console->txtWinningMessage->text(), "Winner is Red by Penalty Deductions. ");
}

// ---- Decisions ----------------------------------------------------------------------------------

TEST_F(OperatorButtons, DecisionsNameTheWinnerAndAnnounceIt) {
    StartMatch();
    struct Case {
        const char* button;
        const char* caption;
        double winner;
        const char* rule;
    };
    // A K.O. or R.S.C. wins for the side named; a D.Q. or W/D of a side gives the win to the
    // other, so Blue D.Q. yields winner 2.
    const Case cases[] = {
        {"cmdBlueByKO", "Blue Wins by K.O.", 1, "K.O"},   {"cmdBlueByRSC", "Blue Wins by R.S.C.", 1, "R.S.C"},
        {"cmdBlueDQ", "D.Q. Blue", 2, "Blue D.Q"},       {"cmdBlueWD", "W/D Blue", 2, "Blue W/D"},
        {"cmdRedByKO", "Red Wins by K.O.", 2, "K.O"},     {"cmdRedByRSC", "Red Wins by R.S.C", 2, "R.S.C"},
        {"cmdRedDQ", "D.Q. Red", 1, "Red D.Q"},          {"cmdRedWD", "W/D Red", 1, "Red W/D"},
    };
    // Each decision replaces the one before; in round 3 of 2 regulation rounds it is an overtime win.
    for (std::int16_t round : {1, 2, 3}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.button) + " in round " + std::to_string(round));
            console->intCurrentRound = round;
            // The action round is cleared to show the decision sets it to the current round.
            console->intActionRound = 0;
            console->cmdEndMatch->setFocus();
            QPushButton* button = Button(c.button);
            EXPECT_EQ(button->text().toStdString(), c.caption);
            button->click();
            const std::string announcement = std::string(c.winner == 1 ? "Winner is Blue by " : "Winner is Red by ") +
                                             c.rule + (round > 2 ? " in Overtime. " : ". ");
            EXPECT_EQ(console->objOSScore->Winner(), c.winner);
            EXPECT_EQ(console->objOSScore->WinningRule(), c.rule);
            EXPECT_EQ(console->txtWinningMessage->text().toStdString(), announcement);
            EXPECT_FALSE(console->txtWinningMessage->isHidden());
            // The announcement is drawn in the winner's colour, blue or red.
            EXPECT_EQ(frmOSMatch::ForeColor(console->txtWinningMessage),
                      c.winner == 1 ? QColor(0, 0, 255) : QColor(255, 0, 0));
            EXPECT_EQ(console->cmdMainTimer->text(), "Resume Match");
            EXPECT_EQ(console->intActionRound, round);
            EXPECT_EQ(FocusedName(), "cmdMainTimer");
        }
    }
    EXPECT_TRUE(services.dialogs.Calls().empty());  // no question before a decision
}

TEST_F(OperatorButtons, JudgePressesAfterADecisionLeaveTheWinner) {
    StartMatch(OneJudge);
    // Red wins by K.O. before any judge presses.
    console->cmdRedByKO->click();
    // Five presses of A are judge 1 scoring a Blue point, which must leave the decided winner and
    // rule unchanged.
    for (int i = 0; i < 5; ++i) Type(Qt::Key_A, "a");  // judge 1, Blue 1 point
    EXPECT_EQ(console->objOSScore->Winner(), 2);
    EXPECT_EQ(console->objOSScore->WinningRule(), "K.O");
}

}  // namespace
