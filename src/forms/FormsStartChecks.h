#pragma once
// The checks of a forms division's rules when it starts (or is reloaded): the tie-breaker steps
// against the throw-out boxes, the score range and the number of judges. Each gives the refusal
// message, or an empty text when the rule passes.
#include <string>

namespace forms {

inline constexpr const char* kMsgTieBreakCombination = "Tie Breaker Combination is not supported.";
inline constexpr const char* kMsgMinBelowMax = "The Minimum score must be < than the Maximum score.";
inline constexpr const char* kMsgNoCompetitor = "There must be at least one competitor.";
inline constexpr const char* kMsgJudgesAtStart = "Currently, the system only support 3 or 5 judges.";
inline constexpr const char* kMsgJudgesAtRecord = "The system only support 3 or 5 judges.";
inline constexpr const char* kMsgCorrectScore = "Please correct the score.";
inline constexpr const char* kMsgEndDivision = "Are you sure you want to end the division?";
inline constexpr const char* kMsgNoHistoryFolder =
    "The folder \"formshistory\" is missing beside the program. Create it before starting a division, "
    "so that the division's scores can be saved.";

// The step-1 text decides which step-2 texts and which throw-out setting may go with it.
std::string TieBreakerRefusal(const std::string& strStep1, const std::string& strStep2, bool blnRemoveHigh);
// The two rule texts as numbers; throws RuntimeError 13 for a text that is no number.
std::string ScoreRangeRefusal(const std::string& strMinText, const std::string& strMaxText);
// The judges text must be exactly "3" or "5" (a leading space or zero fails).
bool JudgesTextAccepted(const std::string& strJudges);

}  // namespace forms
