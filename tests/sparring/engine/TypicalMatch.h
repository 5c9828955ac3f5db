#pragma once
// The judging of a typical match, shared by the engine's tests and its benchmark: four judges, two
// of them to confirm within 1.5 s, presses of up to 4 points, penalties deducted, round 1.
#include "sparring/engine/clsOSScore.h"

inline void ConfigureTypicalMatch(clsOSScore& score, std::int16_t maxRounds) {
    score.ResetScore();
    score.SetNumberOfJudges(4);
    score.SetJudgesToConfirm(2);
    score.SetSecondsToConfirm(1.5);
    score.SetMaxOpportunityPoints(4);
    score.SetPenaltyMethod("DEDUCT");
    score.SetCurrentRound(1);
    score.SetMaxRounds(maxRounds);
}
