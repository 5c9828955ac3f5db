#pragma once
// The grid of both match-history windows: filled from a built display, read back for the printout.
#include <vector>

#include "MatchHistoryView.h"

class QPlainTextEdit;

namespace platform {
class FlexGrid;
}

namespace display {

// One header row and the data rows: every cell centred at the top, columns 0 to 10 in the side
// colour, "Awarded" white on the side colour where points were awarded.
void FillHistoryGrid(platform::FlexGrid& grid, const MatchHistoryDisplay& shown);
// The grid's cells as they stand now, row by row.
std::vector<HistoryGridRow> HistoryGridCells(const platform::FlexGrid& grid);
// One row of 12 columns at their twip widths, with the header texts or, for a grid that shows no
// match yet, without them.
void SizeHistoryGrid(platform::FlexGrid& grid, bool withHeader = true);

// Shows a built history: the grid filled from it, its summary in the text box.
void ShowHistory(platform::FlexGrid& grid, QPlainTextEdit& summaryBox, const MatchHistoryDisplay& shown);
// Prints the summary and the grid as they stand now, when the program has a printer.
void PrintShownHistory(const QPlainTextEdit& summaryBox, const platform::FlexGrid& grid);

}  // namespace display
