// A whole division of 64 athletes: seeded with each seeding type, every match played to the end under
// each elimination type, the progress file saved after every result (into a temporary folder), as the
// bracket window does it. One iteration is one division.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "bracket/BracketModel.h"
#include "bracket/ProgressFile.h"

namespace {

// Indexed by state.range(0); the ArgsProduct below covers all three entries.
const char* const kSeedings[] = {bracket::kSeedingStandard, bracket::kSeedingByesInserted, bracket::kSeedingSeparate};
// Indexed by state.range(1), 0 or 1.
const char* const kEliminations[] = {bracket::kSingleElimination, bracket::kBrazilianRepechage};

// IDs run 101 to 164; school cycles by k % 4 and state by k % 5, so k = 1 gives Zen and OK, and k
// = 20 gives Acme and TX.
bracket::AthleteList SixtyFourAthletes() {
    const char* const states[] = {"TX", "OK", "CA", "NY", "FL"};
    const char* const schools[] = {"Acme", "Zen", "Tiger", "Crane"};
    bracket::AthleteList list;
    for (int k = 1; k <= 64; ++k)
        list.AddToAthleteGrid(std::to_string(100 + k), "First" + std::to_string(k), "Last" + std::to_string(k),
                              "Black", schools[k % 4], states[k % 5]);
    return list;
}

// A randomly named folder under the system temp directory, with both subfolders made before any
// save; the destructor removes the whole tree.
struct TempFolder {
    std::filesystem::path root;
    TempFolder() {
        std::mt19937_64 random(std::random_device{}());
        root = std::filesystem::temp_directory_path() / ("tarnivel-bench-" + std::to_string(random()));
        std::filesystem::create_directories(root / "BracketedForms");
        std::filesystem::create_directories(root / "BracketedSparring");
    }
    ~TempFolder() {
        // The error_code overload keeps remove_all from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
};

void BM_WholeDivision(benchmark::State& state) {
    const char* seeding = kSeedings[state.range(0)];
    const char* elimination = kEliminations[state.range(1)];
    state.SetLabel(std::string(seeding) + ", " + elimination);
    // Built once outside the timed loop; each iteration starts a fresh model from the same list.
    const bracket::AthleteList list = SixtyFourAthletes();
    TempFolder folder;
    std::int64_t results = 0;
    for (auto _ : state) {
        bracket::BracketModel model;
        model.Details.strDivisionNumber = "12";
        model.Details.strDivisionName = "Bench Division";
        model.Details.strBracketSeedingType = seeding;
        model.Details.strBracketEliminationType = elimination;
        // A non-empty result from BeginDivision is a refusal, which ends the benchmark with that
        // error.
        if (!model.BeginDivision(list, {}).empty()) {
            state.SkipWithError("division refused");
            break;
        }
        // One save before any result, then one more after every result below.
        bracket::SaveCurrentBracketInfo(model, folder.root.string(), "");
        while (true) {
            // Zero means no match is left to call, which ends the division.
            const int next = model.NextMatchToCall();
            if (next == 0) break;
            model.intCurrentMatch = static_cast<std::int16_t>(next);
            // Matches 3, 6, 9 and so on go to red and all others to blue, so both winner paths
            // run; a non-empty return is a refusal.
            const std::string refusal = (next % 3 == 0) ? model.RedMatchWinner() : model.BlueMatchWinner();
            if (!refusal.empty()) {
                state.SkipWithError(refusal.c_str());
                break;
            }
            bracket::SaveCurrentBracketInfo(model, folder.root.string(), "");
            ++results;
        }
        benchmark::DoNotOptimize(model.WinnerArray);
    }
    // Results add up over all iterations; dividing by the iteration count gives the average per
    // division, and max(1, ...) keeps the divisor from being zero.
    state.counters["results_per_division"] =
        benchmark::Counter(static_cast<double>(results) / static_cast<double>(std::max<std::int64_t>(1, state.iterations())));
}

}  // namespace

// Three seedings times two eliminations gives six runs.
BENCHMARK(BM_WholeDivision)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
