#pragma once
// What the match-history windows show of one match: the grid texts of its scoring-table rows, the
// sums per side (and per round in best of 3) and the summary text; and the reading of a history
// file back into a table. Plain C++: the windows put the results on their controls.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "sparring/engine/clsOSScore.h"

namespace display {

inline constexpr int HistoryGridColumns = 12;
using HistoryGridRow = std::array<std::string, HistoryGridColumns>;

// The values the grid and the summary are built from, besides the table.
struct MatchHistoryValues {
    // Technique values that name a score type; a value that is missing or no number names none.
    std::optional<double> PunchValue, BodyKickValue, HeadKickValue;
    bool DeductMethod = false;  // penalties deducted from the offender's points
    bool BestOf3 = false;
    std::array<double, 3> RoundWinner{};  // 1 Blue, 2 Red, anything else no winner
    std::array<std::string, 3> RoundWinRule;
    std::string Division, Match, BluePlayer, RedPlayer;
    std::string MatchResult;
};

struct MatchHistoryDisplay {
    std::vector<HistoryGridRow> Grid;  // row 0 the header, then one row per used table row
    std::vector<int> Sides;            // per grid row: 0 for the header, 1 Blue, 2 Red (column 8 not 1)
    std::vector<bool> Awarded;         // per grid row: column 10 is not 0 ("Awarded" on the side colour)
    std::string Summary;
};

// The grid's header row.
const HistoryGridRow& HistoryGridHeader();
// A clock value without its colon in the number format "0:00" (130 gives 1:30, 5 gives 0:05).
std::string ClockText(double value);
// The whole display: headerLines puts "Division:", "Match:", "Blue:" and "Red:" in front of the
// summary of a match that is not best of 3 (the prior window; best of 3 always has them).
MatchHistoryDisplay BuildMatchHistory(const ScoringArray& table, const MatchHistoryValues& values, bool headerLines);

// Reads a history file (or the current-match file, which lacks the technique values) into the
// table, rows from 1, replacing what it held; gives the values its key lines name. Never fails on
// what it reads: a short row is completed with zeros, an item that is no number counts 0, a line
// that is neither a row nor a key line is passed over, and rows beyond 100,000 are left out.
MatchHistoryValues ReadMatchHistoryText(const std::string& content, ScoringArray& table);

}  // namespace display
