#pragma once
// The bracket tables of one division: athletes, matches and places, all cells texts, rows and columns
// numbered from 1. The fixed match numbering (next-match table) and the bracket grid's cell of every
// match position live here too, because the engine and the drawing both need them.
#include <array>
#include <cstdint>
#include <string>

#include "platform/RuntimeError.h"
#include "platform/TextFiles.h"

namespace bracket {

// Texts of the program (captions of the lists, statuses, messages).
inline constexpr const char* kStatusNotReady = "Not Ready";
inline constexpr const char* kStatusReady = "Ready";
inline constexpr const char* kStatusComplete = "Complete";
inline constexpr const char* kBye = "BYE";

inline constexpr const char* kSeedingStandard = "Standard BYE System";
inline constexpr const char* kSeedingByesInserted = "Bracketed - BYEs Inserted";
inline constexpr const char* kSeedingSeparate = "Separate By State and School";
inline constexpr const char* kSingleElimination = "Single Elimination";
inline constexpr const char* kBrazilianRepechage = "Brazilian Repechage";
inline constexpr const char* kBracketTypeSparring = "Sparring";
inline constexpr const char* kAthleteListFormat = "Tarnivel Athlete List";

inline constexpr const char* kMsgTooManyAthletes = "Bracketing only supports up to 64 athletes.";
inline constexpr const char* kMsgNoAthletes = "No athletes!";
inline constexpr const char* kMsgSelectSeeding = "Please select a Bracket Seeding Type";
inline constexpr const char* kMsgMatchNotReady = "Match is not Ready.";
inline constexpr const char* kMsgSubsequentComplete =
    "One or more subsequent matches are already complete.  You must clear the winner of that match first.";
inline constexpr const char* kMsgWinnerNotIdentified = "Winner is not identified.";
inline constexpr const char* kMsgDivisionLoaded = "Division Loaded";
inline constexpr const char* kMsgAthleteRequired = "Athlete ID, First Name, or Last Namme is requied!";

inline constexpr int kAthleteRows = 64;
inline constexpr int kAthleteCols = 10;
inline constexpr int kMatchRows = 72;
inline constexpr int kMatchCols = 14;
inline constexpr int kPlaceRows = 8;
inline constexpr int kPlaceCols = 4;

// Columns of AthleteArray.
namespace AthleteCol {
enum : int { FirstMatch = 1, Position = 2, ID = 3, FirstName = 4, LastName = 5, Rank = 6, School = 7, Location = 8,
             Reserved = 9, SortKey = 10 };
}
// Columns of MatchArray. Position p (1 or 2) starts at column PositionStart(p).
namespace MatchCol {
enum : int { Status = 1, Pos1ID = 2, Pos1First = 3, Pos1Last = 4, Pos2ID = 5, Pos2First = 6, Pos2Last = 7,
             WinnerPos = 8, LoserPos = 9, NextMatch = 13, NextPosition = 14 };
constexpr int PositionStart(int position) { return position == 1 ? Pos1ID : Pos2ID; }
}  // namespace MatchCol
// Columns of WinnerArray.
namespace PlaceCol {
enum : int { ID = 1, FirstName = 2, LastName = 3, Display = 4 };
}

// A table of texts with fixed rows and columns. Reading row 0 or column 0 gives the empty text (an
// unset match number reads as "no match"); any other index outside the table is a run-time failure 9,
// so a bad number from a file or a table never reaches memory it does not own.
template <int Rows, int Cols>
class TextTable {
public:
    static constexpr int RowCount = Rows;
    static constexpr int ColCount = Cols;

    const std::string& Get(int row, int col) const {
        if (row == 0 || col == 0) {
            if (row < 0 || row > Rows || col < 0 || col > Cols) throw platform::RuntimeError(platform::errSubscriptOutOfRange);
            return Empty();
        }
        Check(row, col);
        return m_cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
    }
    void Set(int row, int col, std::string value) {
        Check(row, col);
        m_cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)] = std::move(value);
    }
    void ClearRow(int row) {
        Check(row, 1);
        for (auto& cell : m_cells[static_cast<std::size_t>(row - 1)]) cell.clear();
    }
    void Clear() {
        for (auto& r : m_cells)
            for (auto& cell : r) cell.clear();
    }
    void SwapRows(int a, int b) {
        Check(a, 1);
        Check(b, 1);
        std::swap(m_cells[static_cast<std::size_t>(a - 1)], m_cells[static_cast<std::size_t>(b - 1)]);
    }
    bool operator==(const TextTable&) const = default;

private:
    static void Check(int row, int col) {
        if (row < 1 || row > Rows || col < 1 || col > Cols) throw platform::RuntimeError(platform::errSubscriptOutOfRange);
    }
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
    std::array<std::array<std::string, Cols>, Rows> m_cells{};
};

using AthleteTable = TextTable<kAthleteRows, kAthleteCols>;
using MatchTable = TextTable<kMatchRows, kMatchCols>;
using WinnerTable = TextTable<kPlaceRows, kPlaceCols>;

// The fixed next match of every match: its number (0 for none) and the winner's position there.
struct NextMatchEntry {
    int intMatch;
    int intPosition;
};
NextMatchEntry NextMatchOf(int intMatchNumber);  // 1 to 72, otherwise failure 9

// The bracket grid (15 columns by 77 rows, 64-athlete layout): the cells of position 1, position 2 and
// the middle cell of every match. Fixed; the 216 cells are all different.
struct MatchCells {
    int Pos1Row, Pos1Col, Pos2Row, Pos2Col, MidRow, MidCol;
};
inline constexpr int kGridRows = 77;
inline constexpr int kGridCols = 15;
const MatchCells& MatchGridLocation(int intMatchNumber);  // 1 to 72, otherwise failure 9
// The cell where the drawing writes the winner of match 70, 71 or 72 under Brazilian repechage (a
// cell no match owns); failure 9 for any other match.
struct GridCell {
    int Row, Col;
};
GridCell RepechageResultCell(int intMatchNumber);
// The match owning a grid cell (position 1, position 2 or middle cell), 0 when no match owns it.
int FindMatchAtCell(int intRow, int intCol);

// Bracket size for N athletes (2, 4, 8, 16, 32 or 64); 0 when N is outside 1 to 64.
int BracketSizeFor(int intAthletes);
// The number of grid columns a bracket of that size occupies (15, 13, 11, 9, 7; 7 for 2 as well).
int VisibleColsForSize(int intSize);
// The round view chosen from intVisibleCols when a division begins or is reloaded.
std::string RoundViewForVisibleCols(int intVisibleCols);
// The athlete count a round view lays the grid out for; 0 for no selection or another text.
int AthletesForRoundView(const std::string& strRoundView);

// Athlete texts. In the grid, the one-match dialog and the places: "ID - First Last", ID, first name
// and last name each only when not empty.
std::string AthleteDisplayText(const std::string& strID, const std::string& strFirst, const std::string& strLast);
// On the "Match" tab and the display: up to three lines, each of ID and first name followed by CR LF
// (so an athlete without a last name ends with a line break).
std::string AthleteLinesText(const std::string& strID, const std::string& strFirst, const std::string& strLast);
// For the sparring console: the same lines joined by "_".
std::string AthleteConsoleText(const std::string& strID, const std::string& strFirst, const std::string& strLast);

using platform::TrimBlanks;
// A whole number stored in a table or a file ("7", "33", blanks around allowed); anything else is a
// run-time failure 13, as the conversion of such a text reports it.
int WholeNumber(const std::string& text);

}  // namespace bracket
