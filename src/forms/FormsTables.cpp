/*
 * Empties the competitor list and results table over their used range, leaving row and slot 0
 * untouched.
 */
#include "FormsTables.h"

namespace forms {

void BlankResults(ResultsTable& table) {
    for (int r = 1; r <= kMaxCompetitors; ++r)
        for (int c = 1; c <= kResultColumns; ++c) table[r][c].clear();
}

void BlankCompetitors(CompetitorList& list) {
    for (int i = 1; i <= kMaxCompetitors; ++i) list[i].clear();
}

}  // namespace forms
