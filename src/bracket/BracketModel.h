#pragma once
// One division's bracket without a window: the three tables, the division details of the setup tab,
// Begin Division's generation, seeding, winner advance and readiness, the Brazilian repechage ladders,
// the places and the recording and clearing of results. A bracket window owns one model, writes its
// setup boxes into Details before it begins or saves, and draws the grid from the tables.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "AthleteList.h"
#include "BracketTables.h"
#include "platform/Time.h"

namespace bracket {

// The division's settings as the setup tab holds them (the two lists as their current texts; empty
// for no selection).
struct DivisionDetails {
    std::string strDivisionFile;
    std::string strDivisionFileFormat;
    std::string strDivisionNumber;
    std::string strDivisionName;
    std::string strBracketSeedingType;
    std::string strBracketEliminationType;
    bool operator==(const DivisionDetails&) const = default;
};

// The readiness highlight of a match's middle cell.
enum class MatchHighlight { White, Green, Yellow };

// One place written into the bracket grid: the label in column 6 and the athlete text in column 7.
struct PlaceCell {
    int intPlace;
    int intRow;
    std::string strLabel;
    std::string strText;
};

// One text of the bracket grid: a match position, or the winner of match 70, 71 or 72.
struct GridText {
    int intRow;
    int intCol;
    std::string strText;
};

// One placement of the seeding: the first match and the position ("1" or "2") of the k-th athlete.
struct Placement {
    int intMatch;
    int intPosition;
    bool operator==(const Placement&) const = default;
};

// Placements of N athletes (1 to 64) in the order of the athletes; empty for any other N.
std::vector<Placement> StandardPlacements(int intAthletes);
std::vector<Placement> SeparationPlacements(int intAthletes);
// First-round matches of the bracket of that size in bit-reversal order and in dealing order.
std::vector<int> BitReversalOrder(int intSize);
std::vector<int> DealingOrder(int intSize);

class BracketModel {
public:
    BracketModel();

    // The tables, row and column numbers from 1 (columns: AthleteCol, MatchCol, PlaceCol).
    AthleteTable AthleteArray;
    MatchTable MatchArray;
    WinnerTable WinnerArray;
    DivisionDetails Details;

    std::int32_t intMainPlayers = 64;
    std::int32_t intVisibleCols = 15;
    // The match the official opened from the grid; 0 when the last click hit no match.
    std::int16_t intCurrentMatch = 0;

    // Brazilian repechage only when the elimination type reads exactly so; read at every step.
    bool IsBrazilianRepechage() const { return Details.strBracketEliminationType == kBrazilianRepechage; }

    void ResetAthleteArray();
    void ResetMatchArray();
    // Columns 13 and 14 of every match from the fixed numbering; nothing else changes.
    void RestoreNextMatchTable();
    void ResetWinnerArray();

    // Begin Division's bracket generation from the athlete list: a blank division number becomes the
    // time stamp; the athletes are copied (only rows with an ID, first or last name, in list order, into
    // rows 1 to N), checked for duplicates, seeded, placed into their matches, given byes, marked ready
    // and the byes advanced; the places are computed. Once the athletes have passed the duplicate check,
    // and before the seeding (which may still refuse), `layOutForAthletes` receives N: the window lays its
    // grid out for that many athletes there. Returns the refusal message ("No athletes!", the duplicate
    // message, "Please select a Bracket Seeding Type") or an empty text when the bracket runs.
    std::string BeginDivision(const AthleteList& list, const platform::DateTimeValue& now,
                              const std::function<void(std::int32_t)>& layOutForAthletes = {});

    // Seeding of rows 1 to intMainPlayers. Each returns "Bracketing only supports up to 64 athletes."
    // (nothing placed) for a count outside 1 to 64, else an empty text.
    std::string BracketStandardBYESystem();
    void SortAthleteArray02();
    std::string BracketSeparateAthletes();

    // Winner advance and readiness. A match number outside 1 to 72 is a run-time failure 9.
    void AdvanceMatchWinner(std::int16_t intMatchNumber, std::int16_t intPosition);
    void SetReadyMatches();
    // The match to call next: the lowest-numbered ready match, 0 when none is ready.
    int NextMatchToCall() const;
    // The highlight of every match's middle cell, index 1 to 72 (index 0 unused): the lowest-numbered
    // ready match green, the other ready matches yellow, every other match white.
    std::vector<MatchHighlight> NextMatchHighlights() const;

    // Brazilian repechage ladders.
    void PopulateBrazRepPools();
    void AssignBrazRepPoolA(const std::string& strAthleteID, const std::string& strFirst, const std::string& strLast);
    void AssignBrazRepPoolB(const std::string& strAthleteID, const std::string& strFirst, const std::string& strLast);
    void ResetBrazRepPools();

    // Places 1 to 8, recomputed from the match table.
    void IdentifyWinners();
    void RemoveBYEsFromWinners();
    // The places to write into the grid for the current layout: rowVisible tells whether a grid row is
    // shown (height above 0). Empty when the elimination type is neither of the two.
    std::vector<PlaceCell> DisplayWinnersInMain(const std::function<bool(int)>& rowVisible) const;

    // Recording and clearing the result of intCurrentMatch. Each returns the refusal message, or an empty
    // text when the table changed; after a change the places are recomputed and the ready matches marked
    // (the window then redraws, saves the progress file and refreshes the display).
    std::string BlueMatchWinner();
    std::string RedMatchWinner();
    std::string ClearMatchWinner();
    std::string RecordMatchWinner(std::int16_t intMatchNumber, std::int16_t intPosition);
    std::string ClearMatchWinner(std::int16_t intMatchNumber);

    // The texts of the grid fill: every position cell of matches 1 to 72 ("ID - First Last", empty for
    // an empty position) and, under Brazilian repechage, the result cells of 70, 71 and 72 (the winner
    // once the match is complete, empty before).
    std::vector<GridText> MainBracketCells() const;

    // Convenience readers for a window.
    const std::string& Status(int intMatch) const { return MatchArray.Get(intMatch, MatchCol::Status); }
    bool PositionFilled(int intMatch, int intPosition) const;
    bool PositionHoldsBye(int intMatch, int intPosition) const;
    bool PositionHoldsCompleteAthlete(int intMatch, int intPosition) const;
    // Display text of a position ("ID - First Last").
    std::string PositionText(int intMatch, int intPosition) const;
    // The next match of a match as the table holds it (0 for none); failure 9 when it is no match.
    int NextMatchNumber(int intMatch) const;

private:
    void CopyPosition(int fromMatch, int fromPosition, int toMatch, int toPosition);
    void SetPosition(int match, int position, const std::string& id, const std::string& first, const std::string& last);
    void ClearPosition(int match, int position);
    void EmptyMatch(int match);
    void AssignToPool(const int (&slots)[5][2], const std::string& id, const std::string& first, const std::string& last);
    bool PlaceFromMatch(int place, int match, bool winner);
    bool PlaceHoldsBye(int place) const;
    bool PlaceEmpty(int place) const;
    void ApplyPlacements(const std::vector<Placement>& placements);
};

}  // namespace bracket
