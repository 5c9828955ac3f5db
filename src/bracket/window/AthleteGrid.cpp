/*
 * Copies athlete texts between the setup grid and an AthleteList, cell for cell, with rows and
 * columns numbered from 1 on both sides.
 */
#include "AthleteGrid.h"

#include "platform/FlexGrid.h"

namespace bracket_window {

bracket::AthleteList ReadAthleteGrid(const platform::FlexGrid& grid) {
    bracket::AthleteList list;
    for (int r = 1; r <= bracket::kListRows; ++r)
        for (int c = 1; c <= bracket::kListCols; ++c) list.SetCell(r, c, grid.TextMatrix(r, c));
    return list;
}

void WriteAthleteRow(platform::FlexGrid& grid, int row, const bracket::AthleteRecord& record) {
    // The record's fields start at index 0, so grid column 1 takes field 0.
    for (int c = 1; c <= bracket::kListCols; ++c) grid.SetTextMatrix(row, c, record[static_cast<std::size_t>(c - 1)]);
}

}  // namespace bracket_window
