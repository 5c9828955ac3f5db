#pragma once
// A score object on a fake clock, configured like a typical match, with helpers for presses and
// the official's entries.
#include <gtest/gtest.h>

#include <string>

#include "platform/EventYield.h"
#include "platform/Time.h"
#include "TypicalMatch.h"
#include "sparring/engine/clsOSScore.h"

struct EngineTest : ::testing::Test {
    platform::FakeTickSource ticks{100'000};
    platform::ScriptedYield yield;
    clsOSScore score{ticks, yield};

    EngineTest() {
        // The boundary wait must always move on in tests: each pass lets 10 ms go by.
        yield.Step = [this] { ticks.Advance(10); };
        ConfigureTypicalMatch(score, 2);
        score.SetInitialized(true);
    }

    void Start() { ASSERT_TRUE(score.StartScore()); ASSERT_TRUE(score.Running()); }

    // A judge press at an explicit tick count (0 means now).
    bool Press(char code, double at = 0, const std::string& clock = "1:23") {
        return score.JudgeScore(static_cast<unsigned char>(code), score.CurrentRound(), clock, at);
    }

    // Two judges agree on side and value: a confirmed event.
    void Confirmed(char opener, char joiner) {
        const double t = static_cast<double>(ticks.Ticks());
        Press(opener, t);
        Press(joiner, t + 100);
    }

    bool Entry(double side, double type, double points = 0, bool tech = false) {
        return score.TechModifyScore(side, type, points, score.CurrentRound(), 123, tech);
    }

    const ScoringRow& Row(int r) const { return score.ScoringTableRow(r); }
    const InputLogRow& Log(int r) const { return score.InputLogEntry(r); }
};
