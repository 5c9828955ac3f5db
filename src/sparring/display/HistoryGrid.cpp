/*
 * Fills a FlexGrid from a built history display, colouring each row by its side, and reads the
 * cells back as text for printing. FillHistoryGrid resets the grid through SizeHistoryGrid before
 * growing it, so no earlier match lingers. ShowHistory pairs the grid with the summary box.
 * PrintShownHistory prints whatever both controls hold at that moment rather than rebuilding the
 * history.
 */
#include "HistoryGrid.h"

#include <QPlainTextEdit>

#include "MatchHistoryPrintout.h"
#include "platform/FlexGrid.h"
#include "platform/Services.h"

namespace display {

void SizeHistoryGrid(platform::FlexGrid& grid, bool withHeader) {
    static const int widths[HistoryGridColumns] = {675, 1005, 1050, 1005, 1005, 1065, 1005, 735, 1005, 675, 555, 810};
    grid.SetDimensions(1, HistoryGridColumns, 1, 0);
    for (int c = 0; c < HistoryGridColumns; ++c) {
        grid.SetColWidth(c, widths[c]);
        grid.SetTextMatrix(0, c, withHeader ? HistoryGridHeader()[static_cast<std::size_t>(c)] : std::string());
        grid.SetCellAlignment(0, c, Qt::AlignHCenter | Qt::AlignTop);
    }
}

void FillHistoryGrid(platform::FlexGrid& grid, const MatchHistoryDisplay& shown) {
    grid.SetRedraw(false);
    SizeHistoryGrid(grid);
    const int rows = static_cast<int>(shown.Grid.size());
    // Row 0 of shown.Grid stands for the header row, which the loop skips, so the header texts
    // from SizeHistoryGrid stay. A display with 5 entries gives a header and 4 data rows.
    grid.SetDimensions(rows, HistoryGridColumns, 1, 0);
    for (int r = 1; r < rows; ++r) {
        const std::size_t i = static_cast<std::size_t>(r);
        // Side 1 draws in blue; any other value draws in red.
        const QColor side = shown.Sides[i] == 1 ? QColor(0, 0, 255) : QColor(255, 0, 0);
        for (int c = 0; c < HistoryGridColumns; ++c) {
            grid.SetTextMatrix(r, c, shown.Grid[i][static_cast<std::size_t>(c)]);
            grid.SetCellAlignment(r, c, Qt::AlignHCenter | Qt::AlignTop);
            if (c <= 10) grid.SetCellForeColor(r, c, side);
        }
        if (shown.Awarded[i]) {
            grid.SetCellForeColor(r, 11, QColor(255, 255, 255));
            grid.SetCellBackColor(r, 11, side);
        }
    }
    grid.SetRedraw(true);
}

std::vector<HistoryGridRow> HistoryGridCells(const platform::FlexGrid& grid) {
    std::vector<HistoryGridRow> cells;
    for (int r = 0; r < grid.Rows(); ++r) {
        HistoryGridRow row;
        for (int c = 0; c < HistoryGridColumns && c < grid.Cols(); ++c)
            row[static_cast<std::size_t>(c)] = grid.TextMatrix(r, c);
        cells.push_back(row);
    }
    return cells;
}

void ShowHistory(platform::FlexGrid& grid, QPlainTextEdit& summaryBox, const MatchHistoryDisplay& shown) {
    FillHistoryGrid(grid, shown);
    // Each CRLF pair in the summary becomes a single newline.
    summaryBox.setPlainText(QString::fromStdString(shown.Summary).replace("\r\n", "\n"));
}

void PrintShownHistory(const QPlainTextEdit& summaryBox, const platform::FlexGrid& grid) {
    // Without a printer nothing is printed and no message is shown.
    if (platform::Printer* printer = platform::services().printer)
        PrintMatchHistory(*printer, summaryBox.toPlainText().toStdString(), HistoryGridCells(grid));
}

}  // namespace display
