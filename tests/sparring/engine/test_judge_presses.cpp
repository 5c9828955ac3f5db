// Judge presses: decoding, the input log, the confirmation window, technical votes and the
// boundary presses after the clock has stopped.
#include <limits>

#include "EngineFixture.h"

namespace {

using JudgePressTest = EngineTest;

// Technical presses count, a 2-point technique earns 1 bonus point, and scoring runs.
struct TechnicalPressTest : EngineTest {
    TechnicalPressTest() {
        score.SetAllowTechnicalPoint(true);
        score.SetTechPointsForTwo(1);
    }
    void SetUp() override { Start(); }
};

TEST_F(JudgePressTest, DecodesAllFortyCodes) {
    const char* codes[4] = {"abc1ydef2z", "ghi3Jjkl4L", "mno5[pqr6]", "stu7/vwx8\\"};
    score.SetJudgesToConfirm(1);  // every press confirms at once: one row per press
    Start();
    int expectedRows = 0;
    for (int judge = 1; judge <= 4; ++judge) {
        for (int k = 0; k < 10; ++k) {
            const char code = codes[judge - 1][k];
            SCOPED_TRACE(std::string(1, code));
            const double side = k < 5 ? 1 : 2;
            const bool technical = k % 5 == 4;
            const double points = technical ? 0 : k % 5 + 1;
            const double at = 100'000 + 10'000.0 * (judge * 10 + k);  // far apart: never joins
            ASSERT_TRUE(Press(code, at));
            const auto& log = Log(score.InputLogRowsUsed());
            EXPECT_EQ(log[logMilliseconds], at);
            EXPECT_EQ(log[logJudge], judge);
            EXPECT_EQ(log[logPlayer], side);
            EXPECT_EQ(log[logKind], technical ? 9 : 1);
            EXPECT_EQ(log[logPoints], points);
            EXPECT_EQ(log[logRound], 1);
            EXPECT_EQ(log[logClock], 123);
            // Technical presses are point presses worth 0 while technical points are off.
            ++expectedRows;
            ASSERT_EQ(score.ScoringRowsUsed(), expectedRows);
            const auto& row = Row(expectedRows);
            EXPECT_EQ(row[colRowState], 1);
            EXPECT_EQ(row[colPointType], 0);
            EXPECT_EQ(row[colJudge1 + judge - 1], 2);
            EXPECT_EQ(row[colPlayer], side);
            EXPECT_EQ(row[colPoints], points);
            EXPECT_EQ(row[colAwarded], points);
            EXPECT_EQ(row[colFirstPressMs], at);
        }
    }
    EXPECT_EQ(score.InputLogRowsUsed(), 40);
}

TEST_F(JudgePressTest, FilteredPressesAreNeitherLoggedNorScored) {
    score.SetNumberOfJudges(3);
    score.SetMaxOpportunityPoints(3);
    Start();
    struct Case {
        int code;
        const char* why;
    };
    const Case cases[] = {{'1', "judge 1 Blue 4 above the opportunity points"},
                          {'s', "judge 4 above the number of judges"},
                          {'/', "judge 4 technical"},
                          {'\\', "judge 4 Red technical"},
                          {'A', "not a judge code"},
                          {'Y', "codes are case-sensitive"},
                          {0, "nul"},
                          {-5, "negative"},
                          {1000, "beyond a character"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(score.JudgeScore(static_cast<std::int16_t>(c.code), 1, "1:00", 0));
    }
    EXPECT_EQ(score.InputLogRowsUsed(), 0);
    EXPECT_EQ(score.ScoringRowsUsed(), 0);
}

TEST_F(JudgePressTest, ClockTextMustBeANumber) {
    Start();
    EXPECT_FALSE(Press('a', 0, ""));
    EXPECT_FALSE(Press('a', 0, "1:2x"));
    EXPECT_EQ(score.InputLogRowsUsed(), 0);
    EXPECT_TRUE(Press('a', 0, "0:00"));
    EXPECT_EQ(Log(1)[logClock], 0);
    EXPECT_TRUE(Press('a', 0, "10:05"));
    EXPECT_EQ(Log(2)[logClock], 1005);
    EXPECT_EQ(Row(1)[colRemaining], 0);
}

TEST_F(JudgePressTest, ZeroPressTimeMeansNow) {
    Start();
    ticks.Set(123'456);
    Press('a', 0);
    EXPECT_EQ(Log(1)[logMilliseconds], 123'456);
    EXPECT_EQ(Row(1)[colFirstPressMs], 123'456);
    EXPECT_EQ(score.LastInputMilliseconds(), 123'456);
}

TEST_F(TechnicalPressTest, WorkedExampleOfConfirmationAndTechnicalBonus) {
    score.SetNumberOfJudges(3);

    Press('b', 10'000);  // judge 1 Blue 2 opens
    EXPECT_EQ(Row(1)[colJudge1], 2);
    EXPECT_EQ(Row(1)[colAwarded], 0);
    EXPECT_EQ(score.LastInputMilliseconds(), 10'000);
    EXPECT_EQ(score.BlueScore(), 0);

    Press('n', 10'800);  // judge 3 joins and confirms
    EXPECT_EQ(Row(1)[colJudge3], 1);
    EXPECT_EQ(Row(1)[colAwarded], 2);
    EXPECT_EQ(score.BlueScore(), 2);

    Press('y', 11'000);  // judge 1 technical: one vote, no bonus yet
    EXPECT_EQ(Row(1)[colTechJudge1], 1);
    EXPECT_EQ(Row(1)[colTech], 0);
    EXPECT_EQ(Row(1)[colAwarded], 2);

    Press('[', 11'200);  // judge 3 technical: bonus
    EXPECT_EQ(Row(1)[colTechJudge3], 1);
    EXPECT_EQ(Row(1)[colTech], 1);
    EXPECT_EQ(Row(1)[colAwarded], 3);
    EXPECT_EQ(score.BlueScore(), 3);

    Press('h', 11'600);  // judge 2, too late for row 1: opens row 2
    ASSERT_EQ(score.ScoringRowsUsed(), 2);
    EXPECT_EQ(Row(2)[colJudge2], 2);
    EXPECT_EQ(Row(2)[colAwarded], 0);
    EXPECT_EQ(score.LastInputMilliseconds(), 11'600);
    EXPECT_EQ(score.InputLogRowsUsed(), 5);
}

TEST_F(TechnicalPressTest, JoiningWindowIsStrictTechnicalWindowInclusive) {
    Press('b', 10'000);
    Press('h', 11'500);  // exactly the window: opens a new event
    ASSERT_EQ(score.ScoringRowsUsed(), 2);
    EXPECT_EQ(Row(1)[colJudge2], 0);

    Press('y', 11'500);  // exactly the window after row 1: still votes... on the newest Blue event of judge 1
    EXPECT_EQ(Row(1)[colTechJudge1], 1);

    Press('h', 11'499 + 2'000);  // a fresh pair: 1,499 ms later joins
    Press('b', 11'499 + 2'000 + 1'499);
    EXPECT_EQ(Row(3)[colJudge1], 1);
    EXPECT_GT(Row(3)[colAwarded], 0);
}

TEST_F(JudgePressTest, ConfirmationNeedsTheConfiguredNumberOfJudges) {
    struct Case {
        double toConfirm;
        const char* presses;  // Blue 2 of judges 1.. in order
        double awarded;
    };
    const Case cases[] = {{1, "b", 2}, {2, "b", 0}, {2, "bh", 2}, {3, "bh", 0}, {3, "bhn", 2}, {3, "bhnt", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.presses) + " to confirm " + std::to_string(c.toConfirm));
        score.ResetScoringArrays();
        score.SetJudgesToConfirm(c.toConfirm);
        Start();
        double t = 10'000;
        for (const char* p = c.presses; *p; ++p) Press(*p, t += 100);
        ASSERT_EQ(score.ScoringRowsUsed(), 1);
        EXPECT_EQ(Row(1)[colAwarded], c.awarded);
        score.StopScore();
    }
}

TEST_F(JudgePressTest, SameJudgeNeverJoinsOwnEventAndValueMustMatch) {
    Start();
    Press('b', 10'000);
    Press('b', 10'100);  // judge 1 again: a second unconfirmed event
    EXPECT_EQ(score.ScoringRowsUsed(), 2);
    EXPECT_EQ(Row(1)[colAwarded] + Row(2)[colAwarded], 0);

    Press('i', 10'200);  // judge 2 Blue 3: no match with Blue 2
    EXPECT_EQ(score.ScoringRowsUsed(), 3);
    Press('k', 10'300);  // judge 2 Red 2: other side
    EXPECT_EQ(score.ScoringRowsUsed(), 4);

    Press('h', 10'400);  // judge 2 Blue 2 joins the oldest open event
    EXPECT_EQ(Row(1)[colJudge2], 1);
    EXPECT_EQ(Row(1)[colAwarded], 2);
    EXPECT_EQ(Row(2)[colJudge2], 0);

    Press('n', 10'500);  // judge 3 adds to the confirmed oldest event
    EXPECT_EQ(Row(1)[colJudge3], 1);
    EXPECT_EQ(Row(1)[colAwarded], 2);
}

TEST_F(TechnicalPressTest, TechnicalVotes) {
    score.SetTechPointsForThree(1);
    score.SetTechPointsForOne(0);
    Press('c', 10'000);  // judge 1 Blue 3
    Press('i', 10'100);  // judge 2 joins: confirmed
    Press('z', 10'200);  // judge 1 Red technical: no Red event of judge 1
    Press('[', 10'200);  // judge 3 technical: no vote on the event
    EXPECT_EQ(Row(1)[colTechJudge1] + Row(1)[colTechJudge3], 0);
    EXPECT_EQ(score.InputLogRowsUsed(), 4);  // logged all the same

    Press('y', 10'300);
    Press('y', 10'350);  // same judge again: no change
    EXPECT_EQ(Row(1)[colTechJudge1], 1);
    EXPECT_EQ(Row(1)[colAwarded], 3);
    Press('J', 10'400);
    EXPECT_EQ(Row(1)[colTech], 1);
    EXPECT_EQ(Row(1)[colAwarded], 4);
    Press('o', 10'450);  // judge 3 joins the points, then votes technical: bonus stays 1
    Press('[', 10'500);
    EXPECT_EQ(Row(1)[colTechJudge3], 1);
    EXPECT_EQ(Row(1)[colTech], 1);
    EXPECT_EQ(Row(1)[colAwarded], 4);

    // A bonus below 1 never reaches the award.
    Press('a', 20'000);
    Press('g', 20'100);
    Press('y', 20'200);
    Press('J', 20'300);
    EXPECT_EQ(Row(2)[colTech], 0);
    EXPECT_EQ(Row(2)[colAwarded], 1);
}

TEST_F(TechnicalPressTest, TechnicalVoteBeforeConfirmationCountsLater) {
    Press('b', 10'000);
    Press('y', 10'100);  // recorded, event not confirmed
    EXPECT_EQ(Row(1)[colTechJudge1], 1);
    EXPECT_EQ(Row(1)[colAwarded], 0);
    Press('h', 10'200);  // confirms: awarded counts points and the (still 0) bonus
    EXPECT_EQ(Row(1)[colAwarded], 2);
    Press('J', 10'300);  // second technical vote reaches the bonus
    EXPECT_EQ(Row(1)[colAwarded], 3);
}

TEST_F(TechnicalPressTest, ConsoleEntryEndsTheTechnicalSearch) {
    Press('b', 10'000);
    Press('h', 10'100);
    Entry(2, AddBonus);
    Press('y', 10'200);
    EXPECT_EQ(Row(1)[colTechJudge1], 0);
}

TEST_F(JudgePressTest, TechnicalCodesWithTechnicalPointsOffAreZeroPointPresses) {
    Start();
    Press('y', 10'000);
    Press('J', 10'100);
    ASSERT_EQ(score.ScoringRowsUsed(), 1);
    EXPECT_EQ(Row(1)[colPoints], 0);
    EXPECT_EQ(Row(1)[colJudge2], 1);
    EXPECT_EQ(Row(1)[colAwarded], 0);
    EXPECT_EQ(score.BlueScore(), 0);
}

TEST_F(JudgePressTest, BoundaryPressesJoinButNeverOpen) {
    score.SetAllowBoundaryScoring(true);
    Start();
    ticks.Set(10'000);
    Press('b', 10'000);
    score.StopScore();  // waits out the window; the clock moves past it
    ASSERT_FALSE(score.Running());

    // A press stamped within the window of the first press still joins and confirms.
    Press('h', 11'000);
    EXPECT_EQ(Row(1)[colAwarded], 2);
    EXPECT_EQ(score.BlueScore(), 2);
    // One that matches nothing opens nothing.
    Press('k', 11'100);
    EXPECT_EQ(score.ScoringRowsUsed(), 1);

    score.SetAllowBoundaryScoring(false);
    Press('n', 11'200);
    EXPECT_EQ(Row(1)[colJudge3], 0);
    EXPECT_EQ(score.InputLogRowsUsed(), 4);
}

TEST_F(JudgePressTest, StoppedScoringWithoutBoundaryChangesNothing) {
    Press('b', 10'000);
    EXPECT_EQ(score.ScoringRowsUsed(), 0);
    EXPECT_EQ(score.InputLogRowsUsed(), 1);
}

TEST_F(JudgePressTest, DecidedMatchOnlyLogsPresses) {
    Start();
    score.SetWinner(1);
    EXPECT_FALSE(Press('b', 10'000));
    EXPECT_EQ(score.InputLogRowsUsed(), 1);
    EXPECT_EQ(score.ScoringRowsUsed(), 0);
}

TEST_F(JudgePressTest, PressesJoinAcrossThe32BitTickWrap) {
    Start();
    const double wrap = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    Press('b', wrap - 500);
    Press('h', wrap + 500);  // one second later on the monotonic count
    EXPECT_EQ(Row(1)[colAwarded], 2);
    EXPECT_EQ(score.LastInputMilliseconds(), wrap - 500);
}

TEST_F(JudgePressTest, FullTableOpensNothingButStillJoins) {
    // Fill the table to its 100,000 rows: one open event at the end.
    ScoringArray rows(ScoringTableMaxRows + 1);
    for (std::int32_t i = 1; i <= ScoringTableMaxRows; ++i) {
        rows[i][colRowState] = 2;
        rows[i][colPointType] = AddBonus;
        rows[i][colPlayer] = 2;
        rows[i][colRound] = 9;
    }
    auto& open = rows[ScoringTableMaxRows];
    open = ScoringRow{};
    open[colRowState] = 1;
    open[colFirstPressMs] = 10'000;
    open[colJudge1] = 2;
    open[colPlayer] = 1;
    open[colPoints] = 2;
    open[colRound] = 1;
    score.SetScoringArray(rows);
    score.SetAllowTechnicalPoint(true);
    Start();
    ASSERT_EQ(score.ScoringRowsUsed(), ScoringTableMaxRows);

    Press('a', 10'100);  // nothing to join and no free row
    EXPECT_EQ(score.ScoringRowsUsed(), ScoringTableMaxRows);
    Press('y', 10'150);  // a full table gives technical presses no event
    EXPECT_EQ(Row(ScoringTableMaxRows)[colTechJudge1], 0);
    Press('h', 10'200);  // joins the open event
    EXPECT_EQ(Row(ScoringTableMaxRows)[colAwarded], 2);
    EXPECT_EQ(score.BlueScore(), 2);
}

}  // namespace
