/*
 * A fixed grid of kListRows by kListCols athlete cells, addressed 1-based, where row 0 or column 0
 * reads as an empty header cell and any other index outside the grid throws
 * errSubscriptOutOfRange. A row counts as free when its first three cells (id, first, last) are
 * empty, and as blank when TrimBlanks leaves them empty. Adding fills the first free row,
 * compaction pulls later rows up into blank ones, and saving trims the typed record and refuses an
 * empty identity or a duplicate.
 */
#include "AthleteList.h"

#include "BracketTables.h"
#include "platform/RuntimeError.h"

namespace bracket {

namespace {
void CheckIndex(int row, int col) {
    if (row < 1 || row > kListRows || col < 1 || col > kListCols)
        throw platform::RuntimeError(platform::errSubscriptOutOfRange);
}
}  // namespace

const std::string& AthleteList::Cell(int row, int col) const {
    static const std::string empty;
    // A row 0 or column 0 index inside the grid's bounds returns the shared empty string: Cell(0,
    // 3) gives "", while Cell(0, kListCols + 1) falls through to CheckIndex and throws.
    if ((row == 0 && col >= 0 && col <= kListCols) || (col == 0 && row >= 0 && row <= kListRows)) return empty;
    CheckIndex(row, col);
    return m_rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
}

void AthleteList::SetCell(int row, int col, std::string text) {
    CheckIndex(row, col);
    m_rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)] = std::move(text);
}

AthleteRecord AthleteList::Row(int row) const {
    CheckIndex(row, 1);
    return m_rows[static_cast<std::size_t>(row - 1)];
}

// A cell that TrimBlanks reduces to empty makes a row blank but not free, so AddToAthleteGrid will
// not write over it.
bool AthleteList::IsFree(int row) const {
    return Cell(row, 1).empty() && Cell(row, 2).empty() && Cell(row, 3).empty();
}

bool AthleteList::IsBlank(int row) const {
    return TrimBlanks(Cell(row, 1)).empty() && TrimBlanks(Cell(row, 2)).empty() && TrimBlanks(Cell(row, 3)).empty();
}

int AthleteList::AthleteCount() const {
    int count = 0;
    for (int r = 1; r <= kListRows; ++r)
        if (!IsBlank(r)) ++count;
    return count;
}

bool AthleteList::AddToAthleteGrid(const std::string& id, const std::string& first, const std::string& last,
                                   const std::string& rank, const std::string& school, const std::string& location) {
    return AddToAthleteGrid(AthleteRecord{id, first, last, rank, school, location});
}

bool AthleteList::AddToAthleteGrid(const AthleteRecord& record) {
    // Takes the first row whose id, first and last are all empty and overwrites all its columns;
    // returns false when no such row is left.
    for (auto& row : m_rows) {
        if (!row[0].empty() || !row[1].empty() || !row[2].empty()) continue;
        row = record;
        return true;
    }
    return false;
}

void AthleteList::RemoveBlankAthleteRows() {
    // For each blank row, the next non-blank row below is moved up with its cells trimmed and its
    // old cells cleared, so it turns blank and is found again later. With rows 1 and 2 blank and
    // row 3 filled, row 3 moves to row 1. The loop returns once no non-blank row remains below.
    for (int i = 1; i <= kListRows - 1; ++i) {
        if (!IsBlank(i)) continue;
        int j = i + 1;
        while (j <= kListRows && IsBlank(j)) ++j;
        if (j > kListRows) return;
        auto& target = m_rows[static_cast<std::size_t>(i - 1)];
        auto& source = m_rows[static_cast<std::size_t>(j - 1)];
        for (std::size_t c = 0; c < kListCols; ++c) {
            target[c] = TrimBlanks(source[c]);
            source[c].clear();
        }
    }
}

void AthleteList::ResetAthleteList() {
    for (auto& row : m_rows)
        for (auto& cell : row) cell.clear();
}

int AthleteList::DuplicateRow(const std::string& id, const std::string& first, const std::string& last,
                              int skipRow) const {
    // Stored cells are compared exactly, without trimming; the first matching 1-based row wins,
    // and 0 means no match.
    for (int i = 1; i <= kListRows; ++i) {
        if (i == skipRow) continue;
        if (Cell(i, 1) == id && Cell(i, 2) == first && Cell(i, 3) == last) return i;
    }
    return 0;
}

std::string AthleteList::SaveAthlete(int row, const AthleteRecord& typed) {
    AthleteRecord record;
    // Trimming the typed copy first means the empty check, the bye check and the duplicate search
    // all use trimmed values.
    for (std::size_t c = 0; c < record.size(); ++c) record[c] = TrimBlanks(typed[c]);
    const std::string& id = record[0];
    const std::string& first = record[1];
    const std::string& last = record[2];
    if (id.empty() && first.empty() && last.empty()) return kMsgAthleteRequired;
    // Any number of bye rows may stand in the list.
    if (id != kBye && first != kBye && last != kBye) {
        if (const int other = DuplicateRow(id, first, last, row))
            return "Duplicate:  Athlete Already Exists in Position " + std::to_string(other) + ". ";
    }
    // The index check comes after the message-returning checks, so an out-of-range row throws only
    // when the record would otherwise be saved.
    CheckIndex(row, 1);
    m_rows[static_cast<std::size_t>(row - 1)] = record;
    // An empty string means the record was stored.
    return {};
}

}  // namespace bracket
