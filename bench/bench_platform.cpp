// Reading and writing the quoted item lines that every profile and history file uses.
#include <benchmark/benchmark.h>

#include "platform/TextFiles.h"

static void BM_ParseItemsLine(benchmark::State& state) {
    const std::string line = "\"Point Spread Win Value:\",\"12\"";
    for (auto _ : state) benchmark::DoNotOptimize(platform::ParseItemsLine(line));
}
BENCHMARK(BM_ParseItemsLine);

static void BM_ValuesRowLine(benchmark::State& state) {
    const std::vector<std::string> row(18, "130");
    for (auto _ : state) benchmark::DoNotOptimize(platform::ValuesRowLine(row));
}
BENCHMARK(BM_ValuesRowLine);

BENCHMARK_MAIN();
