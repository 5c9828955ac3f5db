// The scored-forms window recording a whole division of 100 competitors, score by score, as the
// official does it with Record (results grid, history file after every score, the ranking after the
// last), offscreen and without the second monitor. Reported per recorded score.
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include "forms/FormsDivision.h"
#include "forms/window/frmForms.h"
#include "platform/Services.h"
#include "WidgetBenchMain.h"

static void BM_RecordWholeDivision100(benchmark::State& state) {
    platform::TestServices services;
    // Each yield moves the fake tick count forward by 100 ms, so anything waiting on the tick
    // count while yielding still moves on.
    services.yield.Step = [&] { services.ticks.Advance(100); };
    const char* scores[] = {"8.8", "9.1", "9.3", "8.9", "9.0", "8.7"};
    for (auto _ : state) {
        // Creating the window, adding 100 competitors and initializing stay out of the measured
        // time.
        state.PauseTiming();
        forms::FormsDivision division;
        auto* window = new frmForms(division);
        window->show();
        auto* name = window->findChild<QLineEdit*>("txtNewCompetitor");
        // Names go in one at a time through the name box and the Add button, as an official would
        // type them.
        for (int k = 1; k <= forms::kMaxCompetitors; ++k) {
            name->setText(QString("Competitor %1").arg(k));
            window->findChild<QPushButton*>("cmdAddComp")->click();
        }
        window->findChild<QPushButton*>("cmdInitialize")->click();
        state.ResumeTiming();
        // Judge j's score for competitor k is scores[(k + j) % 6], so the mix shifts per
        // competitor: k = 0 gives 9.1, 9.3, 8.9, 9.0, 8.7.
        for (int k = 0; k < forms::kMaxCompetitors; ++k) {
            for (int j = 1; j <= 5; ++j)
                window->findChild<QLineEdit*>(QString("txtJudge%1").arg(j))->setText(scores[(k + j) % 6]);
            window->findChild<QPushButton*>("cmdRecord")->click();
        }
        state.PauseTiming();
        // Scored means all 100 competitors exist and the current competitor has moved past the
        // last one.
        const bool scored = division.intCompetitorCount == forms::kMaxCompetitors &&
                            division.intCurrentCompetitor > division.intCompetitorCount;
        state.ResumeTiming();
        if (!scored) {
            for (const std::string& m : services.dialogs.TakeMessages()) fprintf(stderr, "%s\n", m.c_str());
            for (const std::string& m : services.dialogs.TakeMessages()) state.SetLabel(m);
            state.SkipWithError(("division not scored " + std::to_string(division.intCompetitorCount) + " " + std::to_string(division.intCurrentCompetitor)).c_str());
            break;
        }
        state.PauseTiming();
        // Deleting the window is left out of the measured time.
        delete window;
        state.ResumeTiming();
    }
    // kIsRate with kInvert turns the total count of recorded scores into time per recorded score.
    state.counters["per_score"] = benchmark::Counter(static_cast<double>(forms::kMaxCompetitors) * state.iterations(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RecordWholeDivision100)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
