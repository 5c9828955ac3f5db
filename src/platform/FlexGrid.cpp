/*
 * Keeps a grid of design-numbered cells on a QTableWidget: its fixed row and fixed column are the
 * horizontal and vertical headers, so grid coordinates are shifted by m_fixedRows and m_fixedCols
 * before they reach the table. Item turns each grid cell into the header, corner or table item
 * that holds it, and every cell getter and setter goes through it, so an out-of-range address
 * throws there. Sizes are kept in twips and pushed to the widget by ApplyColWidth and
 * ApplyRowHeight. SetDimensions must run before any cell is used.
 */
#include "FlexGrid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "RuntimeError.h"

namespace platform {

namespace {
// 960 twips is 64 pixels and 240 twips is 16 pixels.
constexpr int kDefaultColWidth = 960;  // twips
constexpr int kDefaultRowHeight = 240;
constexpr Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// Fifteen twips to a pixel, rounded, but never below 1, so a shown column keeps some width: 7
// twips gives 1 rather than 0.
int Pixels(int twips) { return std::max(1, static_cast<int>(std::lround(twips / 15.0))); }

// Each cell, header and corner item starts like this: enabled but not selectable or editable.
QTableWidgetItem* NewItem() {
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(kDefaultAlignment);
    return item;
}
}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    // The headers stand for the fixed row and column. Their sizes change only through SetColWidth
    // and SetRowHeight, they may shrink to one pixel, and they stay hidden until SetDimensions
    // asks for a fixed row or column.
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(1);
        header->setSectionsClickable(true);
        header->setHighlightSections(false);
        header->hide();
    }
    horizontalHeader()->setDefaultAlignment(kDefaultAlignment);
    verticalHeader()->setDefaultAlignment(kDefaultAlignment);

    // Table indices start after the fixed row and column: with one of each, table cell (0,0) is
    // reported as grid cell (1,1).
    connect(this, &QTableWidget::cellClicked, this,
            [this](int r, int c) { emit Click(r + m_fixedRows, c + m_fixedCols); });
    // A header click is reported as a click on the fixed cell, but only while that fixed row or
    // column exists.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        if (m_fixedRows > 0) emit Click(0, c + m_fixedCols);
    });
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, [this](int r) {
        if (m_fixedCols > 0) emit Click(r + m_fixedRows, 0);
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
}

void FlexGrid::SetDimensions(int rows, int cols, int fixedRows, int fixedCols) {
    // There is at most one fixed row and one fixed column, and never fewer rows or columns than
    // fixed ones: (0, 5, 1, 1) gives one fixed row and a table of 0 rows and 4 columns.
    fixedRows = std::clamp(fixedRows, 0, 1);
    fixedCols = std::clamp(fixedCols, 0, 1);
    rows = std::max(rows, fixedRows);
    cols = std::max(cols, fixedCols);
    if (fixedRows != m_fixedRows || fixedCols != m_fixedCols) {
        // Another header layout: nothing of the old cells keeps its meaning.
        clear();
        setRowCount(0);
        setColumnCount(0);
        // clear() does not reach the corner item, which is owned here, so it is released
        // separately.
        m_corner.reset();
    }
    m_rows = rows;
    m_cols = cols;
    m_fixedRows = fixedRows;
    m_fixedCols = fixedCols;
    // Shrinking drops the cells past the new bounds. The loops below fill only the empty places,
    // so cells that remain keep their text and formatting.
    setRowCount(rows - fixedRows);
    setColumnCount(cols - fixedCols);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (!item(r, c)) setItem(r, c, NewItem());
    if (fixedRows > 0)
        for (int c = 0; c < columnCount(); ++c)
            if (!horizontalHeaderItem(c)) setHorizontalHeaderItem(c, NewItem());
    if (fixedCols > 0)
        for (int r = 0; r < rowCount(); ++r)
            if (!verticalHeaderItem(r)) setVerticalHeaderItem(r, NewItem());
    // The corner has no place in the table, so it exists only while there is both a fixed row and
    // a fixed column.
    if (fixedRows > 0 && fixedCols > 0 && !m_corner) m_corner.reset(NewItem());
    horizontalHeader()->setVisible(fixedRows > 0);
    verticalHeader()->setVisible(fixedCols > 0);

    // Old sizes are kept and new ones get the defaults. They are applied after the header
    // visibility, so a fixed column or row of 0 twips hides its header again.
    m_colWidths.resize(static_cast<std::size_t>(cols), kDefaultColWidth);
    m_rowHeights.resize(static_cast<std::size_t>(rows), kDefaultRowHeight);
    for (int c = 0; c < cols; ++c) ApplyColWidth(c);
    for (int r = 0; r < rows; ++r) ApplyRowHeight(r);
}

void FlexGrid::CheckCell(int row, int col) const {
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols) throw RuntimeError(errSubscriptOutOfRange);
}

QTableWidgetItem* FlexGrid::Item(int row, int col) const {
    CheckCell(row, col);
    // With one fixed row and column, (0,0) is the corner, (0,3) is horizontal header item 2, (2,0)
    // is vertical header item 1 and (2,3) is table item (1,2).
    if (row < m_fixedRows && col < m_fixedCols) return m_corner.get();
    if (row < m_fixedRows) return horizontalHeaderItem(col - m_fixedCols);
    if (col < m_fixedCols) return verticalHeaderItem(row - m_fixedRows);
    return item(row - m_fixedRows, col - m_fixedCols);
}

std::string FlexGrid::TextMatrix(int row, int col) const { return Item(row, col)->text().toStdString(); }

void FlexGrid::SetTextMatrix(int row, int col, const std::string& text) {
    QTableWidgetItem* cell = Item(row, col);
    const QString q = QString::fromStdString(text);
    if (cell->text() != q) cell->setText(q);
}

QColor FlexGrid::CellColour(int row, int col, int role) const {
    const QVariant v = Item(row, col)->data(role);
    return v.isValid() ? v.value<QBrush>().color() : QColor();
}

void FlexGrid::SetCellColour(int row, int col, int role, const QColor& colour) {
    // An invalid colour removes the role's data, so the cell falls back to the grid's palette.
    Item(row, col)->setData(role, colour.isValid() ? QVariant(QBrush(colour)) : QVariant());
}

QColor FlexGrid::CellBackColor(int row, int col) const { return CellColour(row, col, Qt::BackgroundRole); }
void FlexGrid::SetCellBackColor(int row, int col, const QColor& c) { SetCellColour(row, col, Qt::BackgroundRole, c); }
QColor FlexGrid::CellForeColor(int row, int col) const { return CellColour(row, col, Qt::ForegroundRole); }
void FlexGrid::SetCellForeColor(int row, int col, const QColor& c) { SetCellColour(row, col, Qt::ForegroundRole, c); }

bool FlexGrid::CellFontBold(int row, int col) const {
    const QVariant v = Item(row, col)->data(Qt::FontRole);
    return v.isValid() && v.value<QFont>().bold();
}

void FlexGrid::SetCellFontBold(int row, int col, bool bold) {
    QTableWidgetItem* cell = Item(row, col);
    if (bold) {
        // The bold font copies the grid's current font. Clearing the role on false makes the cell
        // follow the grid's font again.
        QFont f = font();
        f.setBold(true);
        cell->setData(Qt::FontRole, f);
    } else {
        cell->setData(Qt::FontRole, QVariant());
    }
}

Qt::Alignment FlexGrid::CellAlignment(int row, int col) const {
    return Qt::Alignment(Item(row, col)->textAlignment());
}

void FlexGrid::SetCellAlignment(int row, int col, Qt::Alignment alignment) {
    Item(row, col)->setTextAlignment(alignment);
}

int FlexGrid::ColWidth(int col) const {
    if (col < 0 || col >= m_cols) throw RuntimeError(errSubscriptOutOfRange);
    return m_colWidths[static_cast<std::size_t>(col)];
}

void FlexGrid::SetColWidth(int col, int twips) {
    if (col < 0 || col >= m_cols) throw RuntimeError(errSubscriptOutOfRange);
    // A negative size is stored as 0 and hides the column. The getter returns the stored twips,
    // not the pixels shown.
    m_colWidths[static_cast<std::size_t>(col)] = std::max(0, twips);
    ApplyColWidth(col);
}

int FlexGrid::RowHeight(int row) const {
    if (row < 0 || row >= m_rows) throw RuntimeError(errSubscriptOutOfRange);
    return m_rowHeights[static_cast<std::size_t>(row)];
}

void FlexGrid::SetRowHeight(int row, int twips) {
    if (row < 0 || row >= m_rows) throw RuntimeError(errSubscriptOutOfRange);
    m_rowHeights[static_cast<std::size_t>(row)] = std::max(0, twips);
    ApplyRowHeight(row);
}

void FlexGrid::ApplyColWidth(int col) {
    const int twips = m_colWidths[static_cast<std::size_t>(col)];
    // The fixed column is the vertical header, so 0 twips hides the whole header.
    if (col < m_fixedCols) {
        verticalHeader()->setVisible(twips > 0);
        if (twips > 0) verticalHeader()->setFixedWidth(Pixels(twips));
        return;
    }
    const int c = col - m_fixedCols;
    setColumnHidden(c, twips == 0);
    if (twips > 0) setColumnWidth(c, Pixels(twips));
}

void FlexGrid::ApplyRowHeight(int row) {
    const int twips = m_rowHeights[static_cast<std::size_t>(row)];
    if (row < m_fixedRows) {
        horizontalHeader()->setVisible(twips > 0);
        if (twips > 0) horizontalHeader()->setFixedHeight(Pixels(twips));
        return;
    }
    const int r = row - m_fixedRows;
    setRowHidden(r, twips == 0);
    if (twips > 0) setRowHeight(r, Pixels(twips));
}

QColor FlexGrid::ForeColor() const { return palette().color(QPalette::Text); }

void FlexGrid::SetForeColor(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Text, colour);
    setPalette(p);
}

int FlexGrid::TopRow() const {
    // rowAt(0) is the table row at the top of the viewport, or -1 when there is none. An empty
    // grid therefore reports its fixed row count.
    const int r = rowAt(0);
    return (r < 0 ? 0 : r) + m_fixedRows;
}

void FlexGrid::SetTopRow(int row) {
    const int r = row - m_fixedRows;
    if (r < 0 || r >= rowCount()) throw RuntimeError(errSubscriptOutOfRange);
    // The index to scroll to must lie in a shown column. If every column is hidden, nothing
    // scrolls.
    int c = 0;
    while (c < columnCount() && isColumnHidden(c)) ++c;
    if (c == columnCount()) return;
    scrollTo(model()->index(r, c), QAbstractItemView::PositionAtTop);
}

}  // namespace platform
