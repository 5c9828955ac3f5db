// The score object's lifecycle, properties and the copies of the scoring table.
#include "EngineFixture.h"

#include "platform/RuntimeError.h"

namespace {

using ScoreTest = EngineTest;

// Fills only the state, type, side, points, awarded and round columns; every other column stays
// zero, so these rows carry no judge votes and no press time. Awarded is set equal to points, so
// when the table is recalculated each row counts for its full points, e.g. MakeRow(2, AddPoints,
// 2, 3, 1) adds 3 to Red in round 1.
ScoringRow MakeRow(double state, double type, double side, double points, double round) {
    ScoringRow r{};
    r[colRowState] = state;
    r[colPointType] = type;
    r[colPlayer] = side;
    r[colPoints] = points;
    r[colAwarded] = points;
    r[colRound] = round;
    return r;
}

// Builds its own tick source, yield and score object, so none of the fixture's configuration
// applies. An empty history copy still holds two rows: row 0 and the all-zero row that ends the
// copy.
TEST_F(ScoreTest, NewObjectIsAllZero) {
    platform::FakeTickSource t;
    platform::ScriptedYield y;
    clsOSScore fresh{t, y};
    EXPECT_FALSE(fresh.Running());
    EXPECT_FALSE(fresh.Initialized());
    EXPECT_FALSE(fresh.Processing());
    EXPECT_EQ(fresh.Winner(), 0);
    EXPECT_EQ(fresh.WinningRule(), "");
    EXPECT_EQ(fresh.PenaltyMethod(), "");
    EXPECT_EQ(fresh.ScoringRowsUsed(), 0);
    EXPECT_EQ(fresh.InputLogRowsUsed(), 0);
    ScoringArray out;
    fresh.GetCurrentHistoryArray(out);
    ASSERT_EQ(out.size(), 2u);  // row 0 and the terminating empty row
    EXPECT_EQ(out[1][colRowState], 0);
}

// StartScore and StopScore return true whether or not they act. An uninitialized score refuses to
// start and only Running() shows it. A second start or a second stop is accepted and changes
// nothing.
TEST_F(ScoreTest, StartNeedsInitializedAndIsIdempotent) {
    score.SetInitialized(false);
    EXPECT_TRUE(score.StartScore());
    EXPECT_FALSE(score.Running());
    score.SetInitialized(true);
    EXPECT_TRUE(score.StartScore());
    EXPECT_TRUE(score.Running());
    EXPECT_TRUE(score.StartScore());
    EXPECT_TRUE(score.Running());
    EXPECT_TRUE(score.StopScore());
    EXPECT_FALSE(score.Running());
    EXPECT_TRUE(score.StopScore());
}

// The 2-point entry alone leaves Winner at 0. Once the match is over, StopScore on an already
// stopped score still evaluates the rules: with high score allowed, Blue (side 1) is declared the
// winner by "Superiority".
TEST_F(ScoreTest, StopRunsTheWinnerRulesAlsoWhenAlreadyStopped) {
    score.SetAllowHighScore(true);
    Entry(1, AddPoints, 2);
    EXPECT_EQ(score.Winner(), 0);
    score.SetMatchOver(true);
    ASSERT_FALSE(score.Running());
    EXPECT_TRUE(score.StopScore());
    EXPECT_EQ(score.Winner(), 1);
    EXPECT_EQ(score.WinningRule(), "Superiority");
}

// While running, both resets return true but leave everything in place: the declared winner,
// Blue's 2 points, the confirmed row and both logged presses.
TEST_F(ScoreTest, ResetRefusedWhileRunning) {
    Start();
    Confirmed('b', 'h');
    score.SetWinner(2);
    EXPECT_TRUE(score.ResetScore());
    EXPECT_EQ(score.Winner(), 2);
    EXPECT_EQ(score.BlueScore(), 2);
    EXPECT_EQ(score.ScoringRowsUsed(), 1);
    EXPECT_EQ(score.InputLogRowsUsed(), 2);
    EXPECT_TRUE(score.ResetScoringArrays());
    EXPECT_EQ(score.ScoringRowsUsed(), 1);
}

// Each value set here differs from a fresh object, so every expectation below shows whether
// ResetScore clears that value or keeps it. The 55,000 ms press time survives as
// LastInputMilliseconds, and the penalty method survives as "DEDUCT", the value the fixture sets.
TEST_F(ScoreTest, ResetClearsAllButTheKeptValues) {
    score.SetAllowTechnicalPoint(true);
    score.SetAllowBoundaryScoring(true);
    score.SetRoundOver(true);
    score.SetWooSiGirokActive(true);
    score.SetPunchValue("1");
    score.SetBodyKickValue("2");
    score.SetHeadKickValue("3");
    score.SetOTExcludeDeductions(true);
    Start();
    Press('b', 55'000);
    score.StopScore();
    score.SetBestOf3(true);
    score.SetWinningRule("K.O");
    score.SetWinner(1);
    score.SetCurrentRoundWinner(2);
    score.SetRoundTwoWinRule("Punches");
    score.SetAllowHighScore(true);

    ASSERT_TRUE(score.ResetScore());
    EXPECT_FALSE(score.Initialized());
    EXPECT_FALSE(score.BestOf3());
    EXPECT_FALSE(score.AllowHighScore());
    EXPECT_EQ(score.Winner(), 0);
    EXPECT_EQ(score.WinningRule(), "");
    EXPECT_EQ(score.CurrentRoundWinner(), 0);
    EXPECT_EQ(score.RoundTwoWinRule(), "");
    EXPECT_EQ(score.CurrentRound(), 0);
    EXPECT_EQ(score.NumberOfJudges(), 0);
    EXPECT_EQ(score.SecondsToConfirm(), 0);
    EXPECT_EQ(score.ScoringRowsUsed(), 0);
    EXPECT_EQ(score.InputLogRowsUsed(), 0);
    // Kept
    EXPECT_TRUE(score.RoundOver());
    EXPECT_EQ(score.PenaltyMethod(), "DEDUCT");
    EXPECT_TRUE(score.WooSiGirokActive());
    EXPECT_TRUE(score.AllowBoundaryScoring());
    EXPECT_TRUE(score.AllowTechnicalPoint());
    EXPECT_EQ(score.PunchValue(), 1);
    EXPECT_EQ(score.BodyKickValue(), 2);
    EXPECT_EQ(score.HeadKickValue(), 3);
    EXPECT_EQ(score.LastInputMilliseconds(), 55'000);
    EXPECT_TRUE(score.OTExcludeDeductions());
}

TEST_F(ScoreTest, ResetScoringArraysClearsTheTablesOnly) {
    score.SetBestOf3(true);
    Entry(1, AddPoints, 3);
    Entry(2, HalfPenalty);
    ASSERT_TRUE(score.ResetScoringArrays());
    EXPECT_EQ(score.ScoringRowsUsed(), 0);
    EXPECT_EQ(score.InputLogRowsUsed(), 0);
    // The totals stand until the next recalculation.
    EXPECT_EQ(score.BlueScore(), 3);
    EXPECT_EQ(score.BlueDisplayScore(), 3);
    EXPECT_EQ(score.RedPenalty(), -0.5);
    EXPECT_TRUE(score.BestOf3());
    Entry(1, AddBonus);
    EXPECT_EQ(score.BlueScore(), 1);
    EXPECT_EQ(score.RedPenalty(), 0);
}

// Text is parsed as a number and rounded half to even: "2.5" becomes 2 and "3.5" becomes 4, and
// surrounding spaces are accepted. Text that is not a number, empty text, and 40000 (above the
// 16-bit limit of 32,767) throw. A throw leaves the stored value unchanged, so PunchValue is still
// -1 afterwards.
TEST_F(ScoreTest, TechniqueValuesAreWholeNumbers) {
    struct Case {
        const char* text;
        std::int16_t stored;
    };
    const Case cases[] = {{"2.5", 2}, {"3.5", 4}, {" 3 ", 3}, {"-1", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        score.SetPunchValue(c.text);
        EXPECT_EQ(score.PunchValue(), c.stored);
    }
    EXPECT_THROW(score.SetHeadKickValue("abc"), platform::RuntimeError);
    EXPECT_THROW(score.SetBodyKickValue(""), platform::RuntimeError);
    EXPECT_THROW(score.SetBodyKickValue("40000"), platform::RuntimeError);
    EXPECT_EQ(score.PunchValue(), -1);
}

// Milliseconds() is not cached: each call reads the tick source again, so advancing 7 ms shows
// straight away.
TEST_F(ScoreTest, MillisecondsReadsTheClockEachTime) {
    ticks.Set(5'000);
    EXPECT_EQ(score.Milliseconds(), 5'000);
    ticks.Advance(7);
    EXPECT_EQ(score.Milliseconds(), 5'007);
}

// GetScoringArray copies only the judge-press events and skips the console entry, so the Red press
// at 20,000 ms lands at index 2. The caller's 500 stale rows are discarded rather than overwritten
// in place. GetCurrentHistoryArray copies all three rows, so it has size 5: row 0, rows 1 to 3,
// and the all-zero row that ends it.
TEST_F(ScoreTest, CopiesOfTheTable) {
    Start();
    Press('b', 10'000);        // judge event
    Entry(2, AddPoints, 3);    // console entry
    Press('k', 20'000);        // judge event
    ASSERT_EQ(score.ScoringRowsUsed(), 3);

    ScoringArray judges(500, MakeRow(9, 9, 9, 9, 9));  // a caller's table with stale rows
    score.GetScoringArray(judges);
    ASSERT_EQ(judges.size(), 4u);  // row 0, two judge events, terminator
    EXPECT_EQ(judges[1][colPlayer], 1);
    EXPECT_EQ(judges[2][colPlayer], 2);
    EXPECT_EQ(judges[2][colFirstPressMs], 20'000);
    EXPECT_EQ(judges[3][colRowState], 0);
    EXPECT_EQ(judges[0], ScoringRow{});

    ScoringArray history;
    score.GetCurrentHistoryArray(history);
    ASSERT_EQ(history.size(), 5u);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(history[r], Row(r));
    EXPECT_EQ(history[2][colRowState], 2);
    EXPECT_EQ(history[4][colRowState], 0);
}

// Rows are taken from index 1 up to the first row with state 0, so the Red 4 at index 4 is never
// read. Recalculation uses the awarded column: Red gets 3 and Blue gets 1, the awarded value of
// the open JudgePoints row. An array of zero rows, and even an array with no row 0, both give 0
// rows used.
TEST_F(ScoreTest, SetScoringArrayReplacesAndRecalculates) {
    Start();
    Confirmed('b', 'h');
    ScoringArray rows{ScoringRow{}, MakeRow(2, AddPoints, 2, 3, 1), MakeRow(1, JudgePoints, 1, 1, 1),
                      ScoringRow{}, MakeRow(2, AddPoints, 2, 4, 1)};
    rows[2][colAwarded] = 1;
    score.SetScoringArray(rows);
    EXPECT_EQ(score.ScoringRowsUsed(), 2);  // stops at the first empty row
    EXPECT_EQ(score.RedScore(), 3);
    EXPECT_EQ(score.BlueScore(), 1);
    EXPECT_EQ(score.InputLogRowsUsed(), 2);  // the log is not touched

    ScoringArray empty(3);
    score.SetScoringArray(empty);
    EXPECT_EQ(score.ScoringRowsUsed(), 0);
    EXPECT_EQ(score.RedScore(), 0);
    EXPECT_EQ(score.BlueDisplayScore(), 0);

    score.SetScoringArray(ScoringArray{});  // no rows at all
    EXPECT_EQ(score.ScoringRowsUsed(), 0);
}

// Every row, including row 0, is a Blue bonus of 1, yet Blue totals exactly ScoringTableMaxRows.
// This shows row 0 is skipped and the four rows past capacity are dropped. A later entry still
// reports success even though it has no row to go to.
TEST_F(ScoreTest, SetScoringArrayTakesAtMostTheTableCapacity) {
    ScoringArray rows(ScoringTableMaxRows + 5, MakeRow(2, AddBonus, 1, 1, 1));
    score.SetScoringArray(rows);
    EXPECT_EQ(score.ScoringRowsUsed(), ScoringTableMaxRows);
    EXPECT_EQ(score.BlueScore(), ScoringTableMaxRows - 0);
    EXPECT_TRUE(Entry(1, AddBonus));  // no free row: quietly not written
    EXPECT_EQ(score.ScoringRowsUsed(), ScoringTableMaxRows);
}

// Keeps the rows whose round is at most 2: rows 1 to 3, giving Blue 1+2=3 and Red 3. The copy
// returned holds row 0, those three rows and the all-zero row that ends it. The next entry is
// written to row 4.
TEST_F(ScoreTest, ResetRoundsBestOf3DropsLaterRounds) {
    ScoringArray rows{ScoringRow{},
                      MakeRow(2, AddPoints, 1, 1, 1),
                      MakeRow(2, AddPoints, 1, 2, 1),
                      MakeRow(2, AddPoints, 2, 3, 2),
                      MakeRow(2, AddPoints, 1, 1, 3),
                      MakeRow(2, AddPoints, 2, 1, 3)};
    score.SetScoringArray(rows);
    ScoringArray out;
    score.ResetScoringArrayRoundsBestof3(out, 2);
    EXPECT_EQ(score.ScoringRowsUsed(), 3);
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[3][colRound], 2);
    EXPECT_EQ(out[4][colRowState], 0);
    EXPECT_EQ(score.BlueScore(), 3);
    EXPECT_EQ(score.RedScore(), 3);
    Entry(1, AddBonus);
    EXPECT_EQ(Row(4)[colPointType], AddBonus);
}

// Removing the round-3 row shifts the later round-1 row from row 3 up to row 2. Blue totals 1+2=3,
// and the next entry goes to row 3.
TEST_F(ScoreTest, ResetRoundsBestOf3LeavesNoHoleBeforeLaterRows) {
    // A round-3 row before a round-1 row: dropping it must not hide the row after it.
    ScoringArray rows{ScoringRow{}, MakeRow(2, AddPoints, 1, 1, 1), MakeRow(2, AddPoints, 1, 5, 3),
                      MakeRow(2, AddPoints, 1, 2, 1)};
    score.SetScoringArray(rows);
    ScoringArray out;
    score.ResetScoringArrayRoundsBestof3(out, 1);
    ASSERT_EQ(score.ScoringRowsUsed(), 2);
    EXPECT_EQ(Row(2)[colPoints], 2);
    EXPECT_EQ(score.BlueScore(), 3);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[2][colPoints], 2);
    Entry(2, AddBonus);
    EXPECT_EQ(Row(3)[colPlayer], 2);
}

TEST_F(ScoreTest, InputLogDropsRowsWhenFull) {
    // Once the match is decided presses are only logged: a cheap way to fill the log.
    score.SetWinner(1);
    for (std::int32_t i = 0; i < InputLogMaxRows; ++i) Press('a', 1);
    ASSERT_EQ(score.InputLogRowsUsed(), InputLogMaxRows);
    Press('b', 2);
    EXPECT_EQ(score.InputLogRowsUsed(), InputLogMaxRows);
    EXPECT_EQ(Log(InputLogMaxRows)[logPoints], 1);
    Entry(2, HalfPenalty);  // the entry is still written to the table
    EXPECT_EQ(score.ScoringRowsUsed(), 1);
    score.ResetScoringArrays();
    EXPECT_EQ(score.InputLogRowsUsed(), 0);
    EXPECT_EQ(score.ScoringRowsUsed(), 0);
    Entry(1, AddBonus);
    EXPECT_EQ(score.InputLogRowsUsed(), 1);
}

}  // namespace

namespace {

// The entry made while Winner is 1 leaves the declared winner in place. After Winner is cleared,
// StartScore evaluates the rules: Red leads 4 to 0 with a spread of 3, so Red wins by "Point
// Spread". Because a winner is now declared, the score does not start running.
TEST_F(ScoreTest, StartRunsTheWinnerRules) {
    score.SetAllowPointSpread(true);
    score.SetPointSpread(3);
    score.SetWinner(1);  // as if decided; the console clears it to resume
    Entry(2, AddPoints, 4);
    EXPECT_EQ(score.Winner(), 1);
    score.SetWinner(0);
    EXPECT_TRUE(score.StartScore());
    EXPECT_EQ(score.Winner(), 2);
    EXPECT_EQ(score.WinningRule(), "Point Spread");
    EXPECT_FALSE(score.Running());
}

// The fixture's Row and Log accessors throw outside rows 1 to the number in use. The console entry
// put one row in each table, so Row(1) works, while Row(0), Row(2) and Log(2) throw.
TEST_F(ScoreTest, RowAccessOutsideTheRowsInUseFails) {
    Entry(1, AddBonus);
    EXPECT_NO_THROW(Row(1));
    EXPECT_THROW(Row(0), platform::RuntimeError);
    EXPECT_THROW(Row(2), platform::RuntimeError);
    EXPECT_THROW(Log(2), platform::RuntimeError);
}

}  // namespace
