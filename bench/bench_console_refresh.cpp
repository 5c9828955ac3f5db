// What one console refresh costs: the judges' grid full (1,000 judge rows in the table), scores,
// penalties and clocks, with nothing changed since the last refresh (the clock loop's usual pass)
// and with the clock text changing on every refresh.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include "JudgeRows.h"
#include "platform/Services.h"
#include "sparring/console/frmOSMatch.h"
#include "WidgetBenchMain.h"

namespace {

struct ReadyConsole {
    platform::TestServices services;
    frmOSMatch* console = new frmOSMatch;
    // With secondMonitor, the 1024 x 768 score window is opened (all judge scoring shown) before the match.
    explicit ReadyConsole(bool secondMonitor = false) {
        services.yield.Step = [this] { services.ticks.Advance(100); };
        if (secondMonitor) {
            console->chkDispMonitor->setChecked(true);
            console->cboDispJudgeScoring->setCurrentText("Display all judge scoring");
            console->cboDispResolution->setCurrentText("1024x768");
            console->cmdDispMonitor->click();
        }
        console->cmdInitiate->click();
        console->objOSScore->SetScoringArray(AwardedJudgeRows(1000));
        console->objOSScore->TechModifyScore(1, FullPenalty, 0, 1, 130, false);
    }
    ~ReadyConsole() {
        console->blnNoMatchRunning = true;
        delete console;
    }
};

}  // namespace

static void BM_RefreshUnchanged(benchmark::State& state) {
    ReadyConsole ready;
    ready.console->RefreshMatchDisplay();
    for (auto _ : state) ready.console->RefreshMatchDisplay();
}
BENCHMARK(BM_RefreshUnchanged);

static void BM_RefreshClockRunning(benchmark::State& state) {
    ReadyConsole ready;
    ready.console->objMatchTimer->StartTimer();
    for (auto _ : state) {
        ready.services.ticks.Advance(1000);
        ready.console->objMatchTimer->SecondsRemaining();
        ready.console->objMatchTimer->TimeRemaining();
        if (!ready.console->objMatchTimer->Running()) {
            ready.console->objMatchTimer->ResetTimer(90);
            ready.console->objMatchTimer->StartTimer();
        }
        ready.console->RefreshMatchDisplay();
    }
}
BENCHMARK(BM_RefreshClockRunning);

// The same clock tick with the 1024 x 768 score window open on the second monitor, all judge scoring
// shown: the difference from BM_RefreshClockRunning is the second monitor's share of a tick.
static void BM_RefreshClockRunningWithSecondMonitor(benchmark::State& state) {
    ReadyConsole ready(true);
    if (!ready.console->Display()) {
        state.SkipWithError("no second monitor");
        return;
    }
    ready.console->objMatchTimer->StartTimer();
    for (auto _ : state) {
        ready.services.ticks.Advance(1000);
        if (!ready.console->objMatchTimer->Running()) {
            ready.console->objMatchTimer->ResetTimer(90);
            ready.console->objMatchTimer->StartTimer();
        }
        ready.console->RefreshMatchDisplay();
    }
}
BENCHMARK(BM_RefreshClockRunningWithSecondMonitor);

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
