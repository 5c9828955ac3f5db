#include "FormsRanking.h"

#include <optional>
#include <utility>
#include <vector>

#include "platform/Conversions.h"
#include "FormsScoring.h"
#include "platform/TextFiles.h"

namespace forms {

double KeyValue(const std::string& cell) {
    if (platform::TrimBlanks(cell).empty()) return 0;
    return platform::CDbl(cell);
}

int CountNamedRows(const ResultsTable& table) {
    int n = 0;
    while (n < kMaxCompetitors && !table[n + 1][colName].empty()) ++n;
    return n;
}

namespace {

// The exchange sort over rows first..last by the key, highest first. Equal keys are never exchanged
// with each other, but an exchange with a third row can reverse them: this exact sequence decides
// the order among equals.
// Each row's key is read once, when first compared, and moves with its row; a cell that is no number
// fails at the same comparison as it would when read every time.
void ExchangeSort(ResultsTable& table, int first, int last, int intKeyColumn) {
    if (last <= first) return;
    std::vector<std::optional<double>> keys(static_cast<std::size_t>(last - first + 1));
    auto key = [&](int r) {
        std::optional<double>& k = keys[static_cast<std::size_t>(r - first)];
        if (!k) k = KeyValue(table[r][intKeyColumn]);
        return *k;
    };
    for (int j = first; j < last; ++j)
        for (int k = j + 1; k <= last; ++k)
            if (key(k) > key(j)) {
                std::swap(table[j], table[k]);
                std::swap(keys[static_cast<std::size_t>(j - first)], keys[static_cast<std::size_t>(k - first)]);
            }
}

void PlaceRows(ResultsTable& table, int first, int last, int intKeyColumn) {
    double previous = -100;
    int place = 0;
    for (int r = first; r <= last; ++r) {
        const double key = KeyValue(table[r][intKeyColumn]);
        if (key != previous) {
            place = r;
            previous = key;
        }
        table[r][colPlace] = std::to_string(place);
    }
}

}  // namespace

void SortByTotal(ResultsTable& table, int n) { ExchangeSort(table, 1, n, colTotal); }

void PlaceByTotal(ResultsTable& table, int n) { PlaceRows(table, 1, n, colTotal); }

void TieGroupPass(ResultsTable& table, int intCompetitorCount, int intKeyColumn) {
    const int last = std::min(intCompetitorCount, kMaxCompetitors);
    int i = 1;
    while (i <= last - 1) {
        int size = 1;
        for (int j = i + 1; j <= last; ++j)
            if (table[j][colPlace] == table[i][colPlace]) ++size;
        if (size == 1) {
            ++i;
            continue;
        }
        ExchangeSort(table, i, i + size - 1, intKeyColumn);
        PlaceRows(table, i, i + size - 1, intKeyColumn);
        i += size;
    }
}

void RankDivision(ResultsTable& table, int intCompetitorCount, bool blnRerunMode, const std::string& strTieBreaker1,
                  const std::string& strTieBreaker2, std::string& strStep) {
    strStep = "Calculate the Division Results.";
    const int n = CountNamedRows(table);
    if (blnRerunMode) {
        strStep = "Ranking Rerun Competitors.";
        TieGroupPass(table, intCompetitorCount, colTotal);
    } else {
        strStep = "Ranking the Competitors.";
        SortByTotal(table, n);
        strStep = "Placing the Competitors.";
        PlaceByTotal(table, n);
    }
    if (strTieBreaker1 != kTBNone) {
        strStep = "Rank by Tie Breaker 1.";
        TieGroupPass(table, intCompetitorCount, colTieBreaker1);
    }
    if (strTieBreaker2 != kTBNone) {
        strStep = "Rank by Tie Breaker 2.";
        TieGroupPass(table, intCompetitorCount, colTieBreaker2);
    }
}

bool HasTies(const ResultsTable& table) {
    std::string previous;
    for (int r = 1; r <= kMaxCompetitors; ++r) {
        const std::string& place = table[r][colPlace];
        if (place.empty()) break;
        if (place == previous) return true;
        previous = place;
    }
    return false;
}

}  // namespace forms
