// Scored forms: one recording (the judges' boxes checked, the score worked out and written into its
// row), ranking a full division of 100 competitors with ties on the total and on tie-breaker 1 (so
// both tie-breaker passes have groups to sort), and writing the history file, as every recording does.
#include <benchmark/benchmark.h>

#include "forms/FormsHistoryFile.h"
#include "forms/FormsRanking.h"
#include "forms/FormsScoring.h"
#include "platform/Services.h"

namespace {

// Row r scores 8.0 to 9.9 in steps that repeat every 20 rows: five rows share each total, and within
// a tie, tie-breaker 1 repeats every other row so tie-breaker 2 still has pairs to order.
forms::ResultsTable FullDivision(const forms::CompetitorTable& names) {
    forms::ResultsTable table{};
    for (int r = 1; r <= forms::kMaxCompetitors; ++r) {
        table[r][forms::colName] = names[r][1];
        const int judges[3] = {80 + r % 20, 81 + r % 20, 79 + r % 20};
        forms::ScoreInputs in;
        for (int j : judges) in.vecJudgeTexts.push_back(forms::FixedDecimals(j / 10.0, 1));
        in.strTieBreaker1 = forms::kTBAddHighest;
        in.strTieBreaker2 = forms::kTBAddLowest;
        std::string step;
        forms::ScoreResult result = forms::ComputeScore(in, step);
        result.dblTieBreaker1 = r % 2;
        result.dblTieBreaker2 = r % 7;
        forms::WriteScoreRow(table[r], result);
    }
    return table;
}

forms::CompetitorTable HundredNames() {
    forms::CompetitorTable names{};
    for (int r = 1; r <= forms::kMaxCompetitors; ++r) names[r][1] = "Competitor \"" + std::to_string(r) + "\" of Dojo";
    return names;
}

}  // namespace

static void BM_RecordScore(benchmark::State& state) {
    const char* typed[5] = {"87", "9.1", "88", "90", "8.6"};
    forms::ResultRow row{};
    for (auto _ : state) {
        forms::ScoreInputs in;
        for (int k = 1; k <= 5; ++k) {
            const forms::ScoreCheck check = forms::ValidateJudgeScore(k, typed[k - 1], true, "5.0", "10.0");
            in.vecJudgeTexts.push_back(check.strBoxText);
        }
        in.blnRemoveHigh = in.blnRemoveLow = true;
        in.strTieBreaker1 = forms::kTBAddHighest;
        in.strTieBreaker2 = forms::kTBAddLowest;
        std::string step;
        forms::WriteScoreRow(row, forms::ComputeScore(in, step));
        benchmark::DoNotOptimize(row);
    }
}
BENCHMARK(BM_RecordScore);

static void BM_RankDivision100(benchmark::State& state) {
    const forms::ResultsTable scored = FullDivision(HundredNames());
    for (auto _ : state) {
        forms::ResultsTable table = scored;
        std::string step;
        forms::RankDivision(table, forms::kMaxCompetitors, false, forms::kTBAddHighest, forms::kTBAddLowest, step);
        benchmark::DoNotOptimize(forms::HasTies(table));
    }
}
BENCHMARK(BM_RankDivision100)->Unit(benchmark::kMicrosecond);

static void BM_WriteHistoryFile100(benchmark::State& state) {
    platform::TestServices services;
    const forms::CompetitorTable names = HundredNames();
    const forms::ResultsTable table = FullDivision(names);
    const std::string path = platform::ProgramPath(std::string(forms::kHistoryFolder) + "/FORMS_bench.txt");
    for (auto _ : state) forms::WriteHistoryFile(path, names, table);
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(forms::HistoryFileBytes(names, table).size()));
}
BENCHMARK(BM_WriteHistoryFile100)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
