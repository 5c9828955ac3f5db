// The grid control as the windows use it: cells by grid row and column with fixed headers, sizes in
// twips with 0 hiding, clicks and scrolling on a real widget offscreen.
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/FlexGrid.h"
#include "platform/RuntimeError.h"

using platform::FlexGrid;

namespace {

QPoint CellCentre(FlexGrid& grid, int row, int col) {
    return grid.visualItemRect(grid.item(row - grid.FixedRows(), col - grid.FixedCols())).center();
}

TEST(FlexGrid, FixedHeadersAndCellsAreAddressedByGridRowAndColumn) {
    FlexGrid grid;
    grid.SetDimensions(65, 7, 1, 1);
    EXPECT_EQ(grid.rowCount(), 64);
    EXPECT_EQ(grid.columnCount(), 6);
    grid.SetTextMatrix(0, 3, "Last Name");
    grid.SetTextMatrix(12, 0, "12");
    grid.SetTextMatrix(12, 3, "<b>Lee</b>");
    EXPECT_EQ(grid.horizontalHeaderItem(2)->text(), "Last Name");
    EXPECT_EQ(grid.verticalHeaderItem(11)->text(), "12");
    EXPECT_EQ(grid.item(11, 2)->text(), "<b>Lee</b>");  // outside text stays plain text
    EXPECT_EQ(grid.TextMatrix(12, 3), "<b>Lee</b>");

    // Cell properties read back as set; a cell without its own colour reports none.
    EXPECT_FALSE(grid.CellBackColor(5, 5).isValid());
    grid.SetCellBackColor(5, 5, QColor(0, 255, 0));
    grid.SetCellForeColor(5, 5, QColor(1, 1, 1));
    grid.SetCellFontBold(5, 5, true);
    grid.SetCellAlignment(5, 5, Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(grid.CellBackColor(5, 5), QColor(0, 255, 0));
    EXPECT_EQ(grid.CellForeColor(5, 5), QColor(1, 1, 1));
    EXPECT_TRUE(grid.CellFontBold(5, 5));
    EXPECT_EQ(grid.CellAlignment(5, 5), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(grid.CellAlignment(6, 6), Qt::AlignLeft | Qt::AlignVCenter);

    for (auto [r, c] : {std::pair{65, 1}, std::pair{1, 7}, std::pair{-1, 0}}) {
        try {
            grid.SetTextMatrix(r, c, "x");
            ADD_FAILURE() << r << "," << c;
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(e.Number(), 9);
        }
    }
    // A new size keeps the cells that stay.
    grid.SetDimensions(70, 7, 1, 1);
    EXPECT_EQ(grid.TextMatrix(12, 3), "<b>Lee</b>");
    EXPECT_EQ(grid.TextMatrix(69, 6), "");
}

TEST(FlexGrid, SizesAreTwipsAndZeroHides) {
    FlexGrid grid;
    grid.SetDimensions(77, 15);
    grid.SetColWidth(3, 983);
    grid.SetRowHeight(31, 600);
    grid.SetColWidth(0, 0);
    grid.SetRowHeight(2, 0);
    EXPECT_EQ(grid.ColWidth(3), 983);
    EXPECT_EQ(grid.columnWidth(3), 66);
    EXPECT_EQ(grid.rowHeight(31), 40);
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_TRUE(grid.isRowHidden(2));
    EXPECT_EQ(grid.RowHeight(2), 0);
    grid.SetRowHeight(2, 240);
    EXPECT_FALSE(grid.isRowHidden(2));

    FlexGrid list;
    list.SetDimensions(65, 7, 1, 1);
    list.SetColWidth(0, 1000);  // the fixed column is the row-number header
    EXPECT_EQ(list.verticalHeader()->width(), 67);
}

TEST(FlexGrid, ClicksAndScrollingReportGridPositions) {
    FlexGrid grid;
    grid.SetDimensions(65, 7, 1, 1);
    grid.resize(600, 200);
    grid.show();
    QSignalSpy clicks(&grid, &FlexGrid::Click);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, 3, 2));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toInt(), 3);
    EXPECT_EQ(clicks[0][1].toInt(), 2);
    // The header row reports row 0, so a window can tell it from the cells.
    QHeaderView* header = grid.horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks[1][0].toInt(), 0);
    EXPECT_EQ(clicks[1][1].toInt(), 2);

    QSignalSpy scrolls(&grid, &FlexGrid::Scroll);
    EXPECT_EQ(grid.TopRow(), 1);
    grid.SetTopRow(30);
    EXPECT_EQ(grid.TopRow(), 30);
    EXPECT_GE(scrolls.size(), 1);
}

}  // namespace
