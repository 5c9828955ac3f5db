// The bracket grid's layout: the views of each bracket size, row heights, column widths and the
// fixed picture of the 64-athlete bracket with its repechage.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "bracket/GridLayout.h"

using namespace bracket;

namespace {

// Collects, in ascending order, the indices of the visible rows among 0 to 62, the main bracket's
// rows; rows 63 and up are checked on their own.
std::vector<int> VisibleRowsUpTo62(const MainGridView& view) {
    std::vector<int> rows;
    for (int r = 0; r <= 62; ++r)
        if (view.rowVisible[static_cast<std::size_t>(r)]) rows.push_back(r);
    return rows;
}

// Returns from, from + 4, and so on up to and including to; EveryFourth(3, 59) yields the 15 rows
// 3, 7, ..., 59.
std::vector<int> EveryFourth(int from, int to) {
    std::vector<int> rows;
    for (int r = from; r <= to; r += 4) rows.push_back(r);
    return rows;
}

TEST(GridLayout, EachBracketSizeShowsItsRoundsOnly) {
    std::vector<int> all, odd;
    for (int r = 0; r <= 62; ++r) all.push_back(r);
    for (int r = 1; r <= 61; r += 2) odd.push_back(r);
    const std::vector<int> smallest = {3, 7, 15, 23, 31, 39, 47, 55, 59};
    struct Case {
        int athletes;
        int visibleCols;
        int firstCol;
        std::vector<int> rows;
    };
    // Visible columns run symmetrically from firstCol to 14 - firstCol, so visibleCols is 15 - 2 *
    // firstCol; for 16 athletes firstCol 2 gives columns 2 to 12, 11 in all. The cases sit on each
    // tier's edges (65 and 33, 32 and 20, 16 and 9, 8 and 5, 4 down to 0), so 65 athletes get the
    // largest view and 0 the smallest.
    const Case cases[] = {
        {65, 15, 0, all}, {64, 15, 0, all}, {33, 15, 0, all}, {32, 13, 1, odd}, {20, 13, 1, odd},
        {16, 11, 2, EveryFourth(3, 59)}, {9, 11, 2, EveryFourth(3, 59)}, {8, 9, 3, smallest},
        {5, 9, 3, smallest}, {4, 7, 4, smallest}, {2, 7, 4, smallest}, {0, 7, 4, smallest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.athletes);
        const MainGridView view = MainVisibility(c.athletes, kBrazilianRepechage);
        EXPECT_EQ(view.intVisibleCols, c.visibleCols);
        for (int col = 0; col < kGridCols; ++col)
            EXPECT_EQ(view.colVisible[static_cast<std::size_t>(col)], col >= c.firstCol && col <= 14 - c.firstCol) << col;
        EXPECT_EQ(VisibleRowsUpTo62(view), c.rows);
        // Under the Brazilian repechage type, rows 63 to 76 stay visible for every bracket size.
        for (int r = 63; r <= 76; ++r) EXPECT_TRUE(view.rowVisible[static_cast<std::size_t>(r)]) << r;
    }
    // The repechage rows go only under exactly "Single Elimination"; the rows around them stay.
    const MainGridView single = MainVisibility(8, kSingleElimination);
    for (int r = 63; r <= 76; ++r) EXPECT_EQ(single.rowVisible[static_cast<std::size_t>(r)], r < 66 || r > 75) << r;
    // An empty elimination type is not exactly "Single Elimination", so row 70, inside the band
    // hidden above, stays visible.
    EXPECT_TRUE(MainVisibility(8, "").rowVisible[70]);
}

TEST(GridLayout, RowHeightsAndColumnWidths) {
    // 3 is not a round size and maps to height 0.
    const std::map<int, int> heights = {{2, 240}, {4, 240}, {8, 480}, {16, 480}, {32, 600}, {64, 600}, {3, 0}};
    for (auto [round, height] : heights) EXPECT_EQ(RowHeightForRound(round), height) << round;
    for (int r = 0; r < kGridRows; ++r) EXPECT_EQ(RowKeepsStandardHeight(r), r >= 63 && r <= 66) << r;
    // The expected widths equal the total over the column count less 30: 15255 / 15 = 1017 gives
    // 987, and 15255 / 9 = 1695 gives 1665.
    EXPECT_EQ(MainColumnWidth(15255, 15), 987);
    EXPECT_EQ(MainColumnWidth(15255, 9), 1665);
    EXPECT_EQ(MainColumnWidth(15195, 15), 983);
}

TEST(GridLayout, PictureColoursEveryPositionCellAndConnectsTheRounds) {
    const std::vector<PictureCell> picture = MainBracketPicture();
    std::map<std::pair<int, int>, PictureCell> byCell;
    int blue = 0, red = 0, connectors = 0, labels = 0;
    for (const PictureCell& c : picture) {
        // emplace returns false when the row and column pair is already in the map, so a cell
        // written twice fails here.
        EXPECT_TRUE(byCell.emplace(std::pair{c.intRow, c.intCol}, c).second) << "cell set twice: " << c.intRow << "," << c.intCol;
        blue += c.back == PictureBack::Blue;
        red += c.back == PictureBack::Red;
        connectors += c.strText == "|";
        labels += c.strText == "2nd & 3rd";
    }
    // The four counts add up to the picture's size, 75 + 72 + 235 + 1 = 383; blue exceeds red by
    // the three repechage result cells checked below.
    EXPECT_EQ(blue, 75);
    EXPECT_EQ(red, 72);
    EXPECT_EQ(connectors, 235);
    EXPECT_EQ(labels, 1);
    EXPECT_EQ(picture.size(), 383u);

    // Every match's position 1 is blue and position 2 red; every middle cell from the round of 32 on
    // is a connector facing the centre; the round of 64 and the final have none.
    for (int m = 1; m <= 72; ++m) {
        SCOPED_TRACE(m);
        const MatchCells& cells = MatchGridLocation(m);
        EXPECT_EQ(byCell.at({cells.Pos1Row, cells.Pos1Col}).back, PictureBack::Blue);
        EXPECT_EQ(byCell.at({cells.Pos2Row, cells.Pos2Col}).back, PictureBack::Red);
        const auto mid = byCell.find({cells.MidRow, cells.MidCol});
        // Matches 1 to 32 and match 63 have no middle cell; for the others, a middle cell in
        // column 6 or lower, left of centre, aligns right and the rest align left.
        if (m <= 32 || m == 63) {
            EXPECT_EQ(mid, byCell.end());
        } else {
            ASSERT_NE(mid, byCell.end());
            EXPECT_EQ(mid->second.strText, "|");
            EXPECT_TRUE(mid->second.blnGreyText);
            EXPECT_EQ(mid->second.align, cells.MidCol <= 6 ? PictureAlign::Right : PictureAlign::Left);
        }
    }
    for (int m : {70, 71, 72}) {
        const GridCell winner = RepechageResultCell(m);
        EXPECT_EQ(byCell.at({winner.Row, winner.Col}).back, PictureBack::Blue) << m;
    }
    // The cell at row 70, column 5 is grey text with default alignment, unlike the connectors.
    const PictureCell& label = byCell.at({70, 5});
    EXPECT_TRUE(label.blnGreyText);
    EXPECT_EQ(label.align, PictureAlign::Default);
    // The places' columns and the spacer rows stay untouched.
    for (const PictureCell& c : picture) {
        // Column 6 may be written only at row 68.
        EXPECT_FALSE(c.intCol == 7 || c.intCol == 8 || (c.intCol == 6 && c.intRow != 68)) << c.intRow << "," << c.intCol;
        EXPECT_FALSE((c.intRow >= 63 && c.intRow <= 66) || c.intRow == 76) << c.intRow;
    }
}

}  // namespace
