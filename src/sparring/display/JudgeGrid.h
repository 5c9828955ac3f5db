#pragma once
// What the console and the score windows both show of the judges' presses and the penalties: the
// bar value of a penalty, the walk over the newest judge rows, and the grid buttons that show them.
#include <QString>
#include <array>
#include <cstddef>
#include <vector>

#include "sparring/engine/clsOSScore.h"

class QColor;
class QWidget;

namespace display {

// Bar value 0 to 100: whole penalty points as a share of the deduction limit (halves to even).
int PenaltyBarValue(double penalty, double limit);

// Walks the judge rows (judge events, not the official's entries) of the scoring table, newest
// first, until visit returns false. Only the newest rows are ever shown, so the walk reads the
// score object's table in place instead of copying the whole table on every pass of the clock loop.
template <class Visit>
void NewestJudgeRows(const clsOSScore& score, Visit visit) {
    for (std::int32_t r = score.ScoringRowsUsed(); r >= 1; --r) {
        const ScoringRow& row = score.ScoringTableRow(r);
        if (row[colRowState] == 0 || row[colPointType] != static_cast<double>(JudgePoints)) continue;
        if (!visit(row)) return;
    }
}

// The buttons of a judges' grid, four to a row (judges 1 to 4), and what each one shows. The text of a
// button is built only when what it shows changes, so an unchanged pass of the clock loop builds none.
class JudgeGridButtons {
public:
    // separator: what stands between the points and the technical bonus (" + " on the console, " "
    // on the score windows).
    explicit JudgeGridButtons(const char* separator) : m_separator(separator) {}

    // The buttons to write; a missing one (nullptr) is passed over.
    void SetButtons(std::vector<QWidget*> buttons);
    std::size_t Count() const { return m_buttons.size(); }

    // Button k shows judge j (0 to 3) of the row: white and empty without a vote of that judge (or
    // with a side other than 1 and 2), else cyan (Blue) or magenta (Red) with the points, and the
    // separator and the technical bonus when the judge gave a technical vote.
    void Write(std::size_t k, const ScoringRow& row, int judge);
    // Buttons k and after: white and empty, so presses no longer in the table never stay shown.
    void ClearFrom(std::size_t k);

private:
    struct Cell {
        std::array<double, 5> key{};  // vote given, side, points, technical vote given, technical bonus
        bool valid = false;
        QString caption;
    };
    void Show(std::size_t k, const QColor& face, const Cell& cell);

    const char* m_separator;
    std::vector<QWidget*> m_buttons;
    std::vector<Cell> m_cells;
};

}  // namespace display
