/*
 * Scores a sparring match from judges' presses and console entries. Both go into a scoring table
 * and an input log, whose row 0 is an unused placeholder, so rows in use are numbered from 1. Each
 * change runs in a fixed order: rows are written, RecalculateTotals rebuilds every total from the
 * whole table, then CheckForWinner applies the round and match rules. A decision stops scoring
 * through StopScore, which runs CheckForWinner again. The public operations run inside
 * FalseOnFailure, so a run-time failure leaves the rows written so far and returns false.
 */
#include "clsOSScore.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "FalseOnFailure.h"
#include "platform/Conversions.h"
#include "platform/RuntimeError.h"

namespace {

// The placeholder row at index 0 of the scoring table, and the blank row that ends each copied
// array.
constexpr ScoringRow kEmptyRow{};
constexpr InputLogRow kEmptyLogRow{};

// The judge function codes: per judge Blue 1-4, Blue technical, Red 1-4, Red technical.
constexpr const char* kJudgeCodes[4] = {"abc1ydef2z", "ghi3Jjkl4L", "mno5[pqr6]", "stu7/vwx8\\"};

// The whole points a penalty costs: the largest whole number not above p + 0.5, so a lone half
// penalty costs nothing and the second half costs a point.
double WholePointPenalty(double penalty) { return std::floor(penalty + 0.5); }

double RoundToOneDecimal(double value) { return platform::RoundHalfEven(value * 10.0) / 10.0; }

// Judge 1 maps to colJudge1 and judge 4 to colJudge1 + 3; the judge number must be 1 to 4.
int VoteColumn(double judge) { return colJudge1 + static_cast<int>(judge) - 1; }
int TechVoteColumn(double judge) { return colTechJudge1 + static_cast<int>(judge) - 1; }

// Any value other than Blue counts as Blue's opponent, which is Red.
double Opponent(double side) { return side == SideBlue ? SideRed : SideBlue; }

// The fixed amount of a bonus or penalty entry (types 3 to 8) and the type of the row that mirrors
// it for the opponent under "ADD" (0 for none). Points entries (types 1 and 2) carry their own amount.
struct FixedEntry {
    double Points = 0;
    double MirrorType = 0;
};

// Example under "ADD": a half penalty against Blue writes Blue a row of -0.5 and Red an AddBonus
// row of +0.5. Bonus types have no mirror, so they affect only their own side.
FixedEntry FixedEntryOf(int type) {
    switch (type) {
        case AddBonus: return {1, 0};
        case RemoveBonus: return {-1, 0};
        case HalfPenalty: return {-0.5, AddBonus};
        case ReverseHalfPenalty: return {0.5, RemoveBonus};
        case FullPenalty: return {-1, AddBonus};
        case ReverseFullPenalty: return {1, RemoveBonus};
        default: return {};
    }
}

// Types 0 to 4 count as score, 5 to 8 as penalty; a row of any other type counts nowhere.
bool IsScoreType(double type) { return type == 0 || type == 1 || type == 2 || type == 3 || type == 4; }
bool IsPenaltyType(double type) { return type == 5 || type == 6 || type == 7 || type == 8; }

// Only these two types take their amount from the caller; every other type uses FixedEntryOf.
bool IsPointsEntry(int type) { return type == AddPoints || type == RemovePoints; }

// The side strictly ahead, or 0 when the scores are level.
double SideAhead(double blue, double red) {
    if (blue > red) return SideBlue;
    if (red > blue) return SideRed;
    return WinnerNone;
}

// The side whose lead reaches the spread (a lead equal to it counts), or 0.
double SpreadLeader(double blue, double red, double spread) {
    const double side = SideAhead(blue, red);
    return std::fabs(blue - red) >= spread ? side : WinnerNone;
}

// The winner when a side's penalty reaches the limit; Blue is tested first, so when both have
// reached it Red wins.
double DeductionsWinner(double bluePenalty, double redPenalty, double maxDeductions) {
    // Penalties are stored as negative sums, so the test uses their size: a penalty of -4 reaches
    // a limit of 4.
    if (std::fabs(bluePenalty) >= maxDeductions) return SideRed;
    if (std::fabs(redPenalty) >= maxDeductions) return SideBlue;
    return WinnerNone;
}

// A tie-break tally becomes the nearest whole number to its value plus the row's amount.
void AddWhole(std::int16_t& tally, double amount) { tally = platform::CInt(tally + amount); }

}  // namespace

// Both tables start with just their placeholder row, so a new object reports 0 rows used.
clsOSScore::clsOSScore(const platform::TickSource& ticks, platform::EventYield& yield)
    : m_ticks(ticks), m_yield(yield), m_scoringTable(1, kEmptyRow), m_inputLog(1, kEmptyLogRow) {}

// ---- Gets ----
bool clsOSScore::Running() const { return m_running; }
bool clsOSScore::Initialized() const { return m_initialized; }
bool clsOSScore::Processing() const { return false; }  // never set: the engine has no background work
double clsOSScore::BlueScore() const { return m_blueScore; }
double clsOSScore::RedScore() const { return m_redScore; }
double clsOSScore::BluePenalty() const { return m_bluePenalty; }
double clsOSScore::RedPenalty() const { return m_redPenalty; }
double clsOSScore::BlueDisplayScore() const { return m_blueDisplayScore; }
double clsOSScore::RedDisplayScore() const { return m_redDisplayScore; }
double clsOSScore::Winner() const { return m_winner; }
std::string clsOSScore::WinningRule() const { return m_winningRule; }
std::int16_t clsOSScore::CurrentRound() const { return m_currentRound; }
std::int16_t clsOSScore::MaxRounds() const { return m_maxRounds; }
bool clsOSScore::MatchOver() const { return m_matchOver; }
bool clsOSScore::RoundOver() const { return m_roundOver; }
std::string clsOSScore::PenaltyMethod() const { return m_penaltyMethod; }
bool clsOSScore::WooSiGirokActive() const { return m_wooSiGirokActive; }
bool clsOSScore::BestOf3() const { return m_bestOf3; }
double clsOSScore::CurrentRoundWinner() const { return m_currentRoundWinner; }
double clsOSScore::RoundOneWinner() const { return m_roundOneWinner; }
double clsOSScore::RoundTwoWinner() const { return m_roundTwoWinner; }
double clsOSScore::RoundThreeWinner() const { return m_roundThreeWinner; }
std::string clsOSScore::CurrentRoundWinRule() const { return m_currentRoundWinRule; }
std::string clsOSScore::RoundOneWinRule() const { return m_roundOneWinRule; }
std::string clsOSScore::RoundTwoWinRule() const { return m_roundTwoWinRule; }
std::string clsOSScore::RoundThreeWinRule() const { return m_roundThreeWinRule; }
double clsOSScore::CurrentRoundPenaltyBlue() const { return m_currentRoundPenaltyBlue; }
double clsOSScore::CurrentRoundPenaltyRed() const { return m_currentRoundPenaltyRed; }
bool clsOSScore::OTExcludeDeductions() const { return m_otExcludeDeductions; }
bool clsOSScore::AllowHighScore() const { return m_allowHighScore; }
bool clsOSScore::AllowPointSpread() const { return m_allowPointSpread; }
bool clsOSScore::AllowCeiling() const { return m_allowCeiling; }
bool clsOSScore::AllowMaxDeductions() const { return m_allowMaxDeductions; }
bool clsOSScore::AllowDisqualification() const { return m_allowDisqualification; }
bool clsOSScore::AllowWithdrawal() const { return m_allowWithdrawal; }
double clsOSScore::PointSpread() const { return m_pointSpread; }
double clsOSScore::Ceiling() const { return m_ceiling; }
double clsOSScore::MaxDeductions() const { return m_maxDeductions; }
std::int16_t clsOSScore::FirstPointSpreadRound() const { return m_firstPointSpreadRound; }
std::int16_t clsOSScore::FirstPointCeilingRound() const { return m_firstPointCeilingRound; }
double clsOSScore::SecondsToConfirm() const { return m_secondsToConfirm; }
double clsOSScore::JudgesToConfirm() const { return m_judgesToConfirm; }
double clsOSScore::NumberOfJudges() const { return m_numberOfJudges; }
double clsOSScore::MaxOpportunityPoints() const { return m_maxOpportunityPoints; }
bool clsOSScore::AllowBoundaryScoring() const { return m_allowBoundaryScoring; }
bool clsOSScore::AllowTechnicalPoint() const { return m_allowTechnicalPoint; }
double clsOSScore::TechPointsForOne() const { return m_techPointsForOne; }
double clsOSScore::TechPointsForTwo() const { return m_techPointsForTwo; }
double clsOSScore::TechPointsForThree() const { return m_techPointsForThree; }
double clsOSScore::TechPointsForFour() const { return m_techPointsForFour; }
std::int16_t clsOSScore::PunchValue() const { return m_punchValue; }
std::int16_t clsOSScore::BodyKickValue() const { return m_bodyKickValue; }
std::int16_t clsOSScore::HeadKickValue() const { return m_headKickValue; }
double clsOSScore::CurrentRoundScoreBlue() const { return m_currentRoundScoreBlue; }
double clsOSScore::CurrentRoundScoreRed() const { return m_currentRoundScoreRed; }
double clsOSScore::LastInputMilliseconds() const { return m_lastInputMilliseconds; }
std::int16_t clsOSScore::RoundsWonBlue() const { return m_roundsWonBlue; }
std::int16_t clsOSScore::RoundsWonRed() const { return m_roundsWonRed; }

// ---- Lets ----
void clsOSScore::SetInitialized(bool value) { m_initialized = value; }
void clsOSScore::SetBlueScore(double value) { m_blueScore = value; }
void clsOSScore::SetRedScore(double value) { m_redScore = value; }
void clsOSScore::SetBluePenalty(double value) { m_bluePenalty = value; }
void clsOSScore::SetRedPenalty(double value) { m_redPenalty = value; }
void clsOSScore::SetBlueDisplayScore(double value) { m_blueDisplayScore = value; }
void clsOSScore::SetRedDisplayScore(double value) { m_redDisplayScore = value; }
void clsOSScore::SetAllowHighScore(bool value) { m_allowHighScore = value; }
void clsOSScore::SetAllowPointSpread(bool value) { m_allowPointSpread = value; }
void clsOSScore::SetAllowCeiling(bool value) { m_allowCeiling = value; }
void clsOSScore::SetAllowMaxDeductions(bool value) { m_allowMaxDeductions = value; }
void clsOSScore::SetAllowDisqualification(bool value) { m_allowDisqualification = value; }
void clsOSScore::SetAllowWithdrawal(bool value) { m_allowWithdrawal = value; }
void clsOSScore::SetWinner(double value) { m_winner = value; }
void clsOSScore::SetWinningRule(const std::string& value) { m_winningRule = value; }
void clsOSScore::SetCurrentRound(std::int16_t value) { m_currentRound = value; }
void clsOSScore::SetMaxRounds(std::int16_t value) { m_maxRounds = value; }
void clsOSScore::SetPointSpread(double value) { m_pointSpread = value; }
void clsOSScore::SetFirstPointSpreadRound(std::int16_t value) { m_firstPointSpreadRound = value; }
void clsOSScore::SetFirstPointCeilingRound(std::int16_t value) { m_firstPointCeilingRound = value; }
void clsOSScore::SetCeiling(double value) { m_ceiling = value; }
void clsOSScore::SetMaxDeductions(double value) { m_maxDeductions = value; }
void clsOSScore::SetMatchOver(bool value) { m_matchOver = value; }
void clsOSScore::SetRoundOver(bool value) { m_roundOver = value; }
void clsOSScore::SetSecondsToConfirm(double value) { m_secondsToConfirm = value; }
void clsOSScore::SetJudgesToConfirm(double value) { m_judgesToConfirm = value; }
void clsOSScore::SetNumberOfJudges(double value) { m_numberOfJudges = value; }
void clsOSScore::SetAllowBoundaryScoring(bool value) { m_allowBoundaryScoring = value; }
void clsOSScore::SetAllowTechnicalPoint(bool value) { m_allowTechnicalPoint = value; }
void clsOSScore::SetMaxOpportunityPoints(double value) { m_maxOpportunityPoints = value; }
void clsOSScore::SetTechPointsForOne(double value) { m_techPointsForOne = value; }
void clsOSScore::SetTechPointsForTwo(double value) { m_techPointsForTwo = value; }
void clsOSScore::SetTechPointsForThree(double value) { m_techPointsForThree = value; }
void clsOSScore::SetTechPointsForFour(double value) { m_techPointsForFour = value; }
void clsOSScore::SetPenaltyMethod(const std::string& value) { m_penaltyMethod = value; }
void clsOSScore::SetWooSiGirokActive(bool value) { m_wooSiGirokActive = value; }
void clsOSScore::SetBestOf3(bool value) { m_bestOf3 = value; }
void clsOSScore::SetCurrentRoundWinner(double value) { m_currentRoundWinner = value; }
void clsOSScore::SetRoundOneWinner(double value) { m_roundOneWinner = value; }
void clsOSScore::SetRoundTwoWinner(double value) { m_roundTwoWinner = value; }
void clsOSScore::SetRoundThreeWinner(double value) { m_roundThreeWinner = value; }
void clsOSScore::SetCurrentRoundWinRule(const std::string& value) { m_currentRoundWinRule = value; }
void clsOSScore::SetRoundOneWinRule(const std::string& value) { m_roundOneWinRule = value; }
void clsOSScore::SetRoundTwoWinRule(const std::string& value) { m_roundTwoWinRule = value; }
void clsOSScore::SetRoundThreeWinRule(const std::string& value) { m_roundThreeWinRule = value; }
void clsOSScore::SetCurrentRoundPenaltyBlue(double value) { m_currentRoundPenaltyBlue = value; }
void clsOSScore::SetCurrentRoundPenaltyRed(double value) { m_currentRoundPenaltyRed = value; }
void clsOSScore::SetOTExcludeDeductions(bool value) { m_otExcludeDeductions = value; }

// Reads the same tick source JudgeScore falls back on and BoundaryWait compares against.
std::int64_t clsOSScore::Milliseconds() const { return m_ticks.Ticks(); }

// The technique values come as text from the console's boxes and are converted to whole numbers;
// RunTieBreaks compares the sizes of point rows with them.
void clsOSScore::SetPunchValue(const std::string& value) { m_punchValue = platform::CInt(value); }
void clsOSScore::SetBodyKickValue(const std::string& value) { m_bodyKickValue = platform::CInt(value); }
void clsOSScore::SetHeadKickValue(const std::string& value) { m_headKickValue = platform::CInt(value); }

// The check BoundaryWait calls on each pass; with none set, the wait runs until the confirmation
// window has passed.
void clsOSScore::SetQuitCheck(std::function<bool()> quitRequested) { m_quitRequested = std::move(quitRequested); }

// Index 0 is the placeholder, so a table of size 1 has 0 rows used.
std::int32_t clsOSScore::ScoringRowsUsed() const { return static_cast<std::int32_t>(m_scoringTable.size()) - 1; }

// Only rows 1 to ScoringRowsUsed() can be read; row 0 and rows past the end are refused with a
// subscript error.
const ScoringRow& clsOSScore::ScoringTableRow(std::int32_t row) const {
    if (row < 1 || row > ScoringRowsUsed()) throw platform::RuntimeError(platform::errSubscriptOutOfRange);
    return m_scoringTable[static_cast<std::size_t>(row)];
}

std::int32_t clsOSScore::InputLogRowsUsed() const { return static_cast<std::int32_t>(m_inputLog.size()) - 1; }

const InputLogRow& clsOSScore::InputLogEntry(std::int32_t row) const {
    if (row < 1 || row > InputLogRowsUsed()) throw platform::RuntimeError(platform::errSubscriptOutOfRange);
    return m_inputLog[static_cast<std::size_t>(row)];
}

// ---- Tables ----------------------------------------------------------------------------------

std::span<ScoringRow> clsOSScore::UsedRows() { return std::span<ScoringRow>(m_scoringTable).subspan(1); }
std::span<const ScoringRow> clsOSScore::UsedRows() const {
    return std::span<const ScoringRow>(m_scoringTable).subspan(1);
}

void clsOSScore::ClearTables() {
    // The tables hold only the rows in use, so clearing them costs nothing per unused row; the
    // vectors keep their capacity for the next match.
    m_scoringTable.resize(1);
    m_inputLog.resize(1);
}

// Returns 0 when the table is full; since row 0 is never a used row, callers treat 0 as "no row"
// and write nothing.
std::int32_t clsOSScore::FreeRowIndex() {
    if (ScoringRowsUsed() >= ScoringTableMaxRows) return 0;
    m_scoringTable.push_back(kEmptyRow);
    return ScoringRowsUsed();
}

void clsOSScore::AppendLogRow(const InputLogRow& row) {
    if (InputLogRowsUsed() >= InputLogMaxRows) return;  // a full log drops the row quietly
    m_inputLog.push_back(row);
}

// Copies only judge events, framed by a blank row at each end; the trailing blank row, whose state
// is 0, ends a scan such as SetScoringArray's.
bool clsOSScore::GetScoringArray(ScoringArray& dblArray) const {
    dblArray.clear();
    dblArray.push_back(kEmptyRow);
    for (const ScoringRow& row : UsedRows()) {
        if (row[colPointType] == 0) dblArray.push_back(row);  // judge events only
    }
    dblArray.push_back(kEmptyRow);
    return false;
}

// A copy of the whole table, placeholder included, plus one blank row that marks its end.
bool clsOSScore::GetCurrentHistoryArray(ScoringArray& dblArray) const {
    dblArray.assign(m_scoringTable.begin(), m_scoringTable.end());
    dblArray.push_back(kEmptyRow);
    return false;
}

// Rebuilds the table from an array laid out like GetCurrentHistoryArray's: index 0 is skipped,
// rows are copied in order up to the table's limit, and the totals and winner are then worked out
// from the new rows.
bool clsOSScore::SetScoringArray(const ScoringArray& dblArray) {
    m_scoringTable.resize(1);
    for (std::size_t i = 1; i < dblArray.size() && i <= static_cast<std::size_t>(ScoringTableMaxRows); ++i) {
        // The first row whose state is not above 0 ends the copy, and so does the blank row that
        // ends a copied array; any rows after it are ignored.
        if (!(dblArray[i][colRowState] > 0)) break;
        ScoringRow row = dblArray[i];
        // Column 0 of every copied row is reset to 0, whatever it held in the array.
        row[0] = 0;
        m_scoringTable.push_back(row);
    }
    RecalculateTotals();
    CheckForWinner();
    return false;
}

// Drops every row of a round after dblRound, for example rounds 3 and 4 when dblRound is 2. It
// then hands the caller the shortened table and recalculates, so the totals and rules see only the
// rounds that remain.
bool clsOSScore::ResetScoringArrayRoundsBestof3(ScoringArray& dblfrmOSMatchArray, double dblRound) {
    // Close the table up behind the dropped rows, so no cleared row can end a later scan early
    // and hide the rows after it.
    const auto dropped = std::remove_if(m_scoringTable.begin() + 1, m_scoringTable.end(),
                                        [dblRound](const ScoringRow& row) { return row[colRound] > dblRound; });
    m_scoringTable.erase(dropped, m_scoringTable.end());
    GetCurrentHistoryArray(dblfrmOSMatchArray);
    RecalculateTotals();
    CheckForWinner();
    return false;
}

// ---- Lifecycle -------------------------------------------------------------------------------

bool clsOSScore::StartScore() {
    // Starting needs an initialized, stopped score; otherwise nothing changes. The winner check
    // runs once the clock counts, so rules that depend on running, such as opening new judge
    // events, can apply.
    return FalseOnFailure([this] {
        if (m_running || !m_initialized) return true;
        m_running = true;
        CheckForWinner();
        return true;
    });
}

// Stopping is also the path DecideRound and DecideMatch take, so the winner check here runs after
// their winner field is set and returns at once.
bool clsOSScore::StopScore() {
    return FalseOnFailure([this] {
        if (m_running) {
            m_running = false;
            CheckForWinner();
        }
        CheckForWinner();
        return true;
    });
}

bool clsOSScore::ResetScore() {
    return FalseOnFailure([this] {
        // A running match cannot be reset; the call still reports success.
        if (m_running) return true;
        m_initialized = false;
        m_matchOver = false;
        m_bestOf3 = false;
        m_allowHighScore = false;
        m_allowPointSpread = false;
        m_allowCeiling = false;
        m_allowMaxDeductions = false;
        m_allowDisqualification = false;
        m_allowWithdrawal = false;
        m_blueScore = m_redScore = 0;
        m_bluePenalty = m_redPenalty = 0;
        m_blueDisplayScore = m_redDisplayScore = 0;
        m_currentRoundScoreBlue = m_currentRoundScoreRed = 0;
        m_currentRoundPenaltyBlue = m_currentRoundPenaltyRed = 0;
        m_currentRound = 0;
        m_maxRounds = 0;
        m_winner = 0;
        m_pointSpread = 0;
        m_firstPointSpreadRound = 0;
        m_firstPointCeilingRound = 0;
        m_ceiling = 0;
        m_maxDeductions = 0;
        m_maxOpportunityPoints = 0;
        m_secondsToConfirm = 0;
        m_judgesToConfirm = 0;
        m_numberOfJudges = 0;
        m_techPointsForOne = m_techPointsForTwo = m_techPointsForThree = m_techPointsForFour = 0;
        m_currentRoundWinner = m_roundOneWinner = m_roundTwoWinner = m_roundThreeWinner = 0;
        m_winningRule.clear();
        m_currentRoundWinRule.clear();
        m_roundOneWinRule.clear();
        m_roundTwoWinRule.clear();
        m_roundThreeWinRule.clear();
        // The penalty method, technique values, boundary, technical-point and overtime switches,
        // the superiority flag, the round-over flag and the rounds-won counts are kept across a
        // reset.
        ClearTables();
        return true;
    });
}

// Empties only the two tables; the totals keep their values until the next recalculation.
bool clsOSScore::ResetScoringArrays() {
    return FalseOnFailure([this] {
        if (m_running) return true;
        ClearTables();
        return true;
    });
}

// ---- Judge presses ---------------------------------------------------------------------------

bool clsOSScore::DecodeScoreCode(std::int16_t intScoreCode, DecodedPress& decoded) const {
    // A code no judge string holds leaves the press at its defaults, and the result is true either
    // way.
    decoded = DecodedPress{};
    for (int judge = 0; judge < 4; ++judge) {
        for (int k = 0; k < 10; ++k) {
            // The code is compared as an unsigned byte with each of the 10 characters of each
            // judge's string, judge 1 first.
            if (static_cast<unsigned char>(kJudgeCodes[judge][k]) != intScoreCode) continue;
            decoded.Judge = judge + 1;
            // Within a judge's string, positions 0 to 4 are Blue and 5 to 9 Red; the fifth
            // position of each half is the technical press, with 0 points, and the others give 1
            // to 4 points. Example: position 7 is Red for 3 points.
            decoded.Side = k < 5 ? SideBlue : SideRed;
            decoded.Technical = (k % 5) == 4;
            decoded.Points = decoded.Technical ? 0 : (k % 5) + 1;
            return true;
        }
    }
    return true;
}

void clsOSScore::LogJudgeInput(double dblMilliseconds, double dblJudge, double dblPlayer, double dblKind,
                               double dblPoints, double dblRound, double dblClock) {
    InputLogRow row{};
    row[logSpare] = 0;
    row[logMilliseconds] = dblMilliseconds;
    row[logJudge] = dblJudge;
    row[logPlayer] = dblPlayer;
    row[logKind] = dblKind;
    row[logPoints] = dblPoints;
    row[logRound] = dblRound;
    row[logClock] = dblClock;
    AppendLogRow(row);
}

// A judge's press: it is validated, logged, and then, unless the match is decided, joined to an
// open event or opens a new one, before the totals and winner are updated.
bool clsOSScore::JudgeScore(std::int16_t intScoreCode, double dblRound, const std::string& strTime,
                            double dblMilliseconds) {
    return FalseOnFailure([&] {
        // The clock text loses its colons before being parsed, so "1:45" is stored as 145; text
        // that does not parse rejects the press before anything is logged.
        std::string digits;
        for (char c : strTime)
            if (c != ':') digits.push_back(c);
        const auto clock = platform::ParseNumber(digits);
        if (!clock) return false;

        // A time of 0 means "now", read from the tick source.
        const double pressTime = dblMilliseconds == 0 ? static_cast<double>(m_ticks.Ticks()) : dblMilliseconds;

        DecodedPress press;
        DecodeScoreCode(intScoreCode, press);
        // Presses from a judge number above the configured count, or worth more than the
        // configured maximum, are rejected before logging.
        if (press.Judge == 10 || press.Judge > m_numberOfJudges || press.Points > m_maxOpportunityPoints)
            return false;
        const double kind = press.Technical ? 9 : 1;

        // The log keeps every valid press, even one that scores nothing; kind 9 marks a technical
        // press and 1 a point press.
        LogJudgeInput(pressTime, press.Judge, press.Side, kind, press.Points, dblRound, *clock);

        // Once the match is decided presses are kept in the log but no longer scored.
        if (m_winner != 0) return false;

        // With technical points off, a technical press is treated as a point press of its decoded
        // 0 points.
        if (press.Technical && m_allowTechnicalPoint)
            ConfirmTechnicalPoint(pressTime, press.Judge, press.Side, press.Points, dblRound, *clock);
        else
            ConfirmJudgePoint(pressTime, press.Judge, press.Side, press.Points, dblRound, *clock);

        RecalculateTotals();
        CheckForWinner();
        return true;
    });
}

// Either adds this judge's vote to an open event that matches, or opens a new event. The first
// matching row in table order is the one joined.
void clsOSScore::ConfirmJudgePoint(double dblMilliseconds, double dblJudge, double dblPlayer, double dblPoints,
                                   double dblRound, double dblClock) {
    const int own = VoteColumn(dblJudge);
    const double window = m_secondsToConfirm * 1000.0;

    // While scoring is stopped, boundary presses may still join the events open in the table.
    if (m_running || m_allowBoundaryScoring) {
        for (ScoringRow& row : UsedRows()) {
            // A row joins only if it is an open judge event (state 1), opened less than the window
            // before or after this press, not yet voted on by this judge, already voted on by
            // another judge, and for the same side and the same points.
            if (row[colRowState] != 1) continue;
            if (!(std::fabs(row[colFirstPressMs] - dblMilliseconds) < window)) continue;
            if (row[own] != 0) continue;
            bool otherVote = false;
            for (int c = colJudge1; c <= colJudge4; ++c)
                if (c != own && row[c] != 0) otherVote = true;
            if (!otherVote) continue;
            if (row[colPlayer] != dblPlayer || row[colPoints] != dblPoints) continue;

            row[own] = 1;
            // The judge who opened the row counts 2 and each joiner 1, so the test needs the
            // opener plus JudgesToConfirm other judges. Example: with JudgesToConfirm 2, the
            // opener and one joiner give 2 + 1 = 3, which is not enough, and a second joiner
            // brings the sum to 4.
            const double votes = row[colJudge1] + row[colJudge2] + row[colJudge3] + row[colJudge4];
            // A technical bonus already on the row is added only when technical points are
            // allowed.
            if (votes >= m_judgesToConfirm + 1)
                row[colAwarded] = m_allowTechnicalPoint ? row[colPoints] + row[colTech] : dblPoints;
            return;
        }
    }

    // Nothing to join: only a running match opens a new event.
    if (!m_running) return;
    // A full table drops the press; it is still in the input log.
    const std::int32_t r = FreeRowIndex();
    if (r == 0) return;
    ScoringRow& row = m_scoringTable[static_cast<std::size_t>(r)];
    row[colRowState] = 1;
    row[colFirstPressMs] = dblMilliseconds;
    row[colPointType] = JudgePoints;
    // The opener's vote is 2, so the joining test above can tell the judges' votes apart by their
    // sum.
    row[own] = 2;
    row[colPlayer] = dblPlayer;
    row[colPoints] = dblPoints;
    // With a single judge needed to confirm, the opener's press alone awards the points.
    row[colAwarded] = m_judgesToConfirm == 1 ? dblPoints : 0;
    row[colReserved] = 0;
    row[colRound] = dblRound;
    row[colRemaining] = dblClock;
    // Only a newly opened event moves the time BoundaryWait measures its window from.
    m_lastInputMilliseconds = dblMilliseconds;
}

// Adds a judge's technical vote to the newest event in the window that this judge has already
// scored for the same side. The bonus is granted once enough technical votes arrive on a confirmed
// row.
void clsOSScore::ConfirmTechnicalPoint(double dblMilliseconds, double dblJudge, double dblPlayer,
                                       double /*dblPoints*/, double /*dblRound*/, double /*dblClock*/) {
    if (!m_running && !m_allowBoundaryScoring) return;
    const int own = VoteColumn(dblJudge);
    const int ownTech = TechVoteColumn(dblJudge);
    const double window = m_secondsToConfirm * 1000.0;

    // The newest row: the one before the first row that is free or opened after this press.
    std::size_t end = 1;
    while (end < m_scoringTable.size() && !(m_scoringTable[end][colFirstPressMs] > dblMilliseconds)) ++end;
    // A full table in which every row was opened no later than the press leaves the technical vote
    // unrecorded.
    if (end == m_scoringTable.size() && ScoringRowsUsed() >= ScoringTableMaxRows) return;
    // No row was opened at or before the press, so there is nothing to add the vote to.
    if (end == 1) return;

    // The scan walks back from the newest candidate; the first row opened more than the window
    // away ends it, so only the newest block of rows near the press is searched.
    for (std::size_t i = end - 1; i >= 1; --i) {
        ScoringRow& row = m_scoringTable[i];
        // A distance equal to the window still counts.
        if (std::fabs(row[colFirstPressMs] - dblMilliseconds) > window) return;
        // Rows for the other side, or rows this judge has not scored, are passed over.
        if (row[colPlayer] != dblPlayer || row[own] == 0) continue;

        if (row[ownTech] != 0) return;  // one technical vote per judge and event
        row[ownTech] = 1;
        // The technical vote is recorded even on a row not yet confirmed, but the bonus waits for
        // the row's award.
        if (!(row[colAwarded] > 0)) return;
        const double techVotes = row[colTechJudge1] + row[colTechJudge2] + row[colTechJudge3] + row[colTechJudge4];
        // Unlike point votes, technical votes need only JudgesToConfirm judges, with no extra
        // count for an opener.
        if (techVotes < m_judgesToConfirm) return;
        // Example: a 3-point row with TechPointsForThree 2 becomes an award of 3 + 2 = 5. Points
        // outside 1 to 4 keep the row's current bonus.
        if (const auto bonus = TechPointsFor(row[colPoints])) row[colTech] = *bonus;
        if (row[colTech] < 1) return;
        row[colAwarded] = row[colPoints] + row[colTech];
        return;
    }
}

// ---- Console entries -------------------------------------------------------------------------

std::optional<double> clsOSScore::TechPointsFor(double dblPoints) const {
    // Only 1 to 4 points have a bonus value; any other amount, including 0 or a negative one, has
    // none.
    if (dblPoints == 1) return m_techPointsForOne;
    if (dblPoints == 2) return m_techPointsForTwo;
    if (dblPoints == 3) return m_techPointsForThree;
    if (dblPoints == 4) return m_techPointsForFour;
    return std::nullopt;
}

// Penalties are mirrored as the opponent's bonus only under the "ADD" method; any other method
// writes no mirror row.
double clsOSScore::MirrorTypeOf(int type) const {
    return m_penaltyMethod == "ADD" ? FixedEntryOf(type).MirrorType : 0;
}

bool clsOSScore::TechModifyScore(double dblPlayer, double dblPointType, double dblPoints, double dblRound,
                                 double dblTime, bool blnAddTechPoint) {
    return FalseOnFailure([&] {
        // Only whole types 1 to 8 are accepted; anything else is rejected before any row or log
        // entry is written.
        if (!(dblPointType >= 1 && dblPointType <= 8 && dblPointType == std::floor(dblPointType))) return false;
        const int type = static_cast<int>(dblPointType);

        // Removed points take away their technical bonus with them.
        double bonus = 0;
        // A removal passes negative points, so its bonus is looked up by their size and negated.
        // Example: removing -3 with TechPointsForThree 2 gives a bonus of -2, and the row's award
        // of -5.
        if (blnAddTechPoint && type == AddPoints) bonus = TechPointsFor(dblPoints).value_or(0);
        if (blnAddTechPoint && type == RemovePoints) {
            if (const auto removed = TechPointsFor(-dblPoints)) bonus = -*removed;
        }

        auto log = [&](double side, double kind, double points) {
            LogJudgeInput(0, 0, side, kind, points, dblRound, dblTime);
        };
        if (IsPointsEntry(type)) {
            // Console log rows carry judge 0 and time 0, so they differ from the presses
            // JudgeScore logs.
            log(dblPlayer, type, dblPoints);
            if (blnAddTechPoint) log(dblPlayer, 9, bonus);
        } else {
            const double points = FixedEntryOf(type).Points;
            log(dblPlayer, type, points);
            // The mirrored log row has the opposite sign, matching the opponent's bonus row
            // AddConsoleEntry writes.
            if (const double mirror = MirrorTypeOf(type)) log(Opponent(dblPlayer), mirror, -points);
        }

        // Console rows are written with a first-press time of 0.
        AddConsoleEntry(0, dblPlayer, dblPointType, dblPoints, bonus, dblRound, dblTime);
        RecalculateTotals();
        CheckForWinner();
        return true;
    });
}

// Writes a console row in state 2, so ConfirmJudgePoint's search for open judge events (state 1)
// never joins it.
bool clsOSScore::AddConsoleEntry(double dblFirstPressMs, double dblPlayer, double dblPointType, double dblPoints,
                                 double dblTechPoints, double dblRound, double dblTime) {
    const int type = static_cast<int>(dblPointType);
    auto write = [&](double side, double pointType, double points, double awarded, bool withTech) {
        const std::int32_t r = FreeRowIndex();
        if (r == 0) return;  // a full table drops the row quietly
        ScoringRow& row = m_scoringTable[static_cast<std::size_t>(r)];
        row[colRowState] = 2;
        row[colFirstPressMs] = dblFirstPressMs;
        row[colPointType] = pointType;
        row[colPlayer] = side;
        row[colPoints] = points;
        row[colAwarded] = awarded;
        row[colReserved] = 0;
        row[colRound] = dblRound;
        row[colRemaining] = dblTime;
        if (withTech) row[colTech] = dblTechPoints;
    };

    if (IsPointsEntry(type)) {
        // A points entry's award includes its technical bonus, and the bonus is also kept in the
        // row's technical column.
        write(dblPlayer, dblPointType, dblPoints, dblPoints + dblTechPoints, true);
        return true;
    }
    // A bonus or penalty is worth its fixed amount whatever points were passed; under "ADD" a
    // penalty is also the opponent's bonus of the same size.
    const double points = FixedEntryOf(type).Points;
    write(dblPlayer, dblPointType, points, points, false);
    // The mirror row carries the penalty with the opposite sign, so under "ADD" a Blue half
    // penalty of -0.5 becomes +0.5 for Red.
    if (const double mirror = MirrorTypeOf(type)) write(Opponent(dblPlayer), mirror, -points, -points, false);
    return true;
}

// ---- Totals ----------------------------------------------------------------------------------

bool clsOSScore::RecalculateTotals() {
    // Every total is rebuilt from the whole table on each call, so removing or changing rows never
    // leaves a stale running sum.
    double blueScore = 0, redScore = 0, bluePenalty = 0, redPenalty = 0;
    double roundScoreBlue = 0, roundScoreRed = 0, roundPenaltyBlue = 0, roundPenaltyRed = 0;
    const double round = m_currentRound;

    for (const ScoringRow& row : UsedRows()) {
        const double type = row[colPointType];
        const bool blue = row[colPlayer] == SideBlue;
        const double awarded = row[colAwarded];
        // Round totals count only rows of the current round; rows of other rounds still count in
        // the match totals.
        const bool inRound = row[colRound] == round;
        if (IsScoreType(type)) {
            (blue ? blueScore : redScore) += awarded;
            if (inRound) (blue ? roundScoreBlue : roundScoreRed) += awarded;
        } else if (IsPenaltyType(type)) {
            (blue ? bluePenalty : redPenalty) += awarded;
            if (inRound) (blue ? roundPenaltyBlue : roundPenaltyRed) += awarded;
        }
    }

    // Scores are floored to whole points, while penalties are kept to tenths, so half penalties
    // survive in the totals.
    m_blueScore = std::floor(blueScore);
    m_redScore = std::floor(redScore);
    m_currentRoundScoreBlue = std::floor(roundScoreBlue);
    m_currentRoundScoreRed = std::floor(roundScoreRed);
    m_bluePenalty = RoundToOneDecimal(bluePenalty);
    m_redPenalty = RoundToOneDecimal(redPenalty);
    m_currentRoundPenaltyBlue = RoundToOneDecimal(roundPenaltyBlue);
    m_currentRoundPenaltyRed = RoundToOneDecimal(roundPenaltyRed);

    // Under "DEDUCT" a side's own penalty lowers its shown score. Example: a penalty of -1.5 gives
    // floor(-1.0) = -1, and a lone -0.5 gives floor(0) = 0.
    const bool deduct = m_penaltyMethod == "DEDUCT";
    if (m_bestOf3) {
        // In a best-of-3 match the shown scores are those of the current round only.
        m_blueDisplayScore = m_currentRoundScoreBlue + (deduct ? WholePointPenalty(m_currentRoundPenaltyBlue) : 0);
        m_redDisplayScore = m_currentRoundScoreRed + (deduct ? WholePointPenalty(m_currentRoundPenaltyRed) : 0);
    } else {
        m_blueDisplayScore = m_blueScore + (deduct ? WholePointPenalty(m_bluePenalty) : 0);
        m_redDisplayScore = m_redScore + (deduct ? WholePointPenalty(m_redPenalty) : 0);
    }

    // In overtime the official may show the scores without the points each side earned from the
    // other's penalties (under "ADD" those are bonus rows of the opponent).
    if (m_currentRound > m_maxRounds && m_otExcludeDeductions && m_penaltyMethod == "ADD") {
        // Red's penalty is negative, so adding it takes off the bonus Blue gained from it.
        // Example: Blue's score of 8 includes 1 from Red's full penalty, Red's penalty is -1, and
        // Blue is shown 8 - 1 = 7. This overrides the shown scores set above.
        m_blueDisplayScore = m_blueScore + WholePointPenalty(m_redPenalty);
        m_redDisplayScore = m_redScore + WholePointPenalty(m_bluePenalty);
    }
    return true;
}

// ---- Winner rules ----------------------------------------------------------------------------

void clsOSScore::BoundaryWait() {
    // Presses of an event opened just before time ran out may still confirm it: give them the
    // confirmation window after the newest event before deciding.
    while (m_secondsToConfirm * 1000.0 + m_lastInputMilliseconds > static_cast<double>(m_ticks.Ticks())) {
        // The quit check ends the wait early and lets the decision go ahead on the current totals.
        // Example: with a 1.5 s window and the last event opened at 10,000 ms, the wait lasts
        // until the ticks pass 11,500.
        if (m_quitRequested && m_quitRequested()) return;
        m_yield.Yield();
    }
}

// Decides a round level on superiority by comparing, in a fixed order, the two sides' tallies from
// the current round's rows. The first criterion with different tallies decides; when all are equal
// the round stays undecided.
void clsOSScore::RunTieBreaks() {
    // Whole-number tallies of one side's techniques in the current round.
    struct Tally {
        std::int16_t TurningKickPoints = 0, HeadKickPoints = 0, BodyKickPoints = 0, PunchCount = 0,
                     RoundDeductions = 0;
    };
    Tally blueTally, redTally;

    const double round = m_currentRound;
    const double head = m_headKickValue, body = m_bodyKickValue, punch = m_punchValue;
    for (const ScoringRow& row : UsedRows()) {
        if (row[colRound] != round) continue;
        const double type = row[colPointType];
        Tally& tally = row[colPlayer] == SideBlue ? blueTally : redTally;
        // Judge events and points entries feed the technique tallies, while bonus rows feed none.
        if (type == 0 || type == 1 || type == 2) {
            // A row may count under several techniques; unconfirmed judge rows count their points
            // (their award is still 0), removals take away.
            const double p = row[colPoints], t = row[colTech], a = row[colAwarded];
            const double size = std::fabs(p);
            // Rows with a bonus count their award, bonus included, as turning-kick points, whether
            // their size matches the head or the body value.
            if (size == head && t != 0) AddWhole(tally.TurningKickPoints, platform::CInt(a));
            if (size == body && t != 0) AddWhole(tally.TurningKickPoints, platform::CInt(a));
            if (size == head && t == 0) AddWhole(tally.HeadKickPoints, p);
            if (size == body && t == 0) AddWhole(tally.BodyKickPoints, p);
            // A punch counts as one, and a removal of a punch's size takes one away.
            if (size == punch) AddWhole(tally.PunchCount, p > 0 ? 1 : -1);
        } else if (IsPenaltyType(type)) {
            // Penalty rows add their negative award, so the deductions tally falls with each
            // penalty.
            AddWhole(tally.RoundDeductions, row[colAwarded]);
        }
    }

    struct Criterion {
        const char* rule;
        std::int16_t Tally::*count;
    };
    static constexpr Criterion criteria[] = {
        {"Turning Kicks", &Tally::TurningKickPoints},
        {"Head Kicks", &Tally::HeadKickPoints},
        {"Body Kicks", &Tally::BodyKickPoints},
        {"Punches", &Tally::PunchCount},
        // Deductions are negative: the tally nearer to 0 has fewer and wins.
        {"Deductions", &Tally::RoundDeductions},
    };
    for (const Criterion& c : criteria) {
        const std::int16_t blue = blueTally.*c.count, red = redTally.*c.count;
        // A criterion on which the sides are level passes the decision to the next one.
        if (blue == red) continue;
        m_currentRoundWinRule = c.rule;
        m_currentRoundWinner = blue > red ? SideBlue : SideRed;
        return;
    }
}

// Applies the point-spread, point-ceiling and penalty-limit rules in that order, on the shown
// scores and the penalties passed in. The first rule that names a side decides.
clsOSScore::Decision clsOSScore::LeadRulesDecision(bool roundEndCounts, double bluePenalty, double redPenalty) const {
    const double blue = m_blueDisplayScore, red = m_redDisplayScore;
    // In the match a rule also decides at the end of the round before its first round.
    auto inForce = [&](std::int16_t firstRound) {
        // Example: with a first round of 2, a rule is in force throughout round 2 and later. When
        // roundEndCounts is true it also applies at the end of round 1.
        return m_currentRound >= firstRound || (roundEndCounts && m_roundOver && m_currentRound >= firstRound - 1);
    };
    if (m_allowPointSpread && inForce(m_firstPointSpreadRound)) {
        // Example: Blue 12, Red 5 and a spread of 7 give a lead of 7, which reaches the spread, so
        // Blue wins.
        if (const double side = SpreadLeader(blue, red, m_pointSpread)) return {side, "Point Spread"};
    }
    // Once a side has reached the ceiling the side ahead has too; level scores never win.
    if (m_allowCeiling && (blue >= m_ceiling || red >= m_ceiling) && inForce(m_firstPointCeilingRound)) {
        // A ceiling reached with level scores gives no decision, and the checks go on to the
        // penalty limit.
        if (const double side = SideAhead(blue, red)) return {side, "Point Ceiling"};
    }
    // A limit of 0 or below switches the penalty rule off even when it is allowed.
    if (m_maxDeductions > 0 && m_allowMaxDeductions) {
        if (const double side = DeductionsWinner(bluePenalty, redPenalty, m_maxDeductions))
            return {side, "Penalty Deductions"};
    }
    return {};
}

// The round winner is set before StopScore, so the winner check StopScore runs returns at once and
// neither records the round a second time nor runs the rules again.
void clsOSScore::DecideRound(double side, const char* rule) {
    m_currentRoundWinner = side;
    StopScore();
    m_currentRoundWinRule = rule;
}

// Setting the winner first makes the nested winner check in StopScore return at once. The rule is
// written after the stop, so it is the one recorded.
void clsOSScore::DecideMatch(double side, const char* rule) {
    m_winner = side;
    StopScore();
    m_winningRule = rule;
}

// Applies the rules to the current totals, so it must run after RecalculateTotals. Every path
// returns false; the result is in the winner fields.
bool clsOSScore::CheckForWinner() {
    if (m_winner != WinnerNone) return false;

    // Best of 3: each round is decided on its own, and the match goes to the first side with two
    // round wins.
    if (m_bestOf3) {
        // A round already decided stays decided until the caller clears the round winner.
        if (m_currentRoundWinner != WinnerNone) return false;

        // At the end of a round with superiority allowed, the round goes to the side ahead, and
        // failing that to the tie-breaks. Otherwise, during the round, only the lead rules on this
        // round's penalties can decide it.
        if (m_roundOver && m_allowHighScore) {
            if (m_allowBoundaryScoring) {
                BoundaryWait();
                // A match decision recorded while we waited stands.
                if (m_winner != WinnerNone) return false;
            }
            // So does a round decision; otherwise the totals as they stand after the wait decide.
            if (m_currentRoundWinner == WinnerNone) {
                if (const double side = SideAhead(m_blueDisplayScore, m_redDisplayScore))
                    DecideRound(side, "Superiority");
                else
                    RunTieBreaks();
            }
        } else if (const Decision d = LeadRulesDecision(false, m_currentRoundPenaltyBlue, m_currentRoundPenaltyRed)) {
            DecideRound(d.Side, d.Rule);
        }

        // Only the three regulation rounds have slots: an overtime round never counts.
        if (m_currentRoundWinner != WinnerNone) {
            // The round's winner and rule are copied into the slot of its round number, so the
            // round counts toward the match below.
            if (m_currentRound == 1) {
                m_roundOneWinner = m_currentRoundWinner;
                m_roundOneWinRule = m_currentRoundWinRule;
            } else if (m_currentRound == 2) {
                m_roundTwoWinner = m_currentRoundWinner;
                m_roundTwoWinRule = m_currentRoundWinRule;
            } else if (m_currentRound == 3) {
                m_roundThreeWinner = m_currentRoundWinner;
                m_roundThreeWinRule = m_currentRoundWinRule;
            }
        }

        // Rounds won are counted from the three slots on each call, so a cleared slot stops
        // counting at once.
        const double rounds[3] = {m_roundOneWinner, m_roundTwoWinner, m_roundThreeWinner};
        m_roundsWonBlue = static_cast<std::int16_t>(std::count(std::begin(rounds), std::end(rounds), SideBlue));
        m_roundsWonRed = static_cast<std::int16_t>(std::count(std::begin(rounds), std::end(rounds), SideRed));
        // Blue is tested first; both sides cannot reach two of the three slots at once.
        if (m_roundsWonBlue >= 2)
            DecideMatch(SideBlue, "Best Of 3");
        else if (m_roundsWonRed >= 2)
            DecideMatch(SideRed, "Best Of 3");
        return false;
    }

    // At the end of the match with superiority allowed, the side ahead wins. A level score is a
    // tie unless the superiority period is active.
    if (m_matchOver && m_allowHighScore) {
        if (m_allowBoundaryScoring) {
            BoundaryWait();
            // A decision recorded while we waited stands.
            if (m_winner != WinnerNone) return false;
        }
        if (const double side = SideAhead(m_blueDisplayScore, m_redDisplayScore)) {
            DecideMatch(side, "Superiority");
            return false;
        }
        // A level match in the superiority period goes on until a side scores.
        if (!m_wooSiGirokActive) {
            DecideMatch(WinnerTie, "Tie");
            return false;
        }
    }

    // The lead rules are tried on match-wide penalties while the match runs and also after a level
    // superiority check, with round-end timing counted for rules starting next round.
    if (const Decision d = LeadRulesDecision(true, m_bluePenalty, m_redPenalty)) DecideMatch(d.Side, d.Rule);
    return false;
}
