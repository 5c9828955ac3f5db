/*
 * Decides whether a division's tie-breaker steps, score range and judges text may start, returning
 * the refusal message or an empty text. Each check reads only its arguments.
 */
#include "FormsStartChecks.h"

#include "platform/Conversions.h"
#include "FormsScoring.h"

namespace forms {

std::string TieBreakerRefusal(const std::string& strStep1, const std::string& strStep2, bool blnRemoveHigh) {
    // Step 2 passes only as "None" or as the one partner an Add step allows (Lowest with Highest,
    // Highest with Lowest). Closest to the Mean and Add Lowest And Highest must stand alone. Of
    // the throw-out boxes only blnRemoveHigh is read.
    const bool step2None = strStep2 == kTBNone;
    if (strStep1 == kTBNone) return step2None ? "" : kMsgTieBreakCombination;
    if (strStep1 == kTBClosestToMean) {
        if (!step2None) return kMsgTieBreakCombination;
        return blnRemoveHigh ? "Tie Breaker Combination is not supported.  Closest to the Mean Number is not valid "
                               "if you drop the highest and lowest score."
                             : "";
    }
    if (strStep1 == kTBAddLowestAndHighest) {
        if (!step2None) return kMsgTieBreakCombination;
        return blnRemoveHigh ? "" : "Tie Breaker Combination is not supported. To add the lowest and highest score "
                                    "back, you must also select to remove it.";
    }
    if (strStep1 == kTBAddLowest) {
        if (!step2None && strStep2 != kTBAddHighest) return kMsgTieBreakCombination;
        return blnRemoveHigh
                   ? ""
                   : "Tie Breaker Combination is not supported. To add the lowest score back, you must also select "
                     "to remove it.";
    }
    if (strStep1 == kTBAddHighest) {
        if (!step2None && strStep2 != kTBAddLowest) return kMsgTieBreakCombination;
        return blnRemoveHigh
                   ? ""
                   : "Tie Breaker Combination is not supported. To add the highest score back, you must also select "
                     "to remove it.";
    }
    // A step-1 text that matches none of the constants passes.
    return "";
}

std::string ScoreRangeRefusal(const std::string& strMinText, const std::string& strMaxText) {
    const double minimum = platform::CDbl(strMinText);
    const double maximum = platform::CDbl(strMaxText);
    // Equal bounds are refused: "10" and "10" give the message, while "7" and "10" pass.
    return maximum > minimum ? "" : kMsgMinBelowMax;
}

bool JudgesTextAccepted(const std::string& strJudges) { return strJudges == "5" || strJudges == "3"; }

}  // namespace forms
