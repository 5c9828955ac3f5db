#include "BracketTables.h"

#include <cctype>

namespace bracket {

using platform::RuntimeError;

NextMatchEntry NextMatchOf(int m) {
    if (m < 1 || m > kMatchRows) throw RuntimeError(platform::errSubscriptOutOfRange);
    // Main bracket: matches 2k - 1 and 2k meet in match 32 + k.
    if (m <= 62) return {32 + (m + 1) / 2, (m % 2 == 1) ? 1 : 2};
    // Repechage ladders climb two numbers at a time, always into position 1; the tops, the final and
    // the second-and-third match have no next match.
    if (m >= 64 && m <= 69) return {m + 2, 1};
    return {0, 0};
}

namespace {

struct GridTable {
    std::array<MatchCells, kMatchRows + 1> cells{};
    GridTable() {
        // Main bracket: the first round of 64 takes every fourth row, first half in column 0 and second
        // half in column 14; each later match stands between the middle cells of the two matches that
        // feed it, one column further in.
        const int roundFirst[] = {1, 33, 49, 57, 61};
        const int roundLast[] = {32, 48, 56, 60, 62};
        for (int round = 0; round < 5; ++round) {
            const int first = roundFirst[round];
            const int last = roundLast[round];
            const int half = (last - first + 1) / 2;
            for (int m = first; m <= last; ++m) {
                const bool leftHalf = m < first + half;
                const int col = leftHalf ? round : 14 - round;
                MatchCells c{};
                if (round == 0) {
                    const int k = leftHalf ? m - first : m - first - half;
                    c = {4 * k, col, 4 * k + 2, col, 4 * k + 1, col};
                } else {
                    const int feeder1 = 2 * (m - 32) - 1;
                    const int feeder2 = 2 * (m - 32);
                    const int r1 = cells[static_cast<std::size_t>(feeder1)].MidRow;
                    const int r2 = cells[static_cast<std::size_t>(feeder2)].MidRow;
                    c = {r1, col, r2, col, (r1 + r2) / 2, col};
                }
                cells[static_cast<std::size_t>(m)] = c;
            }
        }
        cells[63] = {31, 5, 31, 9, 31, 7};
        // Repechage ladders below the places: rung i of pool A in column i, of pool B in column 14 - i,
        // each rung's position 1 in the connector row of the rung below, so a ladder descends one row
        // per rung towards the centre.
        for (int rung = 0; rung < 4; ++rung) {
            const int row = 70 + rung;
            cells[static_cast<std::size_t>(64 + 2 * rung)] = {row, rung, row + 2, rung, row + 1, rung};
            cells[static_cast<std::size_t>(65 + 2 * rung)] = {row, 14 - rung, row + 2, 14 - rung, row + 1, 14 - rung};
        }
        // The second-and-third match stands in column 5 under the final.
        cells[72] = {67, 5, 69, 5, 68, 5};
    }
};

const GridTable& Grid() {
    static const GridTable table;
    return table;
}

}  // namespace

const MatchCells& MatchGridLocation(int m) {
    if (m < 1 || m > kMatchRows) throw RuntimeError(platform::errSubscriptOutOfRange);
    return Grid().cells[static_cast<std::size_t>(m)];
}

GridCell RepechageResultCell(int m) {
    switch (m) {
    case 70: return {74, 4};
    case 71: return {74, 10};
    case 72: return {68, 6};
    default: throw RuntimeError(platform::errSubscriptOutOfRange);
    }
}

int FindMatchAtCell(int row, int col) {
    for (int m = 1; m <= kMatchRows; ++m) {
        const MatchCells& c = Grid().cells[static_cast<std::size_t>(m)];
        if ((c.Pos1Row == row && c.Pos1Col == col) || (c.Pos2Row == row && c.Pos2Col == col) ||
            (c.MidRow == row && c.MidCol == col))
            return m;
    }
    return 0;
}

int BracketSizeFor(int n) {
    if (n < 1 || n > 64) return 0;
    int size = 2;
    while (size < n) size *= 2;
    return size;
}

int VisibleColsForSize(int size) {
    switch (size) {
    case 64: return 15;
    case 32: return 13;
    case 16: return 11;
    case 8: return 9;
    default: return 7;
    }
}

std::string RoundViewForVisibleCols(int cols) {
    switch (cols) {
    case 13: return "Round of 32";
    case 11: return "Round of 16";
    case 9: return "Quarter Finals";
    case 7: return "Semi Finals";
    default: return "Round of 64";
    }
}

int AthletesForRoundView(const std::string& view) {
    if (view == "Round of 64") return 64;
    if (view == "Round of 32") return 32;
    if (view == "Round of 16") return 16;
    if (view == "Quarter Finals") return 8;
    if (view == "Semi Finals") return 4;
    if (view == "Finals") return 2;
    return 0;
}

namespace {
// ID, first name and last name, each only when not empty, the first two followed by their separator.
std::string JoinAthleteTexts(const std::string& id, const std::string& first, const std::string& last,
                             const char* afterID, const char* afterFirst) {
    std::string text;
    if (!id.empty()) text += id + afterID;
    if (!first.empty()) text += first + afterFirst;
    if (!last.empty()) text += last;
    return text;
}
}  // namespace

std::string AthleteDisplayText(const std::string& id, const std::string& first, const std::string& last) {
    return JoinAthleteTexts(id, first, last, " - ", " ");
}

std::string AthleteLinesText(const std::string& id, const std::string& first, const std::string& last) {
    return JoinAthleteTexts(id, first, last, "\r\n", "\r\n");
}

std::string AthleteConsoleText(const std::string& id, const std::string& first, const std::string& last) {
    return JoinAthleteTexts(id, first, last, "_", "_");
}

int WholeNumber(const std::string& text) {
    const std::string t = TrimBlanks(text);
    if (t.empty() || t.size() > 9) throw RuntimeError(platform::errTypeMismatch);
    for (char c : t)
        if (!std::isdigit(static_cast<unsigned char>(c))) throw RuntimeError(platform::errTypeMismatch);
    return std::stoi(t);
}

}  // namespace bracket
