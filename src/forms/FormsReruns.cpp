#include "FormsReruns.h"

#include <array>

#include "FormsRanking.h"
#include "platform/TextFiles.h"

namespace forms {

using platform::TrimBlanks;

namespace {

// Rows from 1 up to the row before the first one whose place, spaces removed, is empty.
int RowsWithPlace(const ResultsTable& table) {
    int n = 0;
    while (n < kMaxCompetitors && !TrimBlanks(table[n + 1][colPlace]).empty()) ++n;
    return n;
}

void ClearScores(ResultRow& row) {
    for (int c = colJudge1; c <= colTieBreaker2; ++c) row[c].clear();
    row[colDeduction].clear();
}

}  // namespace

void KeepPreRerunBackup(const ResultsTable& results, ResultsTable& backup) {
    if (!backup[1][colPlace].empty()) return;
    const int n = RowsWithPlace(results);
    for (int r = 1; r <= n; ++r) backup[r] = results[r];
}

bool ClearTiedRows(ResultsTable& results) {
    if (!HasTies(results)) return false;
    std::array<bool, kMaxCompetitors + 1> tied{};
    std::string previous;
    for (int i = 1; i <= kMaxCompetitors; ++i) {
        const std::string& place = results[i][colPlace];
        if (place.empty()) break;
        if (i > 1 && place == previous) tied[i - 1] = tied[i] = true;
        previous = place;
    }
    // The rerun place marks the rows of this rerun only: a row that an earlier rerun settled loses
    // its mark, so it can be neither picked for rescoring nor put back to its old tied place.
    for (int r = 1; r <= kMaxCompetitors; ++r) {
        if (!tied[r]) {
            results[r][colRerunPlace].clear();
            continue;
        }
        ClearScores(results[r]);
        results[r][colRerunPlace] = results[r][colPlace];
    }
    return true;
}

int FirstUnscoredRow(const ResultsTable& results) {
    for (int r = 1; r <= kMaxCompetitors; ++r)
        if (results[r][colJudge1].empty()) return r;
    return kMaxCompetitors + 1;
}

void RevertToPreRerun(ResultsTable& results, const ResultsTable& backup) {
    if (!TrimBlanks(backup[1][colPlace]).empty()) {
        const int n = RowsWithPlace(backup);
        for (int r = 1; r <= n; ++r) results[r] = backup[r];
        return;
    }
    const int n = RowsWithPlace(results);
    for (int r = 1; r <= n; ++r) {
        if (TrimBlanks(results[r][colRerunPlace]).empty()) continue;
        results[r][colPlace] = results[r][colRerunPlace];
        ClearScores(results[r]);
    }
}

}  // namespace forms
