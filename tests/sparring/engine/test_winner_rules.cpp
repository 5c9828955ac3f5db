// The winner rules: spread, ceiling, deductions, superiority and ties, best of 3 with its tie
// breaks, and the wait for late presses at the end of a round or match.
#include <limits>

#include "EngineFixture.h"
#include "platform/RuntimeError.h"

namespace {

// Fixture for the winner rules: penalties are set not to change display scores, and the helpers
// below build scoring rows and load them into `score` in one call.
struct WinnerTest : EngineTest {
    WinnerTest() { score.SetPenaltyMethod("NONE"); }  // penalties change no display score here

    // Builds one scoring row; the awarded value is points plus tech, so Make(AddPoints, 1, 3, 1,
    // 1) gives a Blue row of 3 points with 1 tech and 4 awarded. The row state is set from whether
    // `type` is zero.
    static ScoringRow Make(double type, double side, double points, double round, double tech = 0) {
        ScoringRow r{};
        r[colRowState] = type == 0 ? 1 : 2;
        r[colPointType] = type;
        r[colPlayer] = side;
        r[colPoints] = points;
        r[colTech] = tech;
        r[colAwarded] = points + tech;
        r[colRound] = round;
        return r;
    }

    // Loads scores and penalties of the current round in one step, so the rules run once on the
    // finished totals.
    void Load(double blue, double red, double bluePenalty = 0, double redPenalty = 0) {
        // The array opens with one default row and closes with an empty one; in
        // FailureInTheRulesReachesOnlyTheCopyFunctions four such rows give ScoringRowsUsed() of 2,
        // so these framing rows are not counted.
        ScoringArray rows(1);
        // Rows take the current round, since the tie breaks pass over rows of other rounds (see
        // "other rounds ignored").
        const double round = score.CurrentRound();
        // A zero value adds no row, so Load(0, 0, -2, 0) loads a single Blue penalty and nothing
        // else.
        if (blue != 0) rows.push_back(Make(AddPoints, 1, blue, round));
        if (red != 0) rows.push_back(Make(AddPoints, 2, red, round));
        // Penalties go in as HalfPenalty rows carrying the caller's value as given; the cases pass
        // negative values such as -4 or -3.5.
        if (bluePenalty != 0) rows.push_back(Make(HalfPenalty, 1, bluePenalty, round));
        if (redPenalty != 0) rows.push_back(Make(HalfPenalty, 2, redPenalty, round));
        rows.push_back(ScoringRow{});
        score.SetScoringArray(rows);
    }
    // Like Load, but the caller's rows keep their own types, values and rounds.
    void LoadRows(std::initializer_list<ScoringRow> list) {
        ScoringArray rows(1);
        rows.insert(rows.end(), list.begin(), list.end());
        rows.push_back(ScoringRow{});
        score.SetScoringArray(rows);
    }
};

// Each case sets every rule from scratch and checks which rule, if any, decides: spread is tested
// before ceiling, ceiling before deductions, and Blue's deductions before Red's.
TEST_F(WinnerTest, MatchRules) {
    struct Case {
        const char* name;
        double spread;
        std::int16_t firstSpreadRound;
        double ceiling;
        std::int16_t firstCeilingRound;
        double maxDeductions;
        std::int16_t round;
        bool roundOver;
        double blue, red, bluePenalty, redPenalty;
        double winner;
        const char* rule;
    };
    // Reading a case: "lead equal to spread" has spread 5 and Blue 10 to 5, a lead of 5, so Blue
    // wins; at 9 to 5 the lead of 4 decides nothing. With firstSpreadRound 2, round 1 only counts
    // once roundOver is true; with firstSpreadRound 3 it does not.
    const Case cases[] = {
        {"lead equal to spread", 5, 1, 0, 0, 0, 1, false, 10, 5, 0, 0, 1, "Point Spread"},
        {"lead below spread", 5, 1, 0, 0, 0, 1, false, 9, 5, 0, 0, 0, ""},
        {"Red lead", 5, 1, 0, 0, 0, 1, false, 2, 7, 0, 0, 2, "Point Spread"},
        {"spread before its round", 5, 2, 0, 0, 0, 1, false, 15, 5, 0, 0, 0, ""},
        {"spread at end of round before", 5, 2, 0, 0, 0, 1, true, 15, 5, 0, 0, 1, "Point Spread"},
        {"spread two rounds early", 5, 3, 0, 0, 0, 1, true, 15, 5, 0, 0, 0, ""},
        {"ceiling level", 0, 0, 12, 1, 0, 1, false, 12, 12, 0, 0, 0, ""},
        {"ceiling reached", 0, 0, 12, 1, 0, 1, false, 12, 11, 0, 0, 1, "Point Ceiling"},
        {"ceiling Red", 0, 0, 12, 1, 0, 1, false, 3, 13, 0, 0, 2, "Point Ceiling"},
        {"ceiling not reached", 0, 0, 12, 1, 0, 1, false, 11, 3, 0, 0, 0, ""},
        {"ceiling before its round", 0, 0, 12, 2, 0, 1, false, 12, 3, 0, 0, 0, ""},
        {"ceiling at end of round before", 0, 0, 12, 2, 0, 1, true, 12, 3, 0, 0, 1, "Point Ceiling"},
        {"deductions reached", 0, 0, 0, 0, 4, 1, false, 5, 0, -4, 0, 2, "Penalty Deductions"},
        {"deductions not reached", 0, 0, 0, 0, 4, 1, false, 5, 0, -3.5, 0, 0, ""},
        {"Red deductions", 0, 0, 0, 0, 4, 1, false, 5, 0, 0, -4.5, 1, "Penalty Deductions"},
        {"both reach: Blue tested first", 0, 0, 0, 0, 4, 1, false, 0, 0, -4, -4, 2, "Penalty Deductions"},
        {"no deduction limit", 0, 0, 0, 0, 0, 1, false, 0, 0, -9, 0, 0, ""},
        {"spread before ceiling", 3, 1, 5, 1, 0, 1, false, 6, 3, 0, 0, 1, "Point Spread"},
        {"ceiling before deductions", 0, 0, 5, 1, 1, 1, false, 6, 3, -1, 0, 1, "Point Ceiling"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The penalty method is set again after the reset, and each rule value is set per case, so
        // no case leans on the one before.
        score.ResetScore();
        score.SetPenaltyMethod("NONE");
        // The allow flags follow whether the limit is above zero.
        score.SetAllowPointSpread(c.spread > 0);
        score.SetPointSpread(c.spread);
        score.SetFirstPointSpreadRound(c.firstSpreadRound);
        score.SetAllowCeiling(c.ceiling > 0);
        score.SetCeiling(c.ceiling);
        score.SetFirstPointCeilingRound(c.firstCeilingRound);
        // Deductions stay allowed in every case, so a limit of 0 must itself mean no limit: "no
        // deduction limit" reaches -9 without a winner.
        score.SetAllowMaxDeductions(true);
        score.SetMaxDeductions(c.maxDeductions);
        score.SetMaxRounds(3);
        score.SetCurrentRound(c.round);
        score.SetRoundOver(c.roundOver);
        score.SetInitialized(true);
        // Start comes before Load so the rules run on the loaded totals while scoring runs.
        Start();
        Load(c.blue, c.red, c.bluePenalty, c.redPenalty);
        EXPECT_EQ(score.Winner(), c.winner);
        EXPECT_EQ(score.WinningRule(), c.rule);
        EXPECT_EQ(score.Running(), c.winner == 0);  // a decision stops scoring
        // Stops scoring so the next case begins from a stopped object.
        score.StopScore();
    }
}

// Red's 3 to 0 at spread 3 decides; Blue's later 8 points are still totalled but change neither
// the winner nor the rule.
TEST_F(WinnerTest, DecidedWinnerFreezesTheRules) {
    score.SetAllowPointSpread(true);
    score.SetPointSpread(3);
    Start();
    Load(0, 3);
    ASSERT_EQ(score.Winner(), 2);
    Entry(1, AddPoints, 4);
    Entry(1, AddPoints, 4);
    EXPECT_EQ(score.Winner(), 2);
    EXPECT_EQ(score.WinningRule(), "Point Spread");
    EXPECT_EQ(score.BlueScore(), 8);
}

// With high score allowed, a level 5 to 5 at match end gives a tie.
TEST_F(WinnerTest, SuperiorityAndTieAtMatchEnd) {
    score.SetAllowHighScore(true);
    Load(5, 5);
    score.SetMatchOver(true);
    score.StopScore();
    EXPECT_EQ(score.Winner(), WinnerTie);
    EXPECT_EQ(score.WinningRule(), "Tie");

    // Superiority period: the official clears the tie; a level score no longer ties.
    score.SetWinner(0);
    score.SetWinningRule("");
    // Once the official clears the tie and the superiority period is on, stopping at 0 to 0 leaves
    // no winner, and Red's single point then decides.
    score.SetWooSiGirokActive(true);
    Start();
    score.StopScore();
    EXPECT_EQ(score.Winner(), 0);
    Entry(2, AddPoints, 1);
    EXPECT_EQ(score.Winner(), 2);
    EXPECT_EQ(score.WinningRule(), "Superiority");
}

// High score is off, so a 7 to 5 lead at match end picks no winner.
TEST_F(WinnerTest, NoSuperiorityWithoutHighScore) {
    score.SetMatchOver(true);
    Load(7, 5);
    score.StopScore();
    EXPECT_EQ(score.Winner(), 0);
}

// One judge's press at tick 50000 leaves Blue's point open when the match ends; with boundary
// scoring StopScore keeps waiting, and a second press inside the wait completes it, so Blue 2
// beats Red 1.
TEST_F(WinnerTest, BoundaryWaitLetsLatePressesCount) {
    score.SetAllowHighScore(true);
    score.SetAllowBoundaryScoring(true);
    Start();
    ticks.Set(50'000);
    Entry(2, AddPoints, 1);
    Press('b', 50'000);  // Blue 2, unconfirmed as time runs out
    score.SetMatchOver(true);
    int passes = 0;
    // Each waiting pass calls this step, which moves the clock 100 ticks.
    yield.Step = [&] {
        ++passes;
        ticks.Advance(100);
        if (passes == 3) Press('h', 50'300);  // the second judge's press arrives during the wait
    };
    score.StopScore();
    // The press was at 50000, so the wait ends no earlier than tick 51500.
    EXPECT_GE(passes, 14);  // waited until 1.5 s after the event
    EXPECT_GE(ticks.Ticks(), 51'500);
    EXPECT_EQ(score.Winner(), 1);
    EXPECT_EQ(score.WinningRule(), "Superiority");
}

// Boundary scoring is off, so StopScore makes no waiting pass; the open press never becomes a
// point and 0 to 0 ends level.
TEST_F(WinnerTest, NoWaitWithoutBoundaryScoringOrAfterTheDeadline) {
    score.SetAllowHighScore(true);
    Start();
    Press('b', 100'000);
    score.SetMatchOver(true);
    yield.Passes = 0;
    score.StopScore();
    EXPECT_EQ(yield.Passes, 0);
    EXPECT_EQ(score.Winner(), WinnerTie);
}

// In each case Red's 3 points would decide if the rules ran after the wait; the step lets the
// official's decision in first, and the checks show it stands.
TEST_F(WinnerTest, DecisionsRecordedDuringTheWaitStand) {
    // Red leads 3 to 0 and a Blue press is still open when time runs out; while the rules wait
    // for late presses the official records a decision, which the rules must not overwrite.
    struct Case {
        const char* name;
        bool bestOf3;
        bool roundDecision;  // the official decides the round (else the match)
        const char* rule;
    };
    const Case cases[] = {
        {"match decision", false, false, "K.O"},
        {"best-of-3 round decision", true, true, "Woo-Si-Girok"},
        {"match decision in best of 3", true, false, "Red D.Q"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reconfigures a typical match before adding its own settings.
        ConfigureTypicalMatch(score, 3);
        score.SetPenaltyMethod("NONE");
        score.SetInitialized(true);
        score.SetBestOf3(c.bestOf3);
        score.SetAllowHighScore(true);
        score.SetAllowBoundaryScoring(true);
        score.SetRoundOver(false);  // kept by the reset
        if (c.bestOf3 && !c.roundDecision) {  // Red took round 1: a Red round 2 would end the match
            score.SetRoundOneWinner(2);
            score.SetCurrentRound(2);
        }
        Start();
        Entry(2, AddPoints, 3);
        // The press is stamped with the current tick so it is still open and the wait runs.
        Press('b', static_cast<double>(ticks.Ticks()));
        if (c.bestOf3)
            score.SetRoundOver(true);
        else
            score.SetMatchOver(true);
        // The decision is written on the first pass only; the checks on a still-empty winner stop
        // later passes from rewriting it.
        yield.Step = [&] {
            ticks.Advance(100);
            if (c.roundDecision && score.CurrentRoundWinner() == 0) {
                score.SetCurrentRoundWinner(1);
                score.SetCurrentRoundWinRule(c.rule);
            } else if (!c.roundDecision && score.Winner() == 0) {
                score.SetWinner(1);
                score.SetWinningRule(c.rule);
            }
        };
        score.StopScore();
        if (c.roundDecision) {
            EXPECT_EQ(score.CurrentRoundWinner(), 1);
            EXPECT_EQ(score.CurrentRoundWinRule(), c.rule);
            EXPECT_EQ(score.RoundOneWinner(), 1);  // stored in its round all the same
            EXPECT_EQ(score.RoundOneWinRule(), c.rule);
            // A round decision in round 1 gives Blue one round, not the match.
            EXPECT_EQ(score.Winner(), 0);
        } else {
            EXPECT_EQ(score.Winner(), 1);
            EXPECT_EQ(score.WinningRule(), c.rule);
        }
    }
}

// The clock starts 200 ticks below the 32-bit maximum and the press is stamped 0; the wait must
// still end between 1500 and 1600 ticks after the start, neither at once nor never.
TEST_F(WinnerTest, BoundaryWaitAcrossThe32BitTickWrap) {
    score.SetAllowHighScore(true);
    score.SetAllowBoundaryScoring(true);
    const std::int64_t wrap = std::numeric_limits<std::int32_t>::max();
    ticks.Set(wrap - 200);
    Start();
    Press('b', 0);
    score.SetMatchOver(true);
    score.StopScore();
    EXPECT_GE(ticks.Ticks(), wrap - 200 + 1'500);
    EXPECT_LT(ticks.Ticks(), wrap - 200 + 1'600);
    // The lone press never became a point, so 0 to 0 is a tie.
    EXPECT_EQ(score.Winner(), WinnerTie);
}

// The confirm window is made far longer than any test, so only the quit check, true once three
// passes have run, can end the wait; exactly three passes show it ends at once.
TEST_F(WinnerTest, QuitEndsTheWait) {
    score.SetAllowHighScore(true);
    score.SetAllowBoundaryScoring(true);
    score.SetSecondsToConfirm(1'000'000);
    score.SetQuitCheck([this] { return yield.Passes >= 3; });
    Start();
    Press('b', 0);
    score.SetMatchOver(true);
    score.StopScore();
    EXPECT_EQ(yield.Passes, 3);
}

// ---- Best of 3 -------------------------------------------------------------------------------

struct BestOf3Test : WinnerTest {
    // Punch, body kick and head kick values of 1, 2 and 3 are what the tie breaks use to sort
    // points by kind.
    BestOf3Test() {
        score.SetBestOf3(true);
        score.SetAllowHighScore(true);
        score.SetMaxRounds(3);
        score.SetPunchValue("1");
        score.SetBodyKickValue("2");
        score.SetHeadKickValue("3");
    }
    // Marks the round over and stops scoring, which runs the round-end rules.
    void EndRound() {
        score.SetRoundOver(true);
        score.StopScore();
    }
};

// Blue's 3 to 1 in round 1 wins the round by superiority and is stored as round one, but one round
// is no match.
TEST_F(BestOf3Test, RoundSuperiorityAndTwoRoundsWin) {
    Start();
    Load(3, 1);
    EndRound();
    EXPECT_EQ(score.CurrentRoundWinner(), 1);
    EXPECT_EQ(score.CurrentRoundWinRule(), "Superiority");
    EXPECT_EQ(score.RoundOneWinner(), 1);
    EXPECT_EQ(score.RoundOneWinRule(), "Superiority");
    EXPECT_EQ(score.Winner(), 0);

    // The console moves to round 2.
    score.SetRoundOver(false);
    score.SetCurrentRoundWinner(0);
    score.SetCurrentRoundWinRule("");
    score.SetCurrentRound(2);
    score.SetMatchOver(true);  // never "Superiority" or "Tie" for the match in best of 3
    Start();
    // Starting round 2 with the match marked over decides nothing by itself.
    EXPECT_EQ(score.Winner(), 0);
    Entry(1, AddPoints, 2);
    EndRound();
    EXPECT_EQ(score.RoundTwoWinner(), 1);
    // Blue's second round wins the match under "Best Of 3" and scoring stops.
    EXPECT_EQ(score.Winner(), 1);
    EXPECT_EQ(score.WinningRule(), "Best Of 3");
    EXPECT_EQ(score.RoundsWonBlue(), 2);
    EXPECT_FALSE(score.Running());
}

// Round winners written directly decide nothing until the rules run again; Blue's bonus runs them,
// and Red's two rounds win.
TEST_F(BestOf3Test, OfficialsRoundDecisionCountsAtTheNextCall) {
    score.SetRoundOneWinner(2);
    score.SetRoundTwoWinner(2);
    EXPECT_EQ(score.Winner(), 0);
    score.SetCurrentRound(3);
    Entry(1, AddBonus);
    EXPECT_EQ(score.Winner(), 2);
    EXPECT_EQ(score.WinningRule(), "Best Of 3");
}

// A deduction limit of 2 lets Blue's -2 give Red round 1 while the round runs, and scoring stops.
TEST_F(BestOf3Test, RoundRulesDuringTheRound) {
    score.SetAllowPointSpread(true);
    score.SetPointSpread(4);
    score.SetFirstPointSpreadRound(1);
    score.SetAllowMaxDeductions(true);
    score.SetMaxDeductions(2);
    Start();
    Load(0, 0, -2, 0);
    EXPECT_EQ(score.CurrentRoundWinner(), 2);
    EXPECT_EQ(score.CurrentRoundWinRule(), "Penalty Deductions");
    EXPECT_EQ(score.RoundOneWinRule(), "Penalty Deductions");
    EXPECT_FALSE(score.Running());

    // Round 2, as the console opens it: the penalties of round 1 do not count; a spread decides.
    score.SetCurrentRoundWinner(0);
    score.SetCurrentRound(2);
    score.SetBlueDisplayScore(0);
    score.SetRedDisplayScore(0);
    score.SetCurrentRoundPenaltyBlue(0);
    score.SetCurrentRoundPenaltyRed(0);
    Start();
    // Blue's 4 points meet the spread of 4 and win round 2.
    Entry(1, AddPoints, 4);
    EXPECT_EQ(score.CurrentRoundWinner(), 1);
    EXPECT_EQ(score.CurrentRoundWinRule(), "Point Spread");
    EXPECT_EQ(score.RoundTwoWinner(), 1);
    EXPECT_EQ(score.Winner(), 0);  // one round each
}

// Without high score a 4 to 1 lead at round end decides nothing; one more Blue point reaches the
// ceiling of 5 and decides, even though the round is already over.
TEST_F(BestOf3Test, WithoutHighScoreOnlyTheRulesDecideAtRoundEnd) {
    score.SetAllowHighScore(false);
    score.SetAllowCeiling(true);
    score.SetCeiling(5);
    score.SetFirstPointCeilingRound(1);
    Load(4, 1);
    EndRound();
    EXPECT_EQ(score.CurrentRoundWinner(), 0);
    Entry(1, AddPoints, 1);
    EXPECT_EQ(score.CurrentRoundWinner(), 1);
    EXPECT_EQ(score.CurrentRoundWinRule(), "Point Ceiling");
}

// Each case has level display scores at round end; the rules that break the tie are turning kicks,
// head kicks, body kicks, punches and deductions, each case showing one rule deciding or none.
TEST_F(BestOf3Test, TieBreaks) {
    struct Case {
        const char* name;
        std::vector<ScoringRow> rows;
        double winner;
        const char* rule;
    };
    // Every row of the cases is in round 1 unless it gives its own round.
    constexpr double R = 1;
    const Case cases[] = {
        {"turning head kick beats four punches",
         {Make(JudgePoints, 1, 3, R, 1), Make(JudgePoints, 2, 1, R), Make(JudgePoints, 2, 1, R),
          Make(JudgePoints, 2, 1, R), Make(JudgePoints, 2, 1, R)},
         1, "Turning Kicks"},
        {"head kicks", {Make(AddPoints, 2, 3, R), Make(AddPoints, 1, 2, R), Make(AddPoints, 1, 1, R)}, 2, "Head Kicks"},
        {"unconfirmed body kick press counts",
         {Make(AddPoints, 1, 3, R), Make(AddPoints, 2, 3, R), [] {
              auto r = Make(JudgePoints, 1, 2, R);
              r[colAwarded] = 0;
              return r;
          }()},
         1, "Body Kicks"},
        {"body kick before punches", {Make(AddPoints, 1, 2, R), Make(AddPoints, 2, 1, R), Make(AddPoints, 2, 1, R)}, 1, "Body Kicks"},
        {"punches",
         {Make(AddPoints, 1, 1, R), Make(AddPoints, 1, 1, R), Make(AddPoints, 2, 1, R), Make(AddBonus, 2, 1, R)},
         1, "Punches"},
        {"removed punch takes away",
         {Make(AddPoints, 1, 1, R), Make(AddPoints, 1, 1, R), Make(AddPoints, 1, 1, R), Make(RemovePoints, 1, -1, R),
          Make(AddPoints, 2, 1, R), Make(AddPoints, 2, 1, R)},
         0, ""},
        {"punches before deductions",
         {Make(AddPoints, 1, 1, R), Make(AddPoints, 1, 1, R), Make(AddBonus, 2, 1, R), Make(AddBonus, 2, 1, R),
          Make(FullPenalty, 1, -1, R)},
         1, "Punches"},
        {"fewer deductions",
         {Make(AddPoints, 1, 1, R), Make(AddPoints, 2, 1, R), Make(FullPenalty, 1, -1, R)}, 2, "Deductions"},
        {"a half penalty alone changes nothing",
         {Make(AddPoints, 1, 1, R), Make(AddPoints, 2, 1, R), Make(HalfPenalty, 1, -0.5, R)}, 0, ""},
        {"second half penalty makes -2",
         {Make(AddPoints, 1, 1, R), Make(AddPoints, 2, 1, R), Make(FullPenalty, 2, -1, R), Make(FullPenalty, 1, -1, R),
          Make(HalfPenalty, 1, -0.5, R)},
         2, "Deductions"},
        {"other rounds ignored",
         {Make(AddPoints, 1, 1, R), Make(AddPoints, 2, 1, R), Make(AddPoints, 1, 3, 2, 1)}, 0, ""},
        {"all level", {Make(AddPoints, 1, 2, R), Make(AddPoints, 2, 2, R)}, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's round result and round-over state before loading.
        score.SetCurrentRoundWinner(0);
        score.SetCurrentRoundWinRule("");
        score.SetRoundOneWinner(0);
        score.SetRoundOver(false);
        ScoringArray rows(1);
        rows.insert(rows.end(), c.rows.begin(), c.rows.end());
        rows.push_back(ScoringRow{});
        score.SetScoringArray(rows);
        // The cases must end level, or the round would be decided by the score instead of a tie
        // break.
        ASSERT_EQ(score.BlueDisplayScore(), score.RedDisplayScore());
        Start();
        EndRound();
        EXPECT_EQ(score.CurrentRoundWinner(), c.winner);
        EXPECT_EQ(score.CurrentRoundWinRule(), c.rule);
    }
}

// Blue's turning kick awards 40000 and Red's plain row 40000, so the totals are level and the tie
// break runs on values too large for its tally.
TEST_F(BestOf3Test, FailureInTheRulesReachesOnlyTheCopyFunctions) {
    // A turning kick worth more than a whole-number tally holds: the tie break overflows.
    auto huge = Make(AddPoints, 1, 3, 1, 1);
    huge[colAwarded] = 40'000;
    ScoringArray rows{ScoringRow{}, huge, Make(AddPoints, 2, 40'000, 1), ScoringRow{}};
    score.SetRoundOver(true);
    // The throw comes after the rows were replaced and totalled, as the next two checks show.
    EXPECT_THROW(score.SetScoringArray(rows), platform::RuntimeError);
    EXPECT_EQ(score.ScoringRowsUsed(), 2);  // replaced and totalled before the rules ran
    EXPECT_EQ(score.BlueScore(), 40'000);

    // The score functions catch it, return False and keep what they wrote.
    EXPECT_FALSE(Entry(2, HalfPenalty));
    EXPECT_EQ(score.ScoringRowsUsed(), 3);
    EXPECT_EQ(score.RedPenalty(), -0.5);
    // StopScore fails the same way and no round winner is recorded.
    EXPECT_FALSE(score.StopScore());
    EXPECT_EQ(score.CurrentRoundWinner(), 0);
}

TEST_F(BestOf3Test, TieBreakDoesNotStopScoring) {
    // Level 4 to 4 at round end, decided by turning kicks; the object is only stopped by the
    // round end itself, so check a round that ends while the clock still runs.
    LoadRows({Make(JudgePoints, 1, 3, 1, 1), Make(AddPoints, 2, 4, 1)});
    Start();
    score.SetRoundOver(true);
    Entry(1, AddBonus);  // rules run on the new totals: Blue ahead, Superiority stops
    EXPECT_EQ(score.CurrentRoundWinRule(), "Superiority");
    EXPECT_FALSE(score.Running());

    // Reloading the same rows gives the second half of the test the same 4 to 4 start.
    score.SetCurrentRoundWinner(0);
    score.SetRoundOver(false);
    LoadRows({Make(JudgePoints, 1, 3, 1, 1), Make(AddPoints, 2, 4, 1)});
    Start();
    score.SetRoundOver(true);
    Entry(2, HalfPenalty);  // still level: the tie break decides and scoring goes on
    EXPECT_EQ(score.CurrentRoundWinRule(), "Turning Kicks");
    EXPECT_TRUE(score.Running());
}

TEST_F(BestOf3Test, EqualHeadAndBodyValuesCountTwice) {
    score.SetBodyKickValue("3");
    // Blue's turning 3-pointer counts its 4 points twice; Red's plain 4 is no kick at all.
    LoadRows({Make(AddPoints, 1, 3, 1, 1), Make(AddPoints, 2, 4, 1)});
    EndRound();
    EXPECT_EQ(score.CurrentRoundWinner(), 1);
    EXPECT_EQ(score.CurrentRoundWinRule(), "Turning Kicks");

    // Clears the first result so the second load starts undecided.
    score.SetCurrentRoundWinner(0);
    score.SetRoundOver(false);
    // A plain 3 counts as head and body kick: level on turning kicks, Blue ahead on head kicks.
    LoadRows({Make(AddPoints, 1, 3, 1), Make(AddPoints, 2, 2, 1), Make(AddPoints, 2, 1, 1)});
    EndRound();
    EXPECT_EQ(score.CurrentRoundWinner(), 1);
    EXPECT_EQ(score.CurrentRoundWinRule(), "Head Kicks");
}

// Round 4, after one round each, is decided for Blue but is not stored as round three, and no
// match winner follows.
TEST_F(BestOf3Test, OvertimeRoundIsDecidedButNotStored) {
    score.SetRoundOneWinner(1);
    score.SetRoundTwoWinner(2);
    score.SetCurrentRound(4);
    Load(2, 0);
    EndRound();
    EXPECT_EQ(score.CurrentRoundWinner(), 1);
    EXPECT_EQ(score.RoundThreeWinner(), 0);
    EXPECT_EQ(score.Winner(), 0);
}

}  // namespace
