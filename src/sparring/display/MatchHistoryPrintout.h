#pragma once
// The printout of a match history: the summary text as it stands in the window, then the grid as a
// table of fixed-width text cells, each closed by "|", in "Courier New" 10 on the printer given, or
// smaller where the widest table line would pass the page's printable width. A summary line wider than
// the page is wrapped onto further lines.
#include <string>
#include <vector>

#include "MatchHistoryView.h"
#include "platform/Printer.h"

namespace display {

// Changes the text in place into a cell of at least the width, closed by "|": half the free places
// (halves to the even neighbour) in front, the rest behind. A longer text is kept whole.
void CenterPad(std::string& text, int width);

// Print widths of the 12 grid columns.
inline constexpr int HistoryPrintWidths[HistoryGridColumns] = {7, 11, 12, 4, 4, 4, 4, 8, 11, 8, 6, 9};

// The table's lines as printed: row 0 with "J1" to "J4" for the judge columns, columns 1 to 11
// without surrounding blanks.
std::vector<std::string> HistoryPrintLines(const std::vector<HistoryGridRow>& grid);

// One document: the summary, then the table lines, in a font that fits the widest table line to the
// page; summary lines wider than the page are broken at blanks where they have any.
// A step that fails is passed over without a word, so without a usable printer nothing is printed
// and nothing is reported.
void PrintMatchHistory(platform::Printer& printer, const std::string& summary, const std::vector<HistoryGridRow>& grid);

}  // namespace display
