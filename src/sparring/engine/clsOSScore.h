#pragma once
// The score object of one sparring match: rules configuration, judge-press log, scoring table,
// judges' confirmation window, the official's entries, totals, display scores and winner rules.
// Plain C++: time and the event-queue yield come from the owner, so tests drive both.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/EventYield.h"
#include "platform/Time.h"

// ---- Scoring table --------------------------------------------------------------------------
// One row per judge event or console entry: 19 Doubles, column 0 never written. Row 0 of every
// table is never written either; rows are used from row 1 in arrival order.
inline constexpr int colRowState = 1;       // 0 free, 1 judge event, 2 console entry
inline constexpr int colFirstPressMs = 2;   // tick count of the press that opened the event
inline constexpr int colPointType = 3;      // ScorePointType
inline constexpr int colJudge1 = 4;         // votes: 2 opener, 1 joined, 0 none
inline constexpr int colJudge2 = 5;
inline constexpr int colJudge3 = 6;
inline constexpr int colJudge4 = 7;
inline constexpr int colPlayer = 8;         // side: 1 Blue, 2 Red
inline constexpr int colPoints = 9;
inline constexpr int colAwarded = 10;
inline constexpr int colReserved = 11;
inline constexpr int colRound = 12;
inline constexpr int colRemaining = 13;     // clock digits without the colon (1:23 -> 123)
inline constexpr int colTechJudge1 = 14;
inline constexpr int colTechJudge2 = 15;
inline constexpr int colTechJudge3 = 16;
inline constexpr int colTechJudge4 = 17;
inline constexpr int colTech = 18;

inline constexpr int ScoringTableColumns = 19;      // columns 0 to 18
inline constexpr std::int32_t ScoringTableMaxRows = 100000;  // rows 1 to 100,000

using ScoringRow = std::array<double, ScoringTableColumns>;

// A scoring table as the engine hands it out and takes it in: a vector of rows, row 0 unused.
// The copy functions fill a caller's table with row 0, the rows copied, and one terminating empty
// row (colRowState 0), and size the vector to exactly that: readers walk from row 1 to the first
// row whose colRowState is 0 (or to the end of the vector). The vector keeps its capacity, so a
// table refilled many times a second does not allocate once it has grown.
using ScoringArray = std::vector<ScoringRow>;

// ---- Input log --------------------------------------------------------------------------------
inline constexpr int logSpare = 1;
inline constexpr int logMilliseconds = 2;
inline constexpr int logJudge = 3;
inline constexpr int logPlayer = 4;
inline constexpr int logKind = 5;
inline constexpr int logPoints = 6;
inline constexpr int logRound = 7;
inline constexpr int logClock = 8;

inline constexpr int InputLogColumns = 9;              // columns 0 to 8
inline constexpr std::int32_t InputLogMaxRows = 100000;

using InputLogRow = std::array<double, InputLogColumns>;

// ---- Codes --------------------------------------------------------------------------------------
// The kind of a scoring-table row; 0 to 4 count as score, 5 to 8 as penalty.
enum ScorePointType : std::int16_t {
    JudgePoints = 0,
    AddPoints = 1,
    RemovePoints = 2,
    AddBonus = 3,
    RemoveBonus = 4,
    HalfPenalty = 5,
    ReverseHalfPenalty = 6,
    FullPenalty = 7,
    ReverseFullPenalty = 8,
};

// Side and winner codes (held as Doubles in the score object).
inline constexpr double SideBlue = 1;
inline constexpr double SideRed = 2;
inline constexpr double WinnerNone = 0;
inline constexpr double WinnerTie = 10;

class clsOSScore {
public:
    // The console passes *platform::services().ticks and *platform::services().yield. Presses,
    // colFirstPressMs, logMilliseconds and LastInputMilliseconds all use this one time base.
    clsOSScore(const platform::TickSource& ticks, platform::EventYield& yield);
    clsOSScore(const clsOSScore&) = delete;
    clsOSScore& operator=(const clsOSScore&) = delete;

    // ---- Gets ----
    bool Running() const;
    bool Initialized() const;
    bool Processing() const;
    double BlueScore() const;
    double RedScore() const;
    double BluePenalty() const;
    double RedPenalty() const;
    double BlueDisplayScore() const;
    double RedDisplayScore() const;
    std::int64_t Milliseconds() const;  // the current tick count, read when asked
    double Winner() const;
    std::string WinningRule() const;
    std::int16_t CurrentRound() const;
    std::int16_t MaxRounds() const;
    bool MatchOver() const;
    bool RoundOver() const;
    std::string PenaltyMethod() const;
    bool WooSiGirokActive() const;
    bool BestOf3() const;
    double CurrentRoundWinner() const;
    double RoundOneWinner() const;
    double RoundTwoWinner() const;
    double RoundThreeWinner() const;
    std::string CurrentRoundWinRule() const;
    std::string RoundOneWinRule() const;
    std::string RoundTwoWinRule() const;
    std::string RoundThreeWinRule() const;
    double CurrentRoundPenaltyBlue() const;
    double CurrentRoundPenaltyRed() const;

    // ---- Lets ----
    void SetInitialized(bool value);
    void SetBlueScore(double value);
    void SetRedScore(double value);
    void SetBluePenalty(double value);
    void SetRedPenalty(double value);
    void SetBlueDisplayScore(double value);
    void SetRedDisplayScore(double value);
    void SetAllowHighScore(bool value);
    void SetAllowPointSpread(bool value);
    void SetAllowCeiling(bool value);
    void SetAllowMaxDeductions(bool value);
    void SetAllowDisqualification(bool value);
    void SetAllowWithdrawal(bool value);
    void SetWinner(double value);
    void SetWinningRule(const std::string& value);
    void SetCurrentRound(std::int16_t value);
    void SetMaxRounds(std::int16_t value);
    void SetPointSpread(double value);
    void SetFirstPointSpreadRound(std::int16_t value);
    void SetFirstPointCeilingRound(std::int16_t value);
    void SetCeiling(double value);
    void SetMaxDeductions(double value);
    void SetMatchOver(bool value);
    void SetRoundOver(bool value);
    void SetSecondsToConfirm(double value);
    void SetJudgesToConfirm(double value);
    void SetNumberOfJudges(double value);
    void SetAllowBoundaryScoring(bool value);
    void SetAllowTechnicalPoint(bool value);
    void SetMaxOpportunityPoints(double value);
    void SetTechPointsForOne(double value);
    void SetTechPointsForTwo(double value);
    void SetTechPointsForThree(double value);
    void SetTechPointsForFour(double value);
    void SetPenaltyMethod(const std::string& value);
    void SetWooSiGirokActive(bool value);
    void SetBestOf3(bool value);
    void SetCurrentRoundWinner(double value);
    void SetRoundOneWinner(double value);
    void SetRoundTwoWinner(double value);
    void SetRoundThreeWinner(double value);
    void SetCurrentRoundWinRule(const std::string& value);
    void SetRoundOneWinRule(const std::string& value);
    void SetRoundTwoWinRule(const std::string& value);
    void SetRoundThreeWinRule(const std::string& value);
    // Numeric text, rounded to a whole number (halves to even); other text throws
    // platform::RuntimeError (13 type mismatch, 6 overflow) and leaves the value as it was.
    void SetPunchValue(const std::string& value);
    void SetBodyKickValue(const std::string& value);
    void SetHeadKickValue(const std::string& value);
    void SetCurrentRoundPenaltyBlue(double value);
    void SetCurrentRoundPenaltyRed(double value);

    // ---- Settings the console keeps current ----
    // The overtime "Exclude Deductions from Score" box; read at every recalculation in overtime.
    void SetOTExcludeDeductions(bool value);
    bool OTExcludeDeductions() const;
    // Asked on every pass of the boundary wait: true ends the wait at once (program exit).
    void SetQuitCheck(std::function<bool()> quitRequested);

    // ---- Read-back of configuration and working state (for the console and for tests) ----
    bool AllowHighScore() const;
    bool AllowPointSpread() const;
    bool AllowCeiling() const;
    bool AllowMaxDeductions() const;
    bool AllowDisqualification() const;
    bool AllowWithdrawal() const;
    double PointSpread() const;
    double Ceiling() const;
    double MaxDeductions() const;
    std::int16_t FirstPointSpreadRound() const;
    std::int16_t FirstPointCeilingRound() const;
    double SecondsToConfirm() const;
    double JudgesToConfirm() const;
    double NumberOfJudges() const;
    double MaxOpportunityPoints() const;
    bool AllowBoundaryScoring() const;
    bool AllowTechnicalPoint() const;
    double TechPointsForOne() const;
    double TechPointsForTwo() const;
    double TechPointsForThree() const;
    double TechPointsForFour() const;
    std::int16_t PunchValue() const;
    std::int16_t BodyKickValue() const;
    std::int16_t HeadKickValue() const;
    double CurrentRoundScoreBlue() const;
    double CurrentRoundScoreRed() const;
    double LastInputMilliseconds() const;
    std::int16_t RoundsWonBlue() const;
    std::int16_t RoundsWonRed() const;
    // Rows in use of the scoring table (rows 1 to ScoringRowsUsed()), and one row of it.
    std::int32_t ScoringRowsUsed() const;
    const ScoringRow& ScoringTableRow(std::int32_t row) const;  // 1..used; throws 9 otherwise
    std::int32_t InputLogRowsUsed() const;
    const InputLogRow& InputLogEntry(std::int32_t row) const;   // 1..used; throws 9 otherwise

    // ---- Table copies and lifecycle ----
    // Judge-event rows (colPointType 0) packed from row 1, then one empty row. Returns False.
    bool GetScoringArray(ScoringArray& dblArray) const;
    // Every row in use, row n to row n, then one empty row. Returns False.
    bool GetCurrentHistoryArray(ScoringArray& dblArray) const;
    // Replaces the table by the caller's rows from row 1 up to the first row whose colRowState is
    // not above 0 (at most 100,000), then recalculates and runs the winner rules. Returns False.
    bool SetScoringArray(const ScoringArray& dblArray);
    // Drops the rows of rounds after dblRound (the table closes up behind them), copies the table
    // out as GetCurrentHistoryArray does, recalculates and runs the winner rules. Returns False.
    bool ResetScoringArrayRoundsBestof3(ScoringArray& dblfrmOSMatchArray, double dblRound);
    bool StartScore();
    bool StopScore();
    bool ResetScore();
    bool ResetScoringArrays();
    bool TechModifyScore(double dblPlayer, double dblPointType, double dblPoints, double dblRound,
                         double dblTime, bool blnAddTechPoint);
    bool JudgeScore(std::int16_t intScoreCode, double dblRound, const std::string& strTime,
                    double dblMilliseconds);

private:
    struct DecodedPress {
        double Judge = 10;
        double Side = 10;
        double Points = 10;
        bool Technical = false;
    };
    bool DecodeScoreCode(std::int16_t intScoreCode, DecodedPress& decoded) const;
    void LogJudgeInput(double dblMilliseconds, double dblJudge, double dblPlayer, double dblKind,
                       double dblPoints, double dblRound, double dblClock);
    void ConfirmTechnicalPoint(double dblMilliseconds, double dblJudge, double dblPlayer,
                               double dblPoints, double dblRound, double dblClock);
    void ConfirmJudgePoint(double dblMilliseconds, double dblJudge, double dblPlayer,
                           double dblPoints, double dblRound, double dblClock);
    bool AddConsoleEntry(double dblFirstPressMs, double dblPlayer, double dblPointType,
                         double dblPoints, double dblTechPoints, double dblRound, double dblTime);
    bool RecalculateTotals();
    bool CheckForWinner();

    // Helpers
    // A round or match decision of the spread, ceiling or deduction rules; Side 0: none.
    struct Decision {
        double Side = WinnerNone;
        const char* Rule = "";
        explicit operator bool() const { return Side != WinnerNone; }
    };
    std::span<ScoringRow> UsedRows();  // rows 1 to ScoringRowsUsed()
    std::span<const ScoringRow> UsedRows() const;
    void ClearTables();
    std::int32_t FreeRowIndex();  // appends an empty row and returns its index; 0 when full
    void AppendLogRow(const InputLogRow& row);
    void BoundaryWait();
    void RunTieBreaks();
    // The spread, ceiling and deduction rules in their order, on the given penalties; with
    // roundEndCounts a rule also decides at the end of the round before its first round.
    Decision LeadRulesDecision(bool roundEndCounts, double bluePenalty, double redPenalty) const;
    void DecideRound(double side, const char* rule);
    void DecideMatch(double side, const char* rule);
    // The technical bonus for 1 to 4 points; nothing for any other value.
    std::optional<double> TechPointsFor(double dblPoints) const;
    // The type of the opponent's row that mirrors a penalty entry under "ADD"; 0 for none.
    double MirrorTypeOf(int type) const;

    const platform::TickSource& m_ticks;
    platform::EventYield& m_yield;
    std::function<bool()> m_quitRequested;

    bool m_running = false;
    bool m_initialized = false;

    double m_numberOfJudges = 0;
    double m_judgesToConfirm = 0;
    double m_secondsToConfirm = 0;
    bool m_allowBoundaryScoring = false;
    double m_maxOpportunityPoints = 0;
    bool m_allowTechnicalPoint = false;
    double m_techPointsForOne = 0;
    double m_techPointsForTwo = 0;
    double m_techPointsForThree = 0;
    double m_techPointsForFour = 0;
    std::string m_penaltyMethod;
    bool m_allowMaxDeductions = false;
    double m_maxDeductions = 0;
    bool m_allowHighScore = false;
    bool m_allowPointSpread = false;
    double m_pointSpread = 0;
    std::int16_t m_firstPointSpreadRound = 0;
    bool m_allowCeiling = false;
    double m_ceiling = 0;
    std::int16_t m_firstPointCeilingRound = 0;
    bool m_allowDisqualification = false;
    bool m_allowWithdrawal = false;
    std::int16_t m_punchValue = 0;
    std::int16_t m_bodyKickValue = 0;
    std::int16_t m_headKickValue = 0;
    bool m_otExcludeDeductions = false;

    std::int16_t m_currentRound = 0;
    std::int16_t m_maxRounds = 0;
    bool m_roundOver = false;
    bool m_matchOver = false;
    bool m_bestOf3 = false;
    bool m_wooSiGirokActive = false;

    double m_winner = 0;
    std::string m_winningRule;
    double m_currentRoundWinner = 0;
    double m_roundOneWinner = 0;
    double m_roundTwoWinner = 0;
    double m_roundThreeWinner = 0;
    std::string m_currentRoundWinRule;
    std::string m_roundOneWinRule;
    std::string m_roundTwoWinRule;
    std::string m_roundThreeWinRule;

    double m_blueScore = 0;
    double m_redScore = 0;
    double m_bluePenalty = 0;
    double m_redPenalty = 0;
    double m_blueDisplayScore = 0;
    double m_redDisplayScore = 0;
    double m_currentRoundPenaltyBlue = 0;
    double m_currentRoundPenaltyRed = 0;
    double m_currentRoundScoreBlue = 0;
    double m_currentRoundScoreRed = 0;

    double m_lastInputMilliseconds = 0;
    std::int16_t m_roundsWonBlue = 0;
    std::int16_t m_roundsWonRed = 0;

    // Rows in use only: index 0 is the unused row 0, rows 1..size()-1 are in use (no holes; every
    // colRowState is above 0), so the scans walk UsedRows() and need no test for the end.
    std::vector<ScoringRow> m_scoringTable;
    std::vector<InputLogRow> m_inputLog;
};
