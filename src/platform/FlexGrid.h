#pragma once
// The program's grid control: a table of text cells, each with its own background and text colour,
// bold flag and alignment, columns and rows sized in twips (0 hides one), a first row and a first
// column that can stay fixed as headers, a top row that scrolls, a redraw switch and click and scroll
// events. Cells are addressed by grid row and column from 0, fixed ones included, so a window reads
// and writes its grid as the design tables number it.
#include <QColor>
#include <QTableWidget>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    // Rows and columns of the grid, fixed ones included. A fixed row or column (0 or 1 of each) stands
    // before the others and does not scroll. Cells that stay keep their contents; new cells are empty.
    void SetDimensions(int rows, int cols, int fixedRows = 0, int fixedCols = 0);
    int Rows() const { return m_rows; }
    int Cols() const { return m_cols; }
    int FixedRows() const { return m_fixedRows; }
    int FixedCols() const { return m_fixedCols; }

    // Cell contents. Any row or column outside the grid is a run-time failure 9 (subscript out of range).
    std::string TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const std::string& text);
    // A cell's own colours; an invalid colour means the cell has none and shows the grid's.
    QColor CellBackColor(int row, int col) const;
    void SetCellBackColor(int row, int col, const QColor& colour);
    QColor CellForeColor(int row, int col) const;
    void SetCellForeColor(int row, int col, const QColor& colour);
    bool CellFontBold(int row, int col) const;
    void SetCellFontBold(int row, int col, bool bold);
    Qt::Alignment CellAlignment(int row, int col) const;
    void SetCellAlignment(int row, int col, Qt::Alignment alignment);

    // Sizes in twips as set (15 twips to a pixel); 0 hides the column or row.
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int twips);
    // The grid's own size in twips.
    int WidthTwips() const { return width() * 15; }
    int HeightTwips() const { return height() * 15; }

    // Text colour of every cell without a colour of its own.
    QColor ForeColor() const;
    void SetForeColor(const QColor& colour);

    // The first scrolling row shown (a grid row number), and scrolling so that a row comes first.
    int TopRow() const;
    void SetTopRow(int row);

    // Off: changes are not painted until it is switched on again (one repaint for many changes).
    bool Redraw() const { return updatesEnabled(); }
    void SetRedraw(bool on) { setUpdatesEnabled(on); }

signals:
    // A click on a cell, fixed cells included, by grid row and column.
    void Click(int row, int col);
    // The grid scrolled; TopRow() tells where it now stands.
    void Scroll();

private:
    QTableWidgetItem* Item(int row, int col) const;
    void CheckCell(int row, int col) const;
    QColor CellColour(int row, int col, int role) const;
    void SetCellColour(int row, int col, int role, const QColor& colour);
    void ApplyColWidth(int col);
    void ApplyRowHeight(int row);

    int m_rows = 0;
    int m_cols = 0;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    std::vector<int> m_colWidths;   // twips
    std::vector<int> m_rowHeights;  // twips
    std::unique_ptr<QTableWidgetItem> m_corner;  // the cell where the fixed row and column cross (no item of the table's own)
};

}  // namespace platform
