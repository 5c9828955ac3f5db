#include "FormsStartChecks.h"

#include "platform/Conversions.h"
#include "FormsScoring.h"

namespace forms {

std::string TieBreakerRefusal(const std::string& strStep1, const std::string& strStep2, bool blnRemoveHigh) {
    const bool step2None = strStep2 == kTieBreakNone;
    if (strStep1 == kTieBreakNone) return step2None ? "" : kMsgTieBreakCombination;
    if (strStep1 == kTieBreakClosestToMean) {
        if (!step2None) return kMsgTieBreakCombination;
        return blnRemoveHigh ? "Tie Breaker Combination is not supported.  Closest to the Mean Number is not valid "
                               "if you drop the highest and lowest score."
                             : "";
    }
    if (strStep1 == kTieBreakAddLowestAndHighest) {
        if (!step2None) return kMsgTieBreakCombination;
        return blnRemoveHigh ? "" : "Tie Breaker Combination is not supported. To add the lowest and highest score "
                                    "back, you must also select to remove it.";
    }
    if (strStep1 == kTieBreakAddLowest) {
        if (!step2None && strStep2 != kTieBreakAddHighest) return kMsgTieBreakCombination;
        return blnRemoveHigh
                   ? ""
                   : "Tie Breaker Combination is not supported. To add the lowest score back, you must also select "
                     "to remove it.";
    }
    if (strStep1 == kTieBreakAddHighest) {
        if (!step2None && strStep2 != kTieBreakAddLowest) return kMsgTieBreakCombination;
        return blnRemoveHigh
                   ? ""
                   : "Tie Breaker Combination is not supported. To add the highest score back, you must also select "
                     "to remove it.";
    }
    return "";
}

std::string ScoreRangeRefusal(const std::string& strMinText, const std::string& strMaxText) {
    const double minimum = platform::CDbl(strMinText);
    const double maximum = platform::CDbl(strMaxText);
    return maximum > minimum ? "" : kMsgMinBelowMax;
}

bool JudgesTextAccepted(const std::string& strJudges) { return strJudges == "5" || strJudges == "3"; }

}  // namespace forms
