#pragma once
// The athlete list of the setup tab as its grid shows it: rows 1 to 64, columns 1 to 6 (ID, first
// name, last name, rank, school, location) below the header row and beside the row numbers.
#include "bracket/AthleteList.h"

namespace platform {
class FlexGrid;
}

namespace bracket_window {

bracket::AthleteList ReadAthleteGrid(const platform::FlexGrid& grid);
void WriteAthleteRow(platform::FlexGrid& grid, int intRow, const bracket::AthleteRecord& record);

}  // namespace bracket_window
