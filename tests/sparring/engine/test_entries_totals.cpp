// The official's score entries and the totals and display scores they lead to.
#include "EngineFixture.h"

namespace {

using EntryTest = EngineTest;

// Each case clears the arrays, enters one entry for Red (side 2) in round 2 with 105 on the clock,
// and checks Red's row, any mirrored row for Blue and the input log. With tech bonuses set to 1,
// 1, 1 and 2, a tech AddPoints of 3 awards 3 + 1 = 4 with 1 in the tech column, 4 awards 4 + 2 =
// 6, and 5 gets no bonus.
TEST_F(EntryTest, RowsAndLogOfEachType) {
    score.SetPenaltyMethod("ADD");
    score.SetTechPointsForOne(1);
    score.SetTechPointsForTwo(1);
    score.SetTechPointsForThree(1);
    score.SetTechPointsForFour(2);
    struct Case {
        double type, points;
        bool tech;
        // offender's row
        double rowPoints, awarded, techCol;
        // opponent's row under "ADD" (type 0: none)
        double oppType, oppPoints;
        int logRows;
    };
    // RemovePoints with -2 and tech awards -3 with -1 in the tech column, so the bonus follows the
    // sign, while 2 gets none. AddBonus records 1 whatever points are passed. Under ADD each
    // penalty type adds a Blue row of the opposite sign: 0.5 for a half, 1 for a full.
    const Case cases[] = {
        {AddPoints, 3, true, 3, 4, 1, 0, 0, 2},
        {AddPoints, 4, true, 4, 6, 2, 0, 0, 2},
        {AddPoints, 5, true, 5, 5, 0, 0, 0, 2},
        {AddPoints, 2, false, 2, 2, 0, 0, 0, 1},
        {RemovePoints, -2, true, -2, -3, -1, 0, 0, 2},
        {RemovePoints, 2, true, 2, 2, 0, 0, 0, 2},
        {AddBonus, 3, true, 1, 1, 0, 0, 0, 1},
        {RemoveBonus, 0, false, -1, -1, 0, 0, 0, 1},
        {HalfPenalty, 0, false, -0.5, -0.5, 0, AddBonus, 0.5, 2},
        {ReverseHalfPenalty, 0, false, 0.5, 0.5, 0, RemoveBonus, -0.5, 2},
        {FullPenalty, 0, false, -1, -1, 0, AddBonus, 1, 2},
        {ReverseFullPenalty, 0, false, 1, 1, 0, RemoveBonus, -1, 2},
    };
    for (const auto& c : cases) {
        // The trace folds type and points into one number so a failing case can be told apart.
        SCOPED_TRACE(c.type * 100 + c.points);
        // Resetting first makes row 1 and log row 1 belong to this case alone.
        score.ResetScoringArrays();
        score.SetCurrentRound(2);
        ASSERT_TRUE(score.TechModifyScore(2, c.type, c.points, 2, 105, c.tech));
        // A second scoring row exists only when the entry is mirrored to the opponent.
        ASSERT_EQ(score.ScoringRowsUsed(), c.oppType != 0 ? 2 : 1);
        const auto& r = Row(1);
        EXPECT_EQ(r[colRowState], 2);
        // Official entries carry no first-press time and, below, no judge votes.
        EXPECT_EQ(r[colFirstPressMs], 0);
        EXPECT_EQ(r[colPointType], c.type);
        EXPECT_EQ(r[colPlayer], 2);
        EXPECT_EQ(r[colPoints], c.rowPoints);
        EXPECT_EQ(r[colAwarded], c.awarded);
        EXPECT_EQ(r[colTech], c.techCol);
        EXPECT_EQ(r[colRound], 2);
        EXPECT_EQ(r[colRemaining], 105);
        EXPECT_EQ(r[colJudge1] + r[colJudge2] + r[colJudge3] + r[colJudge4], 0);
        if (c.oppType != 0) {
            const auto& o = Row(2);
            EXPECT_EQ(o[colRowState], 2);
            EXPECT_EQ(o[colPointType], c.oppType);
            EXPECT_EQ(o[colPlayer], 1);
            EXPECT_EQ(o[colPoints], c.oppPoints);
            EXPECT_EQ(o[colAwarded], c.oppPoints);
            EXPECT_EQ(o[colRound], 2);
        }
        ASSERT_EQ(score.InputLogRowsUsed(), c.logRows);
        const auto& l = Log(1);
        EXPECT_EQ(l[logMilliseconds], 0);
        EXPECT_EQ(l[logJudge], 0);
        EXPECT_EQ(l[logPlayer], 2);
        EXPECT_EQ(l[logKind], c.type);
        // Type codes of 2 and below log the points as passed in; the others log the points written
        // to the row.
        EXPECT_EQ(l[logPoints], c.type <= 2 ? c.points : c.rowPoints);
        EXPECT_EQ(l[logRound], 2);
        EXPECT_EQ(l[logClock], 105);
        if (c.logRows == 2) {
            const auto& l2 = Log(2);
            if (c.type <= 2) {
                // The second log row of a points entry has kind 9 and holds the tech bonus.
                EXPECT_EQ(l2[logKind], 9);
                EXPECT_EQ(l2[logPoints], c.techCol);  // written even when the bonus is 0
                EXPECT_EQ(l2[logPlayer], 2);
            } else {
                // For a mirrored penalty the second log row is Blue's mirrored entry.
                EXPECT_EQ(l2[logKind], c.oppType);
                EXPECT_EQ(l2[logPoints], c.oppPoints);
                EXPECT_EQ(l2[logPlayer], 1);
            }
        }
    }
}

// Mirroring happens only for the exact text "ADD": other case, a trailing blank or an empty method
// give one row and one log row.
TEST_F(EntryTest, OnlyExactAddMirrorsPenalties) {
    for (const char* method : {"DEDUCT", "add", "Add", "ADD ", ""}) {
        SCOPED_TRACE(method);
        score.ResetScoringArrays();
        score.SetPenaltyMethod(method);
        Entry(2, HalfPenalty);
        EXPECT_EQ(score.ScoringRowsUsed(), 1);
        EXPECT_EQ(score.InputLogRowsUsed(), 1);
    }
}

// Fractional, negative and out-of-range type codes return false and leave rows, log and Blue's
// score as they were.
TEST_F(EntryTest, UnknownTypesChangeNothing) {
    Entry(1, AddPoints, 2);
    for (double type : {0.0, 9.0, 2.5, -1.0}) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(score.TechModifyScore(1, type, 3, 1, 0, true));
        EXPECT_EQ(score.ScoringRowsUsed(), 1);
        EXPECT_EQ(score.InputLogRowsUsed(), 1);
        EXPECT_EQ(score.BlueScore(), 2);
    }
}

// Blue's entry moves the total to 4, past the 1-point spread, yet the winner and rule already set
// stay unchanged.
TEST_F(EntryTest, EntryAfterTheDecisionChangesTotalsOnly) {
    score.SetWinner(2);
    score.SetWinningRule("K.O");
    score.SetAllowPointSpread(true);
    score.SetPointSpread(1);
    EXPECT_TRUE(Entry(1, AddPoints, 4));
    EXPECT_EQ(score.BlueScore(), 4);
    EXPECT_EQ(score.Winner(), 2);
    EXPECT_EQ(score.WinningRule(), "K.O");
}

// Row 0 is unused, so rows 1 to max - 1 fill the table but one. Blue's full penalty takes the last
// row; the mirrored bonus for Red finds no room and is dropped, though the penalty still counts.
TEST_F(EntryTest, MirroredBonusIsLostWhenOnlyOneRowIsFree) {
    score.SetPenaltyMethod("ADD");
    ScoringArray rows(ScoringTableMaxRows, ScoringRow{});
    for (std::int32_t i = 1; i < ScoringTableMaxRows; ++i) {
        rows[i][colRowState] = 2;
        rows[i][colPointType] = AddBonus;
        rows[i][colPlayer] = 1;
        rows[i][colRound] = 7;
    }
    score.SetScoringArray(rows);
    ASSERT_EQ(score.ScoringRowsUsed(), ScoringTableMaxRows - 1);
    EXPECT_TRUE(Entry(1, FullPenalty));
    EXPECT_EQ(score.ScoringRowsUsed(), ScoringTableMaxRows);
    EXPECT_EQ(Row(ScoringTableMaxRows)[colPointType], FullPenalty);
    EXPECT_EQ(score.BluePenalty(), -1);
    EXPECT_EQ(score.InputLogRowsUsed(), 2);  // both log rows are kept
}

// ---- Totals --------------------------------------------------------------------------------

TEST_F(EntryTest, DeductCostsWholePointsOnly) {
    // Red holds 4 points under DEDUCT; the steps add up, and the display drops one point per whole
    // penalty point: -0.5 shows 4, -1 and -1.5 show 3, -2.5 shows 2, while the raw score stays 4.
    Entry(2, AddPoints, 4);
    struct Step {
        double type;
        double penalty, display;
    };
    const Step steps[] = {{HalfPenalty, -0.5, 4},   {HalfPenalty, -1, 3}, {HalfPenalty, -1.5, 3},
                          {HalfPenalty, -2, 2},     {HalfPenalty, -2.5, 2}, {ReverseHalfPenalty, -2, 2},
                          {ReverseFullPenalty, -1, 3}, {FullPenalty, -2, 2}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.penalty);
        Entry(2, s.type);
        EXPECT_EQ(score.RedPenalty(), s.penalty);
        EXPECT_EQ(score.CurrentRoundPenaltyRed(), s.penalty);
        EXPECT_EQ(score.RedScore(), 4);
        EXPECT_EQ(score.RedDisplayScore(), s.display);
        EXPECT_EQ(score.BlueDisplayScore(), 0);
    }
}

// Under ADD each half penalty on Red gives Blue 0.5, and totals round down: 3.5 is 3, then two
// halves make 4.
TEST_F(EntryTest, AddGivesTheOpponentWholePoints) {
    score.SetPenaltyMethod("ADD");
    Entry(1, AddPoints, 3);
    Entry(2, HalfPenalty);
    EXPECT_EQ(score.BlueScore(), 3);  // 3.5 rounded down
    EXPECT_EQ(score.BlueDisplayScore(), 3);
    EXPECT_EQ(score.RedPenalty(), -0.5);
    Entry(2, HalfPenalty);
    EXPECT_EQ(score.BlueScore(), 4);
    // Under ADD Red's display score is its raw score, with no deduction.
    EXPECT_EQ(score.RedDisplayScore(), score.RedScore());
    EXPECT_EQ(score.RedDisplayScore(), 0);
}

// Lower-case "deduct" matches neither method: the penalties are recorded, but the display stays 3
// and Red gains nothing.
TEST_F(EntryTest, OtherMethodShowsPlainScores) {
    score.SetPenaltyMethod("deduct");
    Entry(1, AddPoints, 3);
    Entry(1, FullPenalty);
    Entry(1, FullPenalty);
    EXPECT_EQ(score.BluePenalty(), -2);
    EXPECT_EQ(score.BlueDisplayScore(), 3);
    EXPECT_EQ(score.RedScore(), 0);
}

// Rounding is downward for negatives too: under ADD Red's reverse half penalty gives Blue -0.5,
// which counts as -1, not 0.
TEST_F(EntryTest, ScoresRoundDown) {
    Entry(1, RemoveBonus);
    Entry(1, ReverseHalfPenalty);  // under DEDUCT: no mirror, no effect on the score
    EXPECT_EQ(score.BlueScore(), -1);
    score.SetPenaltyMethod("ADD");
    score.ResetScoringArrays();
    Entry(2, ReverseHalfPenalty);  // Blue: remove-bonus of -0.5
    EXPECT_EQ(score.BlueScore(), -1);
}

// A judge row whose player is 0 (neither 1 nor 2) is credited to Red.
TEST_F(EntryTest, JudgeRowOfUnknownSideCountsForRed) {
    ScoringArray rows(3);
    rows[1][colRowState] = 1;
    rows[1][colPlayer] = 0;
    rows[1][colAwarded] = 3;
    rows[1][colRound] = 1;
    score.SetScoringArray(rows);
    EXPECT_EQ(score.RedScore(), 3);
    EXPECT_EQ(score.BlueScore(), 0);
}

// A lone press with no second judge within the window never becomes a confirmed point.
TEST_F(EntryTest, UnconfirmedPressesCountNothing) {
    Start();
    Press('b', 10'000);
    EXPECT_EQ(score.BlueScore(), 0);
    EXPECT_EQ(score.BlueDisplayScore(), 0);
}

// Best of 3 keeps the match total at 3 but displays round 2 only: 1, and after two half penalties,
// 1 - 1 = 0.
TEST_F(EntryTest, BestOf3ShowsTheCurrentRound) {
    score.SetBestOf3(true);
    Entry(1, AddPoints, 2);
    score.SetCurrentRound(2);
    Entry(1, AddPoints, 1);
    EXPECT_EQ(score.BlueScore(), 3);
    EXPECT_EQ(score.CurrentRoundScoreBlue(), 1);
    EXPECT_EQ(score.BlueDisplayScore(), 1);

    Entry(1, HalfPenalty);
    Entry(1, HalfPenalty);
    EXPECT_EQ(score.CurrentRoundPenaltyBlue(), -1);
    EXPECT_EQ(score.BlueDisplayScore(), 0);
}

// Two 0.5 bonuses in different rounds make a whole total of 1, but each round's 0.5 rounds down to
// 0 on display.
TEST_F(EntryTest, BestOf3HalfBonusesDoNotAddUpAcrossRounds) {
    score.SetBestOf3(true);
    score.SetPenaltyMethod("ADD");
    Entry(2, HalfPenalty);
    score.SetCurrentRound(2);
    Entry(2, HalfPenalty);
    EXPECT_EQ(score.BlueScore(), 1);
    EXPECT_EQ(score.BlueDisplayScore(), 0);
    EXPECT_EQ(score.RedDisplayScore(), 0);
}

// Blue has 3 and Red 1 from round 1; then Red takes 1.5 in penalties and Blue 1. Under ADD Blue
// gets 4.5, shown as 4, and Red 2; with the option set in round 3, beyond the fixture's 2 rounds,
// the bonuses drop out, giving 3 and 1. Under DEDUCT the display is 3 - 1 = 2 and 1 - 1 = 0.
TEST_F(EntryTest, OvertimeExcludeDeductions) {
    struct Case {
        const char* method;
        bool exclude;
        std::int16_t round;
        bool bestOf3;
        double blueShown, redShown;
    };
    // Blue 3 points, Red 1 point; Red with 1.5 penalty points, Blue with 1.
    const Case cases[] = {
        {"ADD", true, 3, false, 3, 1},     // bonuses taken back out in overtime
        {"ADD", false, 3, false, 4, 2},    // box not ticked: plain scores (bonuses included)
        {"ADD", true, 2, false, 4, 2},     // regulation: no effect
        {"DEDUCT", true, 3, false, 2, 0},  // DEDUCT: whole-point deductions stand
        {"ADD", true, 3, true, 3, 1},      // replaces the round values in best of 3 too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " round " + std::to_string(c.round));
        score.ResetScoringArrays();
        score.SetPenaltyMethod(c.method);
        score.SetOTExcludeDeductions(c.exclude);
        score.SetBestOf3(c.bestOf3);
        score.SetCurrentRound(1);
        Entry(1, AddPoints, 3);
        Entry(2, AddPoints, 1);
        // The round changes after the points, so only the penalties fall in the case's round.
        score.SetCurrentRound(c.round);
        Entry(2, FullPenalty);
        Entry(2, HalfPenalty);
        Entry(1, FullPenalty);
        EXPECT_EQ(score.BlueDisplayScore(), c.blueShown);
        EXPECT_EQ(score.RedDisplayScore(), c.redShown);
    }
}

// Counting stops at the first empty row, so the copy in row 3 is skipped and Blue has 2, not 4.
TEST_F(EntryTest, RowsAfterAnEmptyRowAreNotCounted) {
    ScoringArray rows(4);
    rows[1][colRowState] = 2;
    rows[1][colPlayer] = 1;
    rows[1][colAwarded] = 2;
    rows[3] = rows[1];
    score.SetScoringArray(rows);
    EXPECT_EQ(score.BlueScore(), 2);
}

}  // namespace
