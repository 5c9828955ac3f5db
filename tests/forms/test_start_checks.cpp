// The rule checks of a division's start.
#include <gtest/gtest.h>

#include "forms/FormsStartChecks.h"
#include "platform/RuntimeError.h"

using namespace forms;

// An empty message means the combination is accepted. A second step without a first step, the same
// step twice, or Lowest And Highest followed by another step gives the general refusal. Closest to
// the Mean is refused only when throw-outs are on. Adding dropped scores back is refused when
// throw-outs are off. An unknown first step passes.
TEST(FormsStartChecks, TieBreakerCombinations) {
    struct Case {
        const char* step1;
        const char* step2;
        bool throwOut;
        const char* message;
    };
    const std::string combination = kMsgTieBreakCombination;
    const Case cases[] = {
        {"None", "None", true, ""},
        {"None", "Add Lowest Score", true, kMsgTieBreakCombination},
        {"Add Lowest Score", "Add Lowest Score", true, kMsgTieBreakCombination},
        {"Add Lowest Score", "Add Highest Score", true, ""},
        {"Add Highest Score", "Add Lowest Score", true, ""},
        {"Add Lowest And Highest", "Add Lowest Score", true, kMsgTieBreakCombination},
        {"Closest to the Mean Number", "None", true,
         "Tie Breaker Combination is not supported.  Closest to the Mean Number is not valid if you drop the "
         "highest and lowest score."},
        {"Closest to the Mean Number", "None", false, ""},
        {"Add Lowest And Highest", "None", false,
         "Tie Breaker Combination is not supported. To add the lowest and highest score back, you must also "
         "select to remove it."},
        {"Add Lowest Score", "None", false,
         "Tie Breaker Combination is not supported. To add the lowest score back, you must also select to remove "
         "it."},
        {"Add Highest Score", "Add Lowest Score", false,
         "Tie Breaker Combination is not supported. To add the highest score back, you must also select to "
         "remove it."},
        {"Something else", "Add Lowest Score", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.step1) + " / " + c.step2);
        EXPECT_EQ(TieBreakerRefusal(c.step1, c.step2, c.throwOut), c.message);
    }
}

// Equal minimum and maximum are refused, and a non-numeric bound throws. Only the exact texts "3"
// and "5" are accepted as judge counts. Padding, a leading zero, "4" and an empty string are all
// refused.
TEST(FormsStartChecks, RangeAndJudges) {
    EXPECT_EQ(ScoreRangeRefusal("10", "10"), kMsgMinBelowMax);
    EXPECT_EQ(ScoreRangeRefusal("7", "10"), "");
    EXPECT_THROW(ScoreRangeRefusal("seven", "10"), platform::RuntimeError);
    for (const char* ok : {"3", "5"}) EXPECT_TRUE(JudgesTextAccepted(ok));
    for (const char* bad : {"4", " 5", "05", "5 ", ""}) EXPECT_FALSE(JudgesTextAccepted(bad)) << bad;
}
