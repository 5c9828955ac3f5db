#pragma once
// The grid of both match-history windows: filled from a built display, read back for the printout.
#include <vector>

#include "MatchHistoryView.h"

namespace platform {
class FlexGrid;
}

namespace display {

// One header row and the data rows: every cell centred at the top, columns 0 to 10 in the side
// colour, "Awarded" white on the side colour where points were awarded.
void FillHistoryGrid(platform::FlexGrid& grid, const MatchHistoryDisplay& shown);
// The grid's cells as they stand now, row by row.
std::vector<HistoryGridRow> HistoryGridCells(const platform::FlexGrid& grid);
// Twip widths of the 12 columns.
void SizeHistoryGrid(platform::FlexGrid& grid);

}  // namespace display
