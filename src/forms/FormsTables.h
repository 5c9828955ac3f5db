#pragma once
// The tables of a scored-forms division: the competitor list being prepared, the results table and
// its pre-rerun backup. Row 0 and column 0 are never used, so row n is competitor n and column c is
// the column the scoring, ranking and history code name.
#include <array>
#include <string>

namespace forms {

constexpr int kMaxCompetitors = 100;

// Slot n (1-100) holds competitor n's text; the list ends at the first blank slot.
using CompetitorList = std::array<std::string, kMaxCompetitors + 1>;

// Columns of a results row; every cell is text.
enum ResultColumn : int {
    colPlace = 1,         // competition place ("1", "2", "2", "4"); empty until ranked
    colName = 2,          // competitor's text from the list
    colJudge1 = 3,        // judges 1-5: canonical score texts; empty column 3 = not scored yet
    colJudge5 = 7,
    colTotal = 8,         // general number text
    colTieBreaker1 = 9,   // general number text, empty when none
    colTieBreaker2 = 10,  // general number text, empty when none
    colRerunPlace = 11,   // the tied place a rerun cleared; empty for other rows
    colDeduction = 12,    // restart deduction as typed, empty when none was taken
};
constexpr int kResultColumns = 12;

using ResultRow = std::array<std::string, kResultColumns + 1>;
using ResultsTable = std::array<ResultRow, kMaxCompetitors + 1>;

// Every cell of rows 1-100, columns 1-12 emptied (ClearResultsList, ClearPreRerunList).
void BlankResults(ResultsTable& table);
// Every slot emptied (ClearCompetitorList).
void BlankCompetitors(CompetitorList& list);

}  // namespace forms
