#pragma once
// The bracket grid's layout without a window: which columns and rows a division's size shows, the
// row heights of the round views, the column width of a view, and the fixed picture of the whole
// 64-athlete bracket with both repechage ladders (position colours, connectors, the "2nd & 3rd"
// label). The bracket window, its display copy and its printout all lay the grid out from these.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "BracketTables.h"

namespace bracket {

// Every column and row at its standard size, in twips.
inline constexpr int kMainColWidth = 2145;
inline constexpr int kMainRowHeight = 240;

// The columns and rows that a division of a given size shows, and how many columns that is.
struct MainGridView {
    std::int32_t intVisibleCols = 15;
    std::array<bool, kGridCols> colVisible{};
    std::array<bool, kGridRows> rowVisible{};
};
// The outer rounds that the count does not use are hidden (a count between two bracket sizes takes
// the larger; 0 the smallest); under exactly "Single Elimination" the repechage rows 66 to 75 too.
MainGridView MainVisibility(std::int32_t lngAthletes, const std::string& strEliminationType);
// Row height of a round view: 240 for 2 or 4, 480 for 8 or 16, 600 for 32 or 64, 0 for anything else.
// Rows 63 to 66 (between the final's places and the repechage) always stay 240 high.
int RowHeightForRound(int intRoundOf);
bool RowKeepsStandardHeight(int intRow);
// Width of each visible column: the grid's width shared by the visible columns, less 30 twips.
int MainColumnWidth(int intGridWidthTwips, int intVisibleCols);

// The fixed picture, cell by cell.
enum class PictureBack { None, Blue, Red };
enum class PictureAlign { Default, Right, Left };
struct PictureCell {
    int intRow;
    int intCol;
    PictureBack back;
    std::string strText;  // "|" for a connector, "2nd & 3rd" for the label, otherwise empty
    bool blnGreyText;     // connectors and the label
    PictureAlign align;   // connectors face the centre of the bracket
};
std::vector<PictureCell> MainBracketPicture();

}  // namespace bracket
