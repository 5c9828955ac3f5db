// What a running match clock costs.
//
// BM_IdleRound runs the real console offscreen through one round with no presses, on the real tick
// counter and the real event-queue yield, and reports the process CPU time over the wall time
// (cpu_percent; a spinning loop would show 100). The round lasts 60 s; BENCH_ROUND_SECONDS
// shortens it for a quick look.
//
// BM_LoopPass measures one pass of the match clock loop with 1,000 rows in the scoring table, on
// a fake clock that advances by the argument's milliseconds per yield: 10 ms is the real yield's
// bound (the clock text, and with it the current-match file, changes about once a second), 125 ms
// changes the clock text on every pass, so every pass rewrites the current-match file.
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "platform/Services.h"
#include "sparring/console/frmOSMatch.h"
#include "sparring/display/MatchHistoryFile.h"
#include "WidgetBenchMain.h"

namespace {

double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

void StartMatch(frmOSMatch& console, const std::string& roundSeconds) {
    console.txtRoundDuration->setText(QString::fromStdString(roundSeconds));
    console.txtNumberOfJudges->setText("1");
    console.txtJudgesToConfirm->setText("1");
    console.chkPlaySounds->setChecked(false);
    console.chkBoundaryScoring->setChecked(false);
    console.chkPointSpread->setChecked(false);
    console.chkPointCeiling->setChecked(false);
    console.chkDeductions->setChecked(false);
    console.txtDivision->setText("1");
    console.txtMatch->setText("1");
    console.txtBlueCompetitor->setText("Blue");
    console.txtRedCompetitor->setText("Red");
    console.cmdInitiate->click();
}

}  // namespace

static void BM_IdleRound(benchmark::State& state) {
    const char* env = std::getenv("BENCH_ROUND_SECONDS");
    const std::string seconds = env && *env ? env : "60";
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        for (const char* const* sub = platform::ProgramSubFolders(); *sub; ++sub)
            QDir().mkpath(folder.path() + "/" + *sub);
        platform::InstallRealServices(folder.path().toStdString());
        // Real clock and real yield; a message box would wait for a hand that is not there.
        static platform::ScriptedDialogs dialogs;
        platform::services().dialogs = &dialogs;
        auto* console = new frmOSMatch;
        console->show();
        StartMatch(*console, seconds);
        if (console->blnNoMatchRunning) {
            state.SkipWithError(("Start Match refused the set-up: " +
                                 (dialogs.Calls().empty() ? std::string() : dialogs.Last().text)).c_str());
            delete console;
            return;
        }
        state.ResumeTiming();

        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = ProcessCpuSeconds();
        console->cmdMainTimer->click();  // returns when the round's clock has run out
        const double cpu = ProcessCpuSeconds() - cpuStart;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

        state.PauseTiming();
        state.counters["wall_s"] = wall;
        state.counters["cpu_s"] = cpu;
        state.counters["cpu_percent"] = 100.0 * cpu / wall;
        state.counters["round"] = console->intCurrentRound;
        delete console;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_IdleRound)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

static void BM_LoopPass(benchmark::State& state) {
    platform::TestServices services;
    frmOSMatch console;
    StartMatch(console, "30000");
    if (console.blnNoMatchRunning) {
        state.SkipWithError("Start Match refused the set-up");
        return;
    }
    // 1,000 rows: judges' presses (shown in the scoring grid) and the official's entries, level.
    console.objOSScore->StartScore();
    for (int i = 0; console.objOSScore->ScoringRowsUsed() < 1000 && i < 4000; ++i) {
        services.ticks.Advance(5000);
        if (i % 2 == 0) console.objOSScore->JudgeScore((i / 2) % 2 ? 'd' : 'a', 1, "1:00", 0);
        else console.objOSScore->TechModifyScore((i / 2) % 2 ? 1 : 2, 1, 1, 1, 100, false);
    }
    console.objOSScore->StopScore();
    console.RefreshMatchDisplay();
    state.counters["rows"] = console.objOSScore->ScoringRowsUsed();

    const std::int64_t msPerYield = state.range(0);
    long yields = 0;
    bool done = false;
    services.yield.Step = [&] {
        services.ticks.Advance(msPerYield);
        // A pass of the running clock yields eight times; each pass is one iteration.
        if (!done && ++yields % 8 == 0 && !state.KeepRunning()) {
            done = true;
            console.objMatchTimer->StopTimer();
        }
    };
    console.cmdMainTimer->click();
    if (!done) state.SkipWithError("the clock loop ended on its own");
}
BENCHMARK(BM_LoopPass)->Arg(10)->Arg(125)->Unit(benchmark::kMicrosecond);

// The current-match file's text alone, at 1,000 rows.
static void BM_CurrentMatchText(benchmark::State& state) {
    ScoringArray table(1, ScoringRow{});
    for (int i = 0; i < 1000; ++i) {
        ScoringRow row{};
        row[colRowState] = 1;
        row[colFirstPressMs] = 123456789.0 + i * 5000;
        row[colJudge1] = 2;
        row[colPlayer] = 1 + i % 2;
        row[colPoints] = row[colAwarded] = 1;
        row[colRound] = 1;
        row[colRemaining] = 100;
        table.push_back(row);
    }
    table.push_back(ScoringRow{});
    const MatchKeySources sources;
    for (auto _ : state) benchmark::DoNotOptimize(CurrentMatchText(table, sources));
}
BENCHMARK(BM_CurrentMatchText)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
