/*
 * Computes penalty bar values and writes judge votes onto grid buttons. SetButtons must come
 * first, since it sizes one Cell per button. Write and ClearFrom then compare a five-value key
 * with the cell's previous key and rebuild the caption only on a change. Both pass the cell to
 * Show, which sets the colour on every call.
 */
#include "JudgeGrid.h"

#include <QAbstractButton>
#include <QColor>
#include <QWidget>
#include <cmath>

#include "platform/Conversions.h"
#include "platform/FormLayout.h"
#include "platform/WidgetColours.h"

namespace display {

namespace {
const QColor kWhite(255, 255, 255);
const QColor kCyan(0, 255, 255);
const QColor kMagenta(255, 0, 255);
}  // namespace

int PenaltyBarValue(double penalty, double limit) {
    // The sign and the fraction are dropped before the share is taken. Penalty -2.5 with limit 4
    // gives 2/4*100 = 50; 5 against 4 gives 125, capped to 100; a limit of 0 or below gives 0.
    const double n = std::floor(std::fabs(penalty));
    if (limit <= 0 || n == 0) return 0;
    const double v = platform::RoundHalfEven(n / limit * 100.0);
    return v >= 100 ? 100 : static_cast<int>(v);
}

void JudgeGridButtons::SetButtons(std::vector<QWidget*> buttons) {
    m_buttons = std::move(buttons);
    m_cells.assign(m_buttons.size(), Cell{});
}

void JudgeGridButtons::Write(std::size_t k, const ScoringRow& row, int judge) {
    if (k >= m_buttons.size()) return;
    const std::size_t j = static_cast<std::size_t>(judge);
    const double side = row[colPlayer];
    const bool shown = row[colJudge1 + j] != 0 && (side == 1 || side == 2);
    const bool tech = row[colTechJudge1 + j] != 0;
    // A hidden vote keys to zeros, so a change to its points or bonus rebuilds nothing.
    const std::array<double, 5> key = {shown ? 1.0 : 0.0, shown ? side : 0.0, shown ? row[colPoints] : 0.0,
                                       shown && tech ? 1.0 : 0.0, shown && tech ? row[colTech] : 0.0};
    Cell& cell = m_cells[k];
    if (!cell.valid || cell.key != key) {
        cell.key = key;
        cell.valid = true;
        std::string caption;
        if (shown) {
            caption = platform::NumberText(row[colPoints]);
            if (tech) {
                caption += m_separator;
                // A bonus of 0 leaves the separator at the end, e.g. "3 + ".
                if (row[colTech] != 0) caption += platform::NumberText(row[colTech]);
            }
        }
        cell.caption = QString::fromStdString(caption);
    }
    Show(k, !shown ? kWhite : side == 1 ? kCyan : kMagenta, cell);
}

void JudgeGridButtons::ClearFrom(std::size_t k) {
    for (; k < m_buttons.size(); ++k) {
        Cell& cell = m_cells[k];
        if (!cell.valid || cell.key != std::array<double, 5>{}) {
            cell.key = {};
            cell.valid = true;
            cell.caption.clear();
        }
        Show(k, kWhite, cell);
    }
}

void JudgeGridButtons::Show(std::size_t k, const QColor& face, const Cell& cell) {
    QWidget* button = m_buttons[k];
    // The caller has already updated the cell of a missing button.
    if (!button) return;
    platform::SetBackColor(button, face);
    // Compared with what the button shows now, so a button cleared elsewhere is written again.
    if (auto* b = qobject_cast<QAbstractButton*>(button)) {
        if (b->text() != cell.caption) b->setText(cell.caption);
    } else {
        platform::layout::SetCaption(button, cell.caption.toStdString());
    }
}

}  // namespace display
