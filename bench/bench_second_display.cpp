// The sparring second monitor, once per clock tick: the console's values copied into an offscreen
// 1024 x 768 score window with 200 judge rows in the table, the clock text changing on every tick,
// with and without a best-of-3 round winner shown.
#include <benchmark/benchmark.h>

#include "JudgeRows.h"
#include "platform/Services.h"
#include "sparring/display/SecondDisplayRefresh.h"
#include "sparring/display/frmOSDisp1024_768.h"
#include "sparring/engine/clsOSScore.h"
#include "WidgetBenchMain.h"

static void BM_SecondDisplayTick(benchmark::State& state) {
    platform::TestServices services;
    clsOSScore score(services.ticks, services.yield);
    score.SetScoringArray(AwardedJudgeRows(200));

    frmOSDisp1024_768 window;
    window.show();
    display::SecondDisplayRefresh refresh;
    display::SecondDisplayValues v;
    v.BlueScore = 12;
    v.RedScore = 9;
    v.BluePenalty = -1;
    v.PenaltyLimit = 3;
    v.Round = "2";
    v.RoundsWonBlue = 1;
    v.CurrentRoundWinner = static_cast<double>(state.range(0));
    v.CurrentRoundWinRule = "Points";
    v.JudgeScoring = "Display all judge scoring";
    bool over99 = false;
    int seconds = 0;
    for (auto _ : state) {
        seconds = (seconds + 1) % 120;
        v.MainTimer = std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") + std::to_string(seconds % 60);
        refresh.Run(window, v, score, over99);
    }
    state.SetLabel(state.range(0) ? "round winner shown" : "no round winner");
}
BENCHMARK(BM_SecondDisplayTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
