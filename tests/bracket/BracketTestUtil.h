#pragma once
// Shared set-up of the bracket tests: athlete lists, a begun division and a whole division played out.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "bracket/AthleteList.h"
#include "bracket/BracketModel.h"

namespace bracket_test {

// Athletes 1..n with ID "<k>", first name "F<k>", last name "L<k>".
inline bracket::AthleteList NumberedAthletes(int n) {
    bracket::AthleteList list;
    for (int k = 1; k <= n; ++k) {
        const std::string id = std::to_string(k);
        list.AddToAthleteGrid(id, "F" + id, "L" + id, "", "", "");
    }
    return list;
}

inline bracket::BracketModel Begun(const bracket::AthleteList& list, const std::string& elimination,
                                   const std::string& seeding = bracket::kSeedingStandard) {
    bracket::BracketModel model;
    model.Details.strDivisionNumber = "12";
    model.Details.strDivisionName = "Open";
    model.Details.strBracketSeedingType = seeding;
    model.Details.strBracketEliminationType = elimination;
    const std::string message = model.BeginDivision(list, platform::DateTimeValue{});
    if (!message.empty()) throw std::runtime_error(message);
    return model;
}

// The ID of the athlete in a position.
inline std::string IdAt(const bracket::BracketModel& m, int match, int position) {
    return m.MatchArray.Get(match, bracket::MatchCol::PositionStart(position));
}
inline std::string LastAt(const bracket::BracketModel& m, int match, int position) {
    return m.MatchArray.Get(match, bracket::MatchCol::PositionStart(position) + 2);
}

// Records the winner of a match as the official does: open it, press Blue (1) or Red (2).
inline void Record(bracket::BracketModel& model, int match, int position) {
    model.intCurrentMatch = static_cast<std::int16_t>(match);
    const std::string refusal = position == 1 ? model.BlueMatchWinner() : model.RedMatchWinner();
    ASSERT_EQ(refusal, "") << "match " << match;
}

// Plays the green (next) match again and again until none is ready; `choose` names the winning
// position of a match (default: position 1). `after` runs after each recorded result.
inline int PlayAll(bracket::BracketModel& model, const std::function<int(int)>& choose = {},
                   const std::function<void()>& after = {}) {
    int played = 0;
    for (int guard = 0; guard < 200; ++guard) {
        const int next = model.NextMatchToCall();
        if (next == 0) break;
        model.intCurrentMatch = static_cast<std::int16_t>(next);
        const int p = choose ? choose(next) : 1;
        const std::string refusal = p == 1 ? model.BlueMatchWinner() : model.RedMatchWinner();
        if (!refusal.empty()) throw std::runtime_error(refusal);
        ++played;
        if (after) after();
    }
    return played;
}

}  // namespace bracket_test
