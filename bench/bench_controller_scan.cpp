// One game-controller notification: the scan of a state read for new presses, and the map lookup of
// a press. Both run on the user-interface thread between the clock loop's passes.
#include <benchmark/benchmark.h>

#include "sparring/judges/JudgeDevice.h"

namespace {
judges::JudgeDevice Pad() {
    judges::JudgeDevice pad;
    pad.DeviceCaps = {8, 32, 4};
    pad.RestState.Axes.fill(5000);
    pad.RestState.POV.fill(-1);
    pad.JoyState = pad.RestState;
    pad.Map.LoadBuiltIn(1);
    return pad;
}
}  // namespace

// A notification in which nothing new is pressed (a release, an axis inside its dead zone).
static void BM_ScanNothingNew(benchmark::State& state) {
    judges::JudgeDevice pad = Pad();
    int handed = 0;
    for (auto _ : state) pad.ScanInputs(1, [&](const std::string&) { ++handed; });
    benchmark::DoNotOptimize(handed);
}
BENCHMARK(BM_ScanNothingNew);

// A button pressed and released on every pass, looked up in the built-in map.
static void BM_ScanPressAndLookUp(benchmark::State& state) {
    judges::JudgeDevice pad = Pad();
    std::int16_t code = 0;
    for (auto _ : state) {
        pad.JoyState.Buttons[6] = 128;
        pad.ScanInputs(1, [&](const std::string& input) { code = pad.Map.Lookup(input).value_or(0); });
        pad.JoyState.Buttons[6] = 0;
        pad.ScanInputs(1, [](const std::string&) {});
    }
    benchmark::DoNotOptimize(code);
}
BENCHMARK(BM_ScanPressAndLookUp);

BENCHMARK_MAIN();
