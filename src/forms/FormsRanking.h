#pragma once
// Ranking a fully scored forms division: the sort by total and the competition places (1, 2, 2, 4),
// the tie-group pass that reorders and re-places each group of equal places by one key (the rerun
// totals, tie-breaker 1, tie-breaker 2), and the look for ties that remain.
#include <string>

#include "FormsDivision.h"

namespace forms {

// A total or tie-breaker cell read as a number; an empty cell (a key of 0 is stored empty) counts as 0.
double KeyValue(const std::string& cell);

// Rows from 1 up to the first row whose name is empty, at most 100.
int CountNamedRows(const ResultsTable& table);
// Exchange sort of rows 1-n by total, highest first (rows move whole).
void SortByTotal(ResultsTable& table, int n);
// Places in row order: equal totals share the first one's row number.
void PlaceByTotal(ResultsTable& table, int n);
// Each run of rows 1..intCompetitorCount with equal place texts is sorted by the key column,
// highest first, and placed again from its first row's number.
void TieGroupPass(ResultsTable& table, int intCompetitorCount, int intKeyColumn);

// The ranking stages of a recording that completed the division, up to the tie-breaker passes:
// the rerun ranking (rerun mode) or the sort and the places, then tie-breaker 1 and 2 unless their
// step is "None". Sets strStep before each stage, as the recording names them.
void RankDivision(ResultsTable& table, int intCompetitorCount, bool blnRerunMode, const std::string& strTieBreaker1,
                  const std::string& strTieBreaker2, std::string& strStep);

// Two consecutive rows, from row 1 up to the first row without a place, share a place text.
bool HasTies(const ResultsTable& table);

}  // namespace forms
