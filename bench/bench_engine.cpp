// The score engine under a long match: a judge press (confirmation scan, recalculation of the
// totals and the winner rules) followed by the console's copy of the judge events for its grid,
// at 100, 1,000 and 10,000 rows in use.
#include <benchmark/benchmark.h>

#include "../tests/sparring/engine/TypicalMatch.h"
#include "platform/EventYield.h"
#include "platform/Time.h"
#include "sparring/engine/clsOSScore.h"

namespace {

struct Match {
    platform::FakeTickSource ticks{1'000'000};
    platform::ScriptedYield yield;
    clsOSScore score{ticks, yield};
    ScoringArray grid;
    ScoringArray scratch;

    explicit Match(std::int64_t rows) {
        ConfigureTypicalMatch(score, 3);
        score.SetAllowTechnicalPoint(true);
        score.SetTechPointsForTwo(1);
        score.SetInitialized(true);
        // A table of confirmed judge events with a console entry every tenth row, all in round 1.
        ScoringArray table(1);
        for (std::int64_t i = 1; i <= rows; ++i) {
            ScoringRow r{};
            const bool entry = i % 10 == 0;
            r[colRowState] = entry ? 2 : 1;
            r[colFirstPressMs] = entry ? 0 : 1000.0 * static_cast<double>(i);
            r[colPointType] = entry ? AddBonus : JudgePoints;
            r[colJudge1] = entry ? 0 : 2;
            r[colJudge2] = entry ? 0 : 1;
            r[colPlayer] = static_cast<double>(i % 2 + 1);
            r[colPoints] = entry ? 1 : 2;
            r[colAwarded] = entry ? 1 : 2;
            r[colRound] = 1;
            table.push_back(r);
        }
        table.push_back(ScoringRow{});
        score.SetScoringArray(table);
        score.StartScore();
    }
};

void BM_PressRecalculateAndCopy(benchmark::State& state) {
    Match m(state.range(0));
    double pressTime = 1.0e9;
    for (auto _ : state) {
        // A press that matches nothing opens a new event in round 2; the copy follows as the
        // console's refresh does.
        pressTime += 10'000;
        m.score.JudgeScore('b', 2, "1:23", pressTime);
        m.score.GetScoringArray(m.grid);
        benchmark::DoNotOptimize(m.grid.data());
        state.PauseTiming();
        m.score.ResetScoringArrayRoundsBestof3(m.scratch, 1);  // back to the same number of rows
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PressRecalculateAndCopy)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_GetScoringArray(benchmark::State& state) {
    Match m(state.range(0));
    for (auto _ : state) {
        m.score.GetScoringArray(m.grid);
        benchmark::DoNotOptimize(m.grid.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GetScoringArray)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_ConsoleEntry(benchmark::State& state) {
    Match m(state.range(0));
    for (auto _ : state) {
        m.score.TechModifyScore(1, HalfPenalty, 0, 2, 123, false);
        state.PauseTiming();
        m.score.ResetScoringArrayRoundsBestof3(m.scratch, 1);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ConsoleEntry)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond)->Complexity();

// A reset between matches: it costs nothing per unused row of the table's 100,000.
void BM_ResetScore(benchmark::State& state) {
    Match m(100);
    for (auto _ : state) {
        m.score.StopScore();
        m.score.ResetScore();
    }
}
BENCHMARK(BM_ResetScore)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
