// Judges' scores: typed scores, the range check, totals with dropped scores and deductions.
#include <gtest/gtest.h>

#include "forms/FormsScoring.h"
#include "platform/CommaDecimalLocale.h"
#include "platform/RuntimeError.h"

using namespace forms;

namespace {

// A single flag sets both the high and the low throw-out. Both tie-breakers default to "None".
ScoreInputs Inputs(std::vector<std::string> judges, bool removeThrowOuts = true, const char* tb1 = "None",
                   const char* tb2 = "None") {
    ScoreInputs in;
    in.vecJudgeTexts = std::move(judges);
    in.blnRemoveHigh = in.blnRemoveLow = removeThrowOuts;
    in.strTieBreaker1 = tb1;
    in.strTieBreaker2 = tb2;
    return in;
}

}  // namespace

// Dropping 9.3 and 8.8 leaves 9.1 + 8.9 + 9.0 = 27.0. The keys follow from that total. Add Lowest
// gives 27 + 8.8 = 35.8. Add Highest gives 27 + 9.3 = 36.3. Add Lowest And Highest gives 45.1.
// Closest to the Mean gives 10 less the spread 9.3 - 8.8, which is 9.5. When two steps are chosen,
// the second key adds both dropped scores.
TEST(FormsScoring, WorkedExampleWithEveryTieBreaker) {
    struct Case {
        const char* tb1;
        const char* tb2;
        const char* key1;
        const char* key2;
    };
    const Case cases[] = {
        {"Add Lowest Score", "None", "35.8", ""},
        {"Add Highest Score", "None", "36.3", ""},
        {"Add Lowest And Highest", "None", "45.1", ""},
        {"Closest to the Mean Number", "None", "9.5", ""},
        {"Add Lowest Score", "Add Highest Score", "35.8", "45.1"},
        {"Add Highest Score", "Add Lowest Score", "36.3", "45.1"},
        {"None", "None", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tb1) + " / " + c.tb2);
        std::string step;
        const ScoreResult r = ComputeScore(Inputs({"8.8", "9.1", "9.3", "8.9", "9.0"}, true, c.tb1, c.tb2), step);
        ResultRow row{};
        WriteScoreRow(row, r);
        // The total cell drops the trailing ".0", while CanonicalScoreText with tenths writes
        // "27.0".
        EXPECT_EQ(row[colTotal], "27");  // 26.999999999999996 as a double
        EXPECT_EQ(CanonicalScoreText(r.dblTotal, true), "27.0");
        EXPECT_EQ(row[colTieBreaker1], c.key1);
        EXPECT_EQ(row[colTieBreaker2], c.key2);
        // After a successful run, step holds the name of the last stage reached.
        EXPECT_EQ(step, "Calcute the Total Score.");
    }
}

// Three judges with throw-outs keep only the middle score. Five equal scores lose one copy at each
// end, giving 27. With five judges, 27.0 - .2 = 26.8. In hundredths, 8.85 + 9.10 + 9.35 = 27.30,
// and 27.30 - .25 = 27.05, while the dropped-score case trims 9.10 to "9.1". In the padded case, "
// 9.5 " is trimmed and dropped as the highest score.
TEST(FormsScoring, TotalsByJudgesThrowOutsAndDeduction) {
    struct Case {
        std::vector<std::string> judges;
        bool throwOuts;
        const char* deduction;  // nullptr: not ticked
        const char* total;
        const char* ded;
    };
    const Case cases[] = {
        {{"8.5", "9.0", "8.7"}, true, nullptr, "8.7", ""},             // three judges: the middle score
        {{"8.5", "9.0", "8.7"}, false, nullptr, "26.2", ""},           // nothing dropped
        {{"9.0", "9.0", "9.0", "9.0", "9.0"}, true, nullptr, "27", ""},  // one copy dropped each side
        {{"8.8", "9.1", "9.3", "8.9", "9.0"}, true, ".2", "26.8", ".2"},
        {{"8.85", "9.10", "9.35"}, true, nullptr, "9.1", ""},          // hundredths
        {{"8.85", "9.10", "9.35"}, false, ".25", "27.05", ".25"},
        {{" 9.5 ", "9.0", "9.2"}, true, nullptr, "9.2", ""},          // boxes are trimmed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        ScoreInputs in = Inputs(c.judges, c.throwOuts);
        in.blnIncludeDeduction = c.deduction != nullptr;
        // When the deduction is not ticked, the ".2" text is still filled in, and the result's
        // deduction must come out empty.
        in.strDeduction = c.deduction ? c.deduction : ".2";
        std::string step;
        const ScoreResult r = ComputeScore(in, step);
        EXPECT_EQ(r.TotalText(), c.total);
        EXPECT_EQ(r.strDeduction, c.ded);
    }
}

// Only the three judges given are written, so judge 4 from an earlier score remains. A key of 0
// and a "None" step both leave empty tie-breaker cells. An unticked deduction empties the
// deduction cell. Place, name and rerun place are left alone.
TEST(FormsScoring, RowWriteKeepsUnusedJudgesAndClearsOldKeys) {
    ResultRow row{};
    row[colPlace] = "2";
    row[colName] = "Ann";
    row[colJudge1 + 3] = "9.9";  // judge 4 from an earlier five-judge score
    row[colTieBreaker1] = "35.1";
    row[colTieBreaker2] = "44";
    row[colDeduction] = ".2";
    row[colRerunPlace] = '2';
    std::string step;
    // Closest to the Mean with a spread of 10 gives a key of exactly 0.
    const ScoreResult r =
        ComputeScore(Inputs({"0.0", "5.0", "10.0"}, false, "Closest to the Mean Number"), step);
    WriteScoreRow(row, r);
    EXPECT_EQ(row[colJudge1], "0.0");
    EXPECT_EQ(row[colJudge1 + 2], "10.0");
    EXPECT_EQ(row[colJudge1 + 3], "9.9");
    // With no throw-outs, 0.0 + 5.0 + 10.0 = 15.
    EXPECT_EQ(row[colTotal], "15");
    EXPECT_EQ(row[colTieBreaker1], "");
    EXPECT_EQ(row[colTieBreaker2], "");
    EXPECT_EQ(row[colDeduction], "");
    EXPECT_EQ(row[colPlace], "2");
    EXPECT_EQ(row[colName], "Ann");
    EXPECT_EQ(row[colRerunPlace], "2");
}

// The deduction text "abc" throws, and step is left naming the stage that failed.
TEST(FormsScoring, AFailingStageIsNamedAndWritesNothing) {
    ScoreInputs in = Inputs({"8.8", "9.0", "9.1"});
    in.blnIncludeDeduction = true;
    in.strDeduction = "abc";
    std::string step;
    EXPECT_THROW(ComputeScore(in, step), platform::RuntimeError);
    EXPECT_EQ(step, "Apply the Deduction.");
}

// The bounds " 7 " and "10" are trimmed and both inclusive. Digits typed without a point are read
// with one decimal in tenths ("88" gives 8.8) and two in hundredths ("880" gives 8.80). A point
// typed with one decimal in hundredths is read as "0.88". A blank box, or a lone point, asks for a
// score. Non-numeric text keeps the box as typed.
TEST(FormsScoring, ValidateJudgeScore) {
    struct Case {
        const char* typed;
        bool tenths;
        bool valid;
        const char* box;
        const char* message;
    };
    const char* range = "Judge 2 : Score must be between 7 and 10 !";
    const Case cases[] = {
        {"88", true, true, "8.8", ""},
        {"8.8", true, true, "8.8", ""},
        {"100", true, true, "10.0", ""},
        {"70", true, true, "7.0", ""},  // both bounds count
        {"9", true, false, "0.9", range},
        {"8.8", false, false, "0.88", range},
        {"880", false, true, "8.80", ""},
        {"8.80", false, true, "8.80", ""},
        {"   ", true, false, "", "Judge 2 : Please enter score..."},
        {" . ", true, false, "", "Judge 2 : Please enter score..."},
        {"8a", true, false, "8a", "Judge 2 : Score must be numeric..."},
        // Out of range, yet rewritten so that it reads back as the same score: 0.90 (not 0.9, which
        // reads as 0.09), 100.0 (not 100, which reads as 10.0 in tenths).
        {"90", false, false, "0.90", range},
        {"1000", true, false, "100.0", range},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const ScoreCheck check = ValidateJudgeScore(2, c.typed, c.tenths, " 7 ", "10");
        EXPECT_EQ(check.blnValid, c.valid);
        EXPECT_EQ(check.strBoxText, c.box);
        EXPECT_EQ(check.strMessage, c.message);
        // Checking the rewritten box text again must give the same text.
        if (!std::string(c.box).empty() && std::string(c.message) != "Judge 2 : Score must be numeric...") {
            // Whatever the box now holds reads back as the score that was checked.
            EXPECT_EQ(ValidateJudgeScore(2, check.strBoxText, c.tenths, "7", "10").strBoxText, c.box);
        }
    }
}

// In tenths, "10" reads as 1.0 and is incomplete, while "100" reads as 10.0 and is complete. In
// hundredths, "88" and "8.8" are incomplete, and "885" and "8.85" are complete.
TEST(FormsScoring, CompleteEntryWhileTyping) {
    struct Case {
        const char* typed;
        bool tenths;
        bool complete;
    };
    const Case cases[] = {
        {"8", true, false},     {"88", true, true},    {"8.8", true, true},   {"10", true, false},
        {"100", true, true},    {"8.", true, false},   {"x8", true, false},   {"88", false, false},
        {"885", false, true},   {"8.85", false, true}, {"8.8", false, false}, {"", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(IsCompleteScoreEntry(c.typed, c.tenths, "7", "10"), c.complete);
    }
}

// Rounding follows the decimal text. 8.85 gives 8.9 and -1.25 gives -1.3, with halves moving away
// from zero. -0.04 gives "0.0", not "-0.0", and 1e20 is written out in full. The same text must
// come out under a comma-decimal locale.
TEST(FormsScoring, FixedDecimalsRoundsTheNumberAsWritten) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {{27, 1, "27.0"},       {26.999999999999996, 1, "27.0"}, {8.85, 1, "8.9"},
                          {8.85, 2, "8.85"},     {9.95, 1, "10.0"},               {0.05, 1, "0.1"},
                          {-0.04, 1, "0.0"},     {-1.25, 1, "-1.3"},              {0, 2, "0.00"},
                          {27.05, 1, "27.1"},    {0.00001, 2, "0.00"},
                          {1e20, 2, "100000000000000000000.00"}};
    // Kept in a lambda so the same cases run both without and with the locale object.
    const auto check = [&cases] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            EXPECT_EQ(FixedDecimals(c.value, c.decimals), c.text);
        }
    };
    check();
    SCOPED_TRACE("under a comma-decimal locale");
    const CommaDecimalLocale german;
    check();
}

// The cell shows 10 less the stored key, at one decimal with halves going to even. 9.75 leaves
// 0.25, shown as 0.2. 9.65 leaves 0.35, shown as 0.4. 9.95 and 10 show "0". An empty cell stays
// empty, and text that is not a number throws. Both 0.85 and 0.850000000000001 give 9.2, because
// the decimal spread 9.15 is what gets rounded.
TEST(FormsScoring, ClosestToTheMeanCellShowsTheDecimalSpreadHalvesToEven) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {"9.5", "0.5"},  {"9.75", "0.2"}, {"9.65", "0.4"}, {"7.65", "2.4"}, {"7.35", "2.6"}, {"9.95", "0"},
        {"3.45", "6.6"}, {"10", "0"},     {"", ""},
        // A spread of 9.15 whatever the scores that made it (9.95 less 0.8 leaves a key a little off 0.85).
        {"0.85", "9.2"}, {"0.850000000000001", "9.2"},
    };
    for (const auto& c : cases) EXPECT_EQ(ClosestToMeanSpreadText(c.stored), c.shown) << c.stored;
    EXPECT_THROW(ClosestToMeanSpreadText("x"), platform::RuntimeError);
}
