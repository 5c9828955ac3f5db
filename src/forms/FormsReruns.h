#pragma once
// Reruns of ties: the backup of the results from before the first rerun, clearing the tied rows so
// that only they are scored again, and the revert to the backup (or, without one, to the tied places).
#include "FormsDivision.h"

namespace forms {

// Takes the backup unless it holds one already (its row 1 has a place): rows from 1 up to the row
// before the first row without a place, all twelve columns.
void KeepPreRerunBackup(const ResultsTable& results, ResultsTable& backup);
// Clears every row of every group of consecutive equal places: judges, total, tie breakers and
// deduction emptied, the place kept and copied into the rerun-place column; every other row's
// rerun place is emptied, so the column marks exactly the rows of this rerun. False when no two
// consecutive rows share a place (nothing is changed then).
bool ClearTiedRows(ResultsTable& results);
// The first row, from 1, without a judge-1 score; 101 when rows 1-100 all have one.
int FirstUnscoredRow(const ResultsTable& results);
// Restores the backup's rows (up to its first row without a place); without a backup, every row
// with a rerun place gets that place back and loses its rerun scores.
void RevertToPreRerun(ResultsTable& results, const ResultsTable& backup);

}  // namespace forms
