#pragma once
// The printed bracket: the bracket grid as the official sees it in the current round view, as text
// placed at computed positions in landscape. A header line with the division's settings, then a
// printed line for every row the view shows, each cell's text at its column's place, cut to the
// column's width, in an ink chosen by the cell's background. A grid wider than the page is scaled
// down to the printable width as a whole (positions, widths, steps and font alike).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Printer.h"

namespace bracket {

// What the printout reads of the bracket grid: sizes in twips (0 for what the view hides), texts and
// background colours (none for a cell without a colour of its own), and the grid's font name.
struct PrintGrid {
    struct Cell {
        std::string strText;
        std::optional<platform::PrintColor> back;
    };
    int intRows = 0;
    int intCols = 0;
    std::vector<int> rowHeights;
    std::vector<int> colWidths;
    std::vector<Cell> cells;  // row by row
    std::string strFontName;

    void Resize(int rows, int cols);
    Cell& At(int row, int col) { return cells[static_cast<std::size_t>(row * intCols + col)]; }
    const Cell& At(int row, int col) const { return cells[static_cast<std::size_t>(row * intCols + col)]; }
};

// The division's settings for the header line, as the setup boxes hold them.
struct PrintHeader {
    std::string strDivisionNumber;
    std::string strDivisionName;
    std::string strSeedingType;
    std::string strEliminationType;
};

// Prints the whole bracket as one landscape document and ends it. A printer failure is passed on.
void PrintBracket(platform::Printer& printer, const PrintGrid& grid, std::int16_t intVisibleCols,
                  const PrintHeader& header);

// The text cut to the width (in twips, in the printer's current font) by dropping characters from its
// end; a lone "|" in the left half (columns 0 to 6) is moved to the column's right edge.
std::string FitTextToWidth(platform::Printer& printer, std::string strText, float sngWidth, std::int16_t intCol);

}  // namespace bracket
