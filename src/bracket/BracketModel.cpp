/*
 * Builds and runs one division's bracket on the three tables, with each match's status text
 * driving readiness and advance. BeginDivision copies the athletes from the list and seeds them
 * into first-round matches, then fills byes, marks ready matches and advances the byes. From then
 * on each recorded result goes through AdvanceMatchWinner, which copies the winner into the next
 * match and position stored in the match row. Under Brazilian repechage, completing both
 * semifinals fills the ladders 64 to 71 with each finalist's victims, and the final and the ladder
 * tops feed match 72. After every change IdentifyWinners recomputes places 1 to 8 from the match
 * table, and MainBracketCells and DisplayWinnersInMain turn the tables into grid texts.
 */
#include "BracketModel.h"

#include "platform/RuntimeError.h"

namespace bracket {

using platform::RuntimeError;

namespace {

// Only the exact texts "1" and "2" count; empty, padded or any other text gives 0, which callers
// read as no recorded position.
int PositionOf(const std::string& text) {
    if (text == "1") return 1;
    if (text == "2") return 2;
    return 0;
}

// Indexed by place minus 1 when DisplayWinnersInMain builds a place cell.
const char* const kPlaceLabels[kPlaceRows] = {"1st Place:", "2nd Place:", "3rd Place:", "4th Place:",
                                              "5th Place:", "6th Place:", "7th Place:", "8th Place:"};

// Repechage entry slots in the order they are filled: position 2 from the top down, then position 1
// of the bottom match.
const int kPoolASlots[5][2] = {{70, 2}, {68, 2}, {66, 2}, {64, 2}, {64, 1}};
const int kPoolBSlots[5][2] = {{71, 2}, {69, 2}, {67, 2}, {65, 2}, {65, 1}};
// The ladder matches of each pool from the bottom up; PopulateBrazRepPools scans them in this
// order to find the lowest match already holding a victim.
const int kPoolAMatches[4] = {64, 66, 68, 70};
const int kPoolBMatches[4] = {65, 67, 69, 71};

}  // namespace

BracketModel::BracketModel() = default;

// ---------------------------------------------------------------------------------------------- resets

void BracketModel::ResetAthleteArray() { AthleteArray.Clear(); }

// Clearing wipes the next-match columns as well, so they are rebuilt at once; without that
// NextMatchNumber would read 0 and no winner could advance.
void BracketModel::ResetMatchArray() {
    MatchArray.Clear();
    RestoreNextMatchTable();
}

// Both values are stored as decimal text, the form NextMatchNumber and AdvanceMatchWinner read
// back.
void BracketModel::RestoreNextMatchTable() {
    for (int m = 1; m <= kMatchRows; ++m) {
        const NextMatchEntry next = NextMatchOf(m);
        MatchArray.Set(m, MatchCol::NextMatch, std::to_string(next.intMatch));
        MatchArray.Set(m, MatchCol::NextPosition, std::to_string(next.intPosition));
    }
}

void BracketModel::ResetWinnerArray() { WinnerArray.Clear(); }

// ------------------------------------------------------------------------------------------- positions

bool BracketModel::PositionFilled(int m, int p) const {
    // A position is three adjacent columns (ID, first, last name) and counts as filled when any
    // one of them is non-empty, so a bye written only as a last name fills it.
    const int c = MatchCol::PositionStart(p);
    return !MatchArray.Get(m, c).empty() || !MatchArray.Get(m, c + 1).empty() || !MatchArray.Get(m, c + 2).empty();
}

bool BracketModel::PositionHoldsBye(int m, int p) const {
    const int c = MatchCol::PositionStart(p);
    return MatchArray.Get(m, c) == kBye || MatchArray.Get(m, c + 1) == kBye || MatchArray.Get(m, c + 2) == kBye;
}

// All three texts must be present and none may be a bye; byes written as a last name alone already
// fail the first test.
bool BracketModel::PositionHoldsCompleteAthlete(int m, int p) const {
    const int c = MatchCol::PositionStart(p);
    for (int i = 0; i < 3; ++i)
        if (MatchArray.Get(m, c + i).empty()) return false;
    return !PositionHoldsBye(m, p);
}

std::string BracketModel::PositionText(int m, int p) const {
    const int c = MatchCol::PositionStart(p);
    return AthleteDisplayText(MatchArray.Get(m, c), MatchArray.Get(m, c + 1), MatchArray.Get(m, c + 2));
}

// Empty text means there is no next match; a number above 72 is run-time failure 9.
int BracketModel::NextMatchNumber(int m) const {
    const std::string& text = MatchArray.Get(m, MatchCol::NextMatch);
    if (text.empty()) return 0;
    const int n = WholeNumber(text);
    if (n > kMatchRows) throw RuntimeError(platform::errSubscriptOutOfRange);
    return n;
}

void BracketModel::SetPosition(int m, int p, const std::string& id, const std::string& first, const std::string& last) {
    // Writes only the three texts; the status and result columns are left for the caller to set.
    const int c = MatchCol::PositionStart(p);
    MatchArray.Set(m, c, id);
    MatchArray.Set(m, c + 1, first);
    MatchArray.Set(m, c + 2, last);
}

void BracketModel::ClearPosition(int m, int p) { SetPosition(m, p, {}, {}, {}); }

void BracketModel::CopyPosition(int fromMatch, int fromPosition, int toMatch, int toPosition) {
    const int c = MatchCol::PositionStart(fromPosition);
    // Copies first: the source and the target may share a row.
    const std::string id = MatchArray.Get(fromMatch, c);
    const std::string first = MatchArray.Get(fromMatch, c + 1);
    const std::string last = MatchArray.Get(fromMatch, c + 2);
    SetPosition(toMatch, toPosition, id, first, last);
}

// ------------------------------------------------------------------------------------- begin division

std::string BracketModel::BeginDivision(const AthleteList& list, const platform::DateTimeValue& now,
                                        const std::function<void(std::int32_t)>& layOutForAthletes) {
    intMainPlayers = 0;
    // A division number that is empty once trimmed takes the time stamp, so a generated division
    // always carries a number.
    if (TrimBlanks(Details.strDivisionNumber).empty()) Details.strDivisionNumber = platform::FileStamp(now);
    ResetAthleteArray();
    ResetMatchArray();

    // Only rows with an ID, first or last name are athletes; they take rows 1 to N in list order, so a
    // row holding only blanks, a rank or a school can never push an athlete out of the seeding.
    int gridRowOf[kAthleteRows + 1] = {};
    for (int r = 1; r <= kListRows; ++r) {
        if (list.IsBlank(r)) continue;
        // gridRowOf maps each athlete row back to its list row so messages name the rows the user
        // sees: athletes in list rows 1 and 3 (row 2 blank) become rows 1 and 2 with gridRowOf[2]
        // = 3.
        const int row = ++intMainPlayers;
        gridRowOf[row] = r;
        // The six list columns land in order from AthleteCol::ID, so ID, names, rank, school and
        // location keep their order.
        for (int c = 1; c <= kListCols; ++c) AthleteArray.Set(row, AthleteCol::ID + c - 1, list.Cell(r, c));
    }
    // An empty list is refused before the layout callback runs.
    if (intMainPlayers == 0) return kMsgNoAthletes;

    // A row with any of the three texts empty or a bye never starts a pair; a later row can only
    // match one that passes, so no further test is needed on it. The first pair found is reported,
    // for example "Athletes 2 and 5 are the same."
    for (int i = 1; i <= intMainPlayers - 1; ++i) {
        const std::string& id = AthleteArray.Get(i, AthleteCol::ID);
        const std::string& first = AthleteArray.Get(i, AthleteCol::FirstName);
        const std::string& last = AthleteArray.Get(i, AthleteCol::LastName);
        if (id.empty() || first.empty() || last.empty() || id == kBye || first == kBye || last == kBye) continue;
        for (int j = i + 1; j <= intMainPlayers; ++j) {
            if (AthleteArray.Get(j, AthleteCol::FirstName) == first && AthleteArray.Get(j, AthleteCol::ID) == id &&
                AthleteArray.Get(j, AthleteCol::LastName) == last) {
                return "There are duplicate athletes.  Please ensure that each athlete is uniguely identified.  \r\n\r\n"
                       "Athletes " + std::to_string(gridRowOf[i]) + " and " + std::to_string(gridRowOf[j]) +
                       " are the same. ";
            }
        }
    }

    if (layOutForAthletes) layOutForAthletes(intMainPlayers);
    intVisibleCols = 15;
    const std::string& seeding = Details.strBracketSeedingType;
    // Standard and byes-inserted seeding share one routine; separate seeding first sorts the
    // athlete rows. Any other text, empty included, is refused after the copy and the layout
    // callback.
    if (seeding == kSeedingStandard || seeding == kSeedingByesInserted) {
        BracketStandardBYESystem();
    } else if (seeding == kSeedingSeparate) {
        SortAthleteArray02();
        BracketSeparateAthletes();
    } else {
        return kMsgSelectSeeding;
    }

    // Athletes into their first matches.
    for (int i = 1; i <= kAthleteRows; ++i) {
        const std::string& matchText = AthleteArray.Get(i, AthleteCol::FirstMatch);
        const std::string& position = AthleteArray.Get(i, AthleteCol::Position);
        if (matchText.empty() || position.empty()) continue;
        const int m = WholeNumber(matchText);
        if (m < 1 || m > kMatchRows) throw RuntimeError(platform::errSubscriptOutOfRange);
        SetPosition(m, position == "1" ? 1 : 2, AthleteArray.Get(i, AthleteCol::ID),
                    AthleteArray.Get(i, AthleteCol::FirstName), AthleteArray.Get(i, AthleteCol::LastName));
        MatchArray.Set(m, MatchCol::Status, kStatusNotReady);
    }

    // Byes face every athlete left alone in a first-round match.
    for (int m = 1; m <= 63; ++m)
        if (PositionFilled(m, 1) && !PositionFilled(m, 2)) MatchArray.Set(m, MatchCol::Pos2Last, kBye);
    for (int m = 1; m <= 63; ++m)
        if (PositionFilled(m, 2) && !PositionFilled(m, 1)) MatchArray.Set(m, MatchCol::Pos1Last, kBye);

    // Every match with both positions filled (byes included) becomes ready.
    SetReadyMatches();

    // Every later round of the bracket waits for its athletes.
    bool reached = false;
    // Once the lowest-numbered ready match is reached, each later match with an empty status
    // becomes not ready; matches numbered before it keep an empty status.
    for (int m = 1; m <= 63; ++m) {
        if (Status(m) == kStatusReady) reached = true;
        if (reached && Status(m).empty()) MatchArray.Set(m, MatchCol::Status, kStatusNotReady);
    }

    // Athletes facing a bye go through at once; the final is always left to the official.
    for (std::int16_t m = 1; m <= 62; ++m) {
        // Position 1 is tested first: an athlete in 1 facing a bye advances from 1, an athlete in
        // 2 facing a bye advances from 2, and two byes send the bye on from position 1. Advancing
        // writes into the next match, and when that match is numbered higher this loop reaches it
        // later, so chains of byes resolve in one pass.
        if (PositionHoldsCompleteAthlete(m, 1)) {
            if (PositionHoldsBye(m, 2)) AdvanceMatchWinner(m, 1);
        } else if (PositionHoldsCompleteAthlete(m, 2)) {
            if (PositionHoldsBye(m, 1)) AdvanceMatchWinner(m, 2);
        } else if (PositionHoldsBye(m, 1) && PositionHoldsBye(m, 2)) {
            AdvanceMatchWinner(m, 1);
        }
    }

    // Places are computed even though no real match is complete yet, so byes can already settle
    // some of them.
    IdentifyWinners();
    return {};
}

// ----------------------------------------------------------------------------- advance and readiness

void BracketModel::AdvanceMatchWinner(std::int16_t m, std::int16_t p) {
    if (m < 1 || m > kMatchRows) throw RuntimeError(platform::errSubscriptOutOfRange);
    // Any position other than 1 is taken as position 2.
    const int winner = (p == 1) ? 1 : 2;
    const int n = NextMatchNumber(m);
    // The target position is read before any write, and a target other than "1" lands in position
    // 2.
    const std::string target = MatchArray.Get(m, MatchCol::NextPosition);

    // The match is marked complete with its winner and loser positions before anything is copied,
    // since the repechage steps below read these columns.
    MatchArray.Set(m, MatchCol::Status, kStatusComplete);
    MatchArray.Set(m, MatchCol::WinnerPos, winner == 1 ? "1" : "2");
    MatchArray.Set(m, MatchCol::LoserPos, winner == 1 ? "2" : "1");

    if (n != 0) {
        CopyPosition(m, winner, n, target == "1" ? 1 : 2);
        // The next match drops to not ready and becomes ready only once both its positions are
        // filled.
        MatchArray.Set(n, MatchCol::Status, kStatusNotReady);
        if (PositionFilled(n, 1) && PositionFilled(n, 2)) MatchArray.Set(n, MatchCol::Status, kStatusReady);
    }

    const bool brazilian = IsBrazilianRepechage();
    if (m == 63 && brazilian) {
        // The final's loser meets the winner of the pool of athletes beaten by the final's winner.
        const int loser = PositionOf(MatchArray.Get(63, MatchCol::LoserPos));
        // The loser's position picks the ladder whose winner meets it: loser in position 1 means
        // its opponent comes from 71, loser in position 2 from 70.
        const int top = (loser == 1) ? 71 : 70;
        MatchArray.Set(72, MatchCol::Status, kStatusNotReady);
        CopyPosition(63, loser == 1 ? 1 : 2, 72, 1);
        // The ladder top is copied only when it is already complete; otherwise the block for
        // matches 70 and 71 fills position 2 when that match completes later.
        if (!PositionFilled(72, 2) && Status(top) == kStatusComplete) {
            const int topWinner = PositionOf(MatchArray.Get(top, MatchCol::WinnerPos));
            if (topWinner != 0) CopyPosition(top, topWinner, 72, 2);
        }
        // With two athletes there are no victims to climb a ladder, so position 2 of match 72 is a
        // bye and the final's loser advances at once.
        if (intMainPlayers == 2) SetPosition(72, 2, {}, {}, kBye);
        SetReadyMatches();
        if (PositionHoldsBye(72, 2) && Status(72) == kStatusReady) AdvanceMatchWinner(72, 1);
    }

    if ((m == 61 || m == 62) && brazilian) {
        // The pools are built only once both semifinals are complete; any other result in 61 or 62
        // empties all ladder matches.
        if (Status(61) == kStatusComplete && Status(62) == kStatusComplete) PopulateBrazRepPools();
        else ResetBrazRepPools();
    }

    // A completed ladder top feeds match 72 only when it is the ladder the final's loser faces: 70
    // when the final was won from position 1, 71 when won from position 2. Readiness of 72 is left
    // to the caller's SetReadyMatches.
    if ((m == 70 || m == 71) && brazilian && Status(63) == kStatusComplete &&
        MatchArray.Get(63, MatchCol::WinnerPos) == (m == 70 ? "1" : "2") && Status(m) == kStatusComplete) {
        const int topWinner = PositionOf(MatchArray.Get(m, MatchCol::WinnerPos));
        if (topWinner != 0) CopyPosition(m, topWinner, 72, 2);
    }
}

// Complete matches keep their status; any other match with both positions filled, byes counted,
// becomes ready.
void BracketModel::SetReadyMatches() {
    for (int m = 1; m <= kMatchRows; ++m)
        if (PositionFilled(m, 1) && PositionFilled(m, 2) && Status(m) != kStatusComplete)
            MatchArray.Set(m, MatchCol::Status, kStatusReady);
}

int BracketModel::NextMatchToCall() const {
    for (int m = 1; m <= kMatchRows; ++m)
        if (Status(m) == kStatusReady) return m;
    return 0;
}

std::vector<MatchHighlight> BracketModel::NextMatchHighlights() const {
    // Sized 73 so the index is the match number, with index 0 unused.
    std::vector<MatchHighlight> colours(static_cast<std::size_t>(kMatchRows + 1), MatchHighlight::White);
    const int next = NextMatchToCall();
    for (int m = 1; m <= kMatchRows; ++m)
        if (Status(m) == kStatusReady)
            colours[static_cast<std::size_t>(m)] = (m == next) ? MatchHighlight::Green : MatchHighlight::Yellow;
    return colours;
}

// ------------------------------------------------------------------------------------------ repechage

void BracketModel::PopulateBrazRepPools() {
    // Each finalist's victims, latest round first, found by following the finalist's own path back
    // through the bracket (the match that fed the winning position, round by round), so two athletes
    // who happen to share their texts are never taken for one.
    auto collect = [this](int semiFinal, bool poolA) {
        int m = semiFinal;
        // The walk stops at a match that is not complete, has no recorded winner, or lies outside
        // the main bracket.
        while (m >= 1 && m <= 63 && Status(m) == kStatusComplete) {
            const int winner = PositionOf(MatchArray.Get(m, MatchCol::WinnerPos));
            if (winner == 0) break;
            // The victim is whoever sat in the position the winner did not hold; byes are passed
            // on too and are advanced over later, while an entirely empty position is dropped by
            // AssignToPool.
            const int c = MatchCol::PositionStart(winner == 1 ? 2 : 1);
            const std::string id = MatchArray.Get(m, c);
            const std::string first = MatchArray.Get(m, c + 1);
            const std::string last = MatchArray.Get(m, c + 2);
            if (poolA) AssignBrazRepPoolA(id, first, last);
            else AssignBrazRepPoolB(id, first, last);
            if (m <= 32) break;  // a first-round match of the largest bracket has no feeder
            // For a match above 32 the match feeding position p is 2*(m-32)-2+p: semifinal 61 won
            // from position 2 leads to 58, and 58 won from position 1 leads to 51.
            m = 2 * (m - 32) - 2 + winner;
        }
    };
    collect(61, true);
    collect(62, false);

    // The lowest occupied match of a pool that is not full opens against a bye.
    for (const int* pool : {kPoolAMatches, kPoolBMatches}) {
        for (int i = 0; i < 4; ++i) {
            const int m = pool[i];
            if (!PositionFilled(m, 2)) continue;
            if (!PositionFilled(m, 1)) MatchArray.Set(m, MatchCol::Pos1Last, kBye);
            break;
        }
    }

    SetReadyMatches();

    // Position 2 is tested first, and the ascending order lets an athlete moved up by a bye meet
    // the next bye in a higher ladder match in the same pass.
    for (std::int16_t m = 64; m <= 72; ++m) {
        if (PositionHoldsBye(m, 2)) AdvanceMatchWinner(m, 1);
        else if (PositionHoldsBye(m, 1)) AdvanceMatchWinner(m, 2);
    }
}

void BracketModel::AssignToPool(const int (&slots)[5][2], const std::string& id, const std::string& first,
                                const std::string& last) {
    // An entirely empty victim is ignored, and once all five slots are taken further victims are
    // dropped.
    if (id.empty() && first.empty() && last.empty()) return;
    for (int s = 0; s < 5; ++s) {
        const int m = slots[s][0];
        const int p = slots[s][1];
        if (PositionFilled(m, p)) continue;
        SetPosition(m, p, id, first, last);
        // Only the fifth slot, position 1 of the bottom match, completes a pairing, so that match
        // goes straight to ready.
        MatchArray.Set(m, MatchCol::Status, s == 4 ? kStatusReady : kStatusNotReady);
        return;
    }
}

void BracketModel::AssignBrazRepPoolA(const std::string& id, const std::string& first, const std::string& last) {
    AssignToPool(kPoolASlots, id, first, last);
}

void BracketModel::AssignBrazRepPoolB(const std::string& id, const std::string& first, const std::string& last) {
    AssignToPool(kPoolBSlots, id, first, last);
}

void BracketModel::ResetBrazRepPools() {
    // Match 72 is emptied along with the ladders; the next-match columns are kept.
    for (int m = 64; m <= 72; ++m) EmptyMatch(m);
}

void BracketModel::EmptyMatch(int m) {
    MatchArray.Set(m, MatchCol::Status, {});
    ClearPosition(m, 1);
    ClearPosition(m, 2);
    // The winner and loser positions go too, so no stale result of an emptied match survives.
    MatchArray.Set(m, MatchCol::WinnerPos, {});
    MatchArray.Set(m, MatchCol::LoserPos, {});
}

// --------------------------------------------------------------------------------------------- places

bool BracketModel::PlaceHoldsBye(int p) const {
    for (int c = 1; c <= kPlaceCols; ++c)
        if (WinnerArray.Get(p, c) == kBye) return true;
    return false;
}

bool BracketModel::PlaceEmpty(int p) const {
    for (int c = 1; c <= kPlaceCols; ++c)
        if (!WinnerArray.Get(p, c).empty()) return false;
    return true;
}

// Writes nothing and returns false unless the match is complete with a recorded winner or loser
// position; otherwise the three texts and their display text fill the place.
bool BracketModel::PlaceFromMatch(int place, int m, bool winner) {
    if (Status(m) != kStatusComplete) return false;
    const int p = PositionOf(MatchArray.Get(m, winner ? MatchCol::WinnerPos : MatchCol::LoserPos));
    if (p == 0) return false;
    const int c = MatchCol::PositionStart(p);
    const std::string& id = MatchArray.Get(m, c);
    const std::string& first = MatchArray.Get(m, c + 1);
    const std::string& last = MatchArray.Get(m, c + 2);
    WinnerArray.Set(place, PlaceCol::ID, id);
    WinnerArray.Set(place, PlaceCol::FirstName, first);
    WinnerArray.Set(place, PlaceCol::LastName, last);
    WinnerArray.Set(place, PlaceCol::Display, AthleteDisplayText(id, first, last));
    return true;
}

void BracketModel::IdentifyWinners() {
    ResetWinnerArray();
    const std::string& type = Details.strBracketEliminationType;
    // Single elimination: the final gives 1st and 2nd, the semifinal losers 3rd and 4th, and the
    // losers of 57 to 60 places 5 to 8. Any elimination type other than the two leaves every place
    // empty.
    if (type == kSingleElimination) {
        PlaceFromMatch(1, 63, true);
        PlaceFromMatch(2, 63, false);
        PlaceFromMatch(3, 61, false);
        PlaceFromMatch(4, 62, false);
        for (int i = 0; i < 4; ++i) PlaceFromMatch(5 + i, 57 + i, false);
    } else if (type == kBrazilianRepechage) {
        PlaceFromMatch(1, 63, true);
        PlaceFromMatch(2, 72, true);
        PlaceFromMatch(3, 72, false);
        if (Status(63) == kStatusComplete) {
            const std::string& loser = MatchArray.Get(63, MatchCol::LoserPos);
            // The final's loser in position 1 meets the winner of 71 in match 72, so 4th goes to
            // the winner of the other ladder top, 70; a loser in position 2 gives 4th to 71's
            // winner.
            if (loser == "1") PlaceFromMatch(4, 70, true);
            else if (loser == "2") PlaceFromMatch(4, 71, true);
        }
        auto firstEmptyLowerPlace = [this]() {
            for (int p = 5; p <= 8; ++p)
                if (PlaceEmpty(p)) return p;
            return 0;
        };
        // Losers of 71, 70, 69 and 68, in that order, take the first empty place from 5 upward;
        // bye losers are skipped, so losers of 71 and 70 would take 5th and 6th.
        for (int m : {71, 70, 69, 68}) {
            if (Status(m) != kStatusComplete) continue;
            const int loser = PositionOf(MatchArray.Get(m, MatchCol::LoserPos));
            if (loser == 0 || PositionHoldsBye(m, loser)) continue;
            const int place = firstEmptyLowerPlace();
            if (place != 0) PlaceFromMatch(place, m, false);
        }
        // After match 72 is complete, losers of 57 to 60 fill any places left from 5 to 8,
        // skipping anyone already placed, compared by ID, first and last name.
        if (Status(72) == kStatusComplete) {
            for (int m = 57; m <= 60; ++m) {
                const int place = firstEmptyLowerPlace();
                if (place == 0) break;
                if (Status(m) != kStatusComplete) continue;
                const int loser = PositionOf(MatchArray.Get(m, MatchCol::LoserPos));
                if (loser == 0 || PositionHoldsBye(m, loser)) continue;
                const int c = MatchCol::PositionStart(loser);
                bool placed = false;
                for (int p = 1; p <= kPlaceRows && !placed; ++p)
                    placed = WinnerArray.Get(p, PlaceCol::ID) == MatchArray.Get(m, c) &&
                             WinnerArray.Get(p, PlaceCol::FirstName) == MatchArray.Get(m, c + 1) &&
                             WinnerArray.Get(p, PlaceCol::LastName) == MatchArray.Get(m, c + 2);
                if (!placed) PlaceFromMatch(place, m, false);
            }
        }
    }
    RemoveBYEsFromWinners();
}

// Places are compacted in order: with a bye in place 3, place 4 moves to 3, 5 to 4 and so on, and
// the freed last row is cleared.
void BracketModel::RemoveBYEsFromWinners() {
    // Every bye place goes and the later places move up, so no athlete is left behind a bye.
    int to = 1;
    for (int from = 1; from <= kPlaceRows; ++from) {
        if (PlaceHoldsBye(from)) continue;
        if (to != from)
            for (int c = 1; c <= kPlaceCols; ++c) WinnerArray.Set(to, c, WinnerArray.Get(from, c));
        ++to;
    }
    for (; to <= kPlaceRows; ++to) WinnerArray.ClearRow(to);
}

std::vector<PlaceCell> BracketModel::DisplayWinnersInMain(const std::function<bool(int)>& rowVisible) const {
    std::vector<PlaceCell> cells;
    const std::string& type = Details.strBracketEliminationType;
    if (type != kSingleElimination && type != kBrazilianRepechage) return cells;
    int previousRow = 0;
    for (int p = 1; p <= kPlaceRows; ++p) {
        // 1st place is shown whenever there is an athlete; a later place only when there are at
        // least that many athletes and it holds no bye.
        const bool shown = (p == 1) ? intMainPlayers >= 1 : (intMainPlayers >= p && !PlaceHoldsBye(p));
        if (!shown) continue;
        // 1st place stands in the row of the final; each later place in the next row the layout shows.
        int row = (p == 1) ? 31 : 0;
        // Each later place takes the first visible row after the previous place's row, searching
        // up to row 65; with no visible row left the place is skipped.
        for (int r = previousRow + 1; row == 0 && r <= 65; ++r)
            if (rowVisible(r)) row = r;
        if (row == 0) continue;
        cells.push_back({p, row, kPlaceLabels[p - 1], WinnerArray.Get(p, PlaceCol::Display)});
        previousRow = row;
    }
    return cells;
}

std::vector<GridText> BracketModel::MainBracketCells() const {
    std::vector<GridText> cells;
    // Two positions for each of the 72 matches plus the three repechage result cells.
    cells.reserve(2 * kMatchRows + 3);
    for (int m = 1; m <= kMatchRows; ++m) {
        const MatchCells& c = MatchGridLocation(m);
        cells.push_back({c.Pos1Row, c.Pos1Col, PositionText(m, 1)});
        cells.push_back({c.Pos2Row, c.Pos2Col, PositionText(m, 2)});
    }
    if (IsBrazilianRepechage()) {
        // Written every time, empty until the match is decided, so a cleared result leaves no name behind.
        for (int m : {70, 71, 72}) {
            // Without a completed result and a valid winner position the cell gets an empty text.
            const int winner = Status(m) == kStatusComplete ? PositionOf(MatchArray.Get(m, MatchCol::WinnerPos)) : 0;
            const GridCell r = RepechageResultCell(m);
            cells.push_back({r.Row, r.Col, winner != 0 ? PositionText(m, winner) : std::string()});
        }
    }
    return cells;
}

// ---------------------------------------------------------------------------------- recording results

std::string BracketModel::BlueMatchWinner() { return RecordMatchWinner(intCurrentMatch, 1); }
std::string BracketModel::RedMatchWinner() { return RecordMatchWinner(intCurrentMatch, 2); }
std::string BracketModel::ClearMatchWinner() { return ClearMatchWinner(intCurrentMatch); }

// Only a ready match can be decided, and never once its next match is complete; after the advance
// the places are recomputed before readiness is marked again.
std::string BracketModel::RecordMatchWinner(std::int16_t m, std::int16_t p) {
    if (Status(m) != kStatusReady) return kMsgMatchNotReady;
    const int n = NextMatchNumber(m);
    if (n != 0 && Status(n) == kStatusComplete) return kMsgSubsequentComplete;
    AdvanceMatchWinner(m, p);
    IdentifyWinners();
    SetReadyMatches();
    return {};
}

std::string BracketModel::ClearMatchWinner(std::int16_t m) {
    // A winner position that is empty once trimmed means there is no result to clear.
    if (TrimBlanks(MatchArray.Get(m, MatchCol::WinnerPos)).empty()) return kMsgWinnerNotIdentified;
    const int n = NextMatchNumber(m);
    if (n != 0 && Status(n) == kStatusComplete) return kMsgSubsequentComplete;

    if (n != 0) {
        const std::string& target = MatchArray.Get(m, MatchCol::NextPosition);
        // The winner is withdrawn only from the next match's position it was copied to, and that
        // match drops to not ready.
        if (target == "1") ClearPosition(n, 1);
        else if (target == "2") ClearPosition(n, 2);
        MatchArray.Set(n, MatchCol::Status, kStatusNotReady);
    }
    MatchArray.Set(m, MatchCol::WinnerPos, {});
    MatchArray.Set(m, MatchCol::LoserPos, {});
    // Only a complete match returns to ready; the bracket's later matches are protected by the
    // refusal above.
    if (Status(m) == kStatusComplete) MatchArray.Set(m, MatchCol::Status, kStatusReady);

    // Repechage knock-ons: clearing the final empties match 72, clearing a semifinal empties every
    // ladder, and clearing the ladder top that fed 72 withdraws its winner from 72's position 2.
    if (IsBrazilianRepechage()) {
        if (m == 63) {
            EmptyMatch(72);
        } else if (m == 61 || m == 62) {
            ResetBrazRepPools();
        } else if ((m == 70 || m == 71) && Status(63) == kStatusComplete &&
                   MatchArray.Get(63, MatchCol::WinnerPos) == (m == 70 ? "1" : "2")) {
            MatchArray.Set(72, MatchCol::Status, kStatusNotReady);
            ClearPosition(72, 2);
        }
    }

    IdentifyWinners();
    SetReadyMatches();
    return {};
}

}  // namespace bracket
