// The division's tables and the rule fields without a window.
#include <gtest/gtest.h>

#include "forms/FormsDivision.h"
#include "forms/FormsRules.h"
#include "platform/CommaDecimalLocale.h"
#include "platform/RuntimeError.h"

using namespace forms;

// Add trims the text into column 1 of the first free slot, with rows counting from 1.
TEST(FormsDivision, CompetitorListAddUpdateClear) {
    FormsDivision d;
    EXPECT_TRUE(d.AddCompetitorToList("  Ann Lee "));
    EXPECT_TRUE(d.AddCompetitorToList("Bo"));
    EXPECT_TRUE(d.AddCompetitorToList("Bo"));  // duplicates are allowed
    EXPECT_EQ(d.strCompetitorList[1][1], "Ann Lee");
    EXPECT_EQ(d.strCompetitorList[3][1], "Bo");
    EXPECT_EQ(d.ListedCompetitors(), 3);

    // No slot chosen: Update throws the text away.
    EXPECT_FALSE(d.UpdateCompetitorList("Cy"));
    // Update writes the trimmed text into the slot that intEditCompetitorRow names, here replacing
    // the first "Bo".
    d.intEditCompetitorRow = 2;
    EXPECT_TRUE(d.UpdateCompetitorList(" Cy "));
    EXPECT_EQ(d.strCompetitorList[2][1], "Cy");

    // A filled slot after a blank one is not part of the list; Add fills the blank first.
    d.strCompetitorList[2][1] = "   ";
    // The count stops at the first slot that is blank once trimmed, so row 2's spaces hide row 3's
    // "Bo".
    EXPECT_EQ(d.ListedCompetitors(), 1);
    d.AddCompetitorToList("Di");
    EXPECT_EQ(d.strCompetitorList[2][1], "Di");

    d.ClearCompetitorList();
    EXPECT_EQ(d.ListedCompetitors(), 0);
    EXPECT_EQ(d.intEditCompetitorRow, 2);  // Clear keeps the chosen slot
}

// The checks after the loop expect kMaxCompetitors to be 100 and expect a further Add to change
// nothing.
TEST(FormsDivision, FullListAddsNothing) {
    FormsDivision d;
    for (int i = 1; i <= kMaxCompetitors; ++i) {
        const std::string number = std::to_string(i);
        EXPECT_TRUE(d.AddCompetitorToList("C" + number));
    }
    EXPECT_FALSE(d.AddCompetitorToList("One too many"));
    EXPECT_EQ(d.ListedCompetitors(), 100);
    EXPECT_EQ(d.strCompetitorList[100][1], "C100");
}

// Clearing empties rows and columns from 1 up, row 100 included, but leaves row 0 and column 0 as
// they were.
TEST(FormsDivision, BlankingLeavesRowZeroAndColumnZero) {
    FormsDivision d;
    d.strResults[0][1] = "header";
    d.strResults[5][0] = "unused";
    d.strResults[5][colTotal] = "27";
    d.strPreRerunResults[100][colDeduction] = ".2";
    d.ClearResultsList();
    d.ClearPreRerunList();
    EXPECT_EQ(d.strResults[0][1], "header");
    EXPECT_EQ(d.strResults[5][0], "unused");
    EXPECT_EQ(d.strResults[5][colTotal], "");
    EXPECT_EQ(d.strPreRerunResults[100][colDeduction], "");
}

namespace {

// This runs under the default locale and again under a comma-decimal one, with the same expected
// texts both times.
void CheckStandingsText() {
    FormsDivision d;
    d.strResults[1][colPlace] = "1";
    d.strResults[1][colName] = " X ";
    d.strResults[1][colTotal] = "27.4";
    d.strResults[2][colPlace] = "2";
    d.strResults[2][colName] = "Y";
    d.strResults[2][colTotal] = "27";
    d.strResults[3][colName] = "Z";  // not placed, not scored yet
    d.strResults[5][colName] = "after a blank row";
    // Each line is place, ". ", total, " - ", the trimmed name and CRLF, for rows up to the first
    // unnamed one, so row 5 is skipped. Row 3 has no place or total, so it gives ".  - Z". True
    // asks for tenths (27 becomes 27.0) and false asks for hundredths (27.40).
    EXPECT_EQ(d.StandingsText(true), "1. 27.4 - X\r\n2. 27.0 - Y\r\n.  - Z\r\n");
    EXPECT_EQ(d.StandingsText(false), "1. 27.40 - X\r\n2. 27.00 - Y\r\n.  - Z\r\n");

    struct Case {
        const char* total;
        bool tenths;
        const char* shown;
    };
    // Halves round up (8.85 to 8.9, 27.25 to 27.3). A leading zero is dropped (0.5 shows as .5, 0
    // as .0). Empty or non-numeric text comes back unchanged.
    const Case cases[] = {{"0.5", true, ".5"},   {"8.85", true, "8.9"},   {"8.85", false, "8.85"},
                          {"9", false, "9.00"},   {"27.25", true, "27.3"}, {"", true, ""},
                          {"abc", true, "abc"},   {"0", true, ".0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(StandingsTotal(c.total, c.tenths), c.shown);
    }
}

}  // namespace

TEST(FormsDivision, StandingsText) {
    CheckStandingsText();
    // Totals are still expected with a point, so the formatting must not follow the locale.
    SCOPED_TRACE("under a comma-decimal locale");
    const CommaDecimalLocale german;
    CheckStandingsText();
}

// The defaults equal the opening profile's values. Step 3 alone starts empty rather than None, so
// the profile writes no line for it.
TEST(FormsRules, DefaultsAndCouplings) {
    FormsRules r;
    EXPECT_EQ(r.strJudges, "5");
    EXPECT_EQ(r.strMinScore, "7");
    EXPECT_EQ(r.strMaxScore, "10");
    EXPECT_TRUE(r.blnRemoveLow && r.blnRemoveHigh);
    EXPECT_EQ(r.strDeduction, ".2");
    EXPECT_TRUE(r.blnTenths);
    EXPECT_FALSE(r.blnHundredths);
    EXPECT_EQ(r.strTB1, "None");
    EXPECT_EQ(r.strTB2, "None");
    EXPECT_EQ(r.strTB3, "");

    std::vector<std::string> messages;
    struct Case {
        const char* name;
        std::function<void(FormsRules&)> change;
        std::function<bool(const FormsRules&)> expect;
        const char* message;
    };
    // Tenths and hundredths move as opposites. Unticking either throw-out unticks both and resets
    // steps 1 and 2 to None. Ticking one again ticks both and keeps the steps. A new step 1 resets
    // step 2.
    const Case cases[] = {
        {"untick tenths", [](FormsRules& x) { x.SetTenths(false); },
         [](const FormsRules& x) { return !x.blnTenths && x.blnHundredths; }, nullptr},
        {"tick hundredths", [](FormsRules& x) { x.SetHundredths(true); },
         [](const FormsRules& x) { return !x.blnTenths && x.blnHundredths; }, nullptr},
        {"untick hundredths", [](FormsRules& x) { x.SetHundredths(true); x.SetHundredths(false); },
         [](const FormsRules& x) { return x.blnTenths && !x.blnHundredths; }, nullptr},
        {"untick low", [](FormsRules& x) { x.SetTB1(kTBClosestToMean); x.SetRemoveLow(false); },
         [](const FormsRules& x) { return !x.blnRemoveLow && !x.blnRemoveHigh && x.strTB1 == "None" && x.strTB2 == "None"; },
         nullptr},
        {"untick high", [](FormsRules& x) { x.SetTB1(kTBAddLowest); x.SetTB2(kTBAddHighest); x.SetRemoveHigh(false); },
         [](const FormsRules& x) { return !x.blnRemoveLow && !x.blnRemoveHigh && x.strTB1 == "None" && x.strTB2 == "None"; },
         nullptr},
        {"tick low again keeps steps",
         [](FormsRules& x) { x.SetRemoveLow(false); x.SetTB1(kTBAddHighest); x.SetRemoveLow(true); },
         [](const FormsRules& x) { return x.blnRemoveLow && x.blnRemoveHigh && x.strTB1 == kTBAddHighest; }, nullptr},
        {"step 1 resets step 2", [](FormsRules& x) { x.SetTB1(kTBAddLowest); x.SetTB2(kTBAddHighest); x.SetTB1(kTBAddHighest); },
         [](const FormsRules& x) { return x.strTB1 == kTBAddHighest && x.strTB2 == "None"; }, nullptr},
        {"lowest then highest fits", [](FormsRules& x) { x.SetTB1(kTBAddLowest); x.SetTB2(kTBAddHighest); },
         [](const FormsRules& x) { return x.strTB2 == kTBAddHighest; }, nullptr},
        {"highest then lowest fits", [](FormsRules& x) { x.SetTB1(kTBAddHighest); x.SetTB2(kTBAddLowest); },
         [](const FormsRules& x) { return x.strTB2 == kTBAddLowest; }, nullptr},
        {"lowest under lowest", [](FormsRules& x) { x.SetTB1(kTBAddLowest); x.SetTB2(kTBAddLowest); },
         [](const FormsRules& x) { return x.strTB2 == "None"; }, kMsgTB2NeedsHighest},
        {"highest under none", [](FormsRules& x) { x.SetTB2(kTBAddHighest); },
         [](const FormsRules& x) { return x.strTB2 == "None"; }, kMsgTB2NeedsLowest},
        {"lowest under closest", [](FormsRules& x) { x.SetTB1(kTBClosestToMean); x.SetTB2(kTBAddLowest); },
         [](const FormsRules& x) { return x.strTB2 == "None" && x.strTB1 == kTBClosestToMean; }, kMsgTB2NeedsHighest},
        {"highest under both", [](FormsRules& x) { x.SetTB1(kTBAddLowestAndHighest); x.SetTB2(kTBAddHighest); },
         [](const FormsRules& x) { return x.strTB2 == "None"; }, kMsgTB2NeedsLowest},
    };
    // A misfit step 2 stays None and sends one message. Add Highest Score fits under Add Lowest
    // Score, but not under None or Add Lowest and Highest. Add Lowest Score fits under Add Highest
    // Score, but not under Add Lowest Score or Closest to the Mean.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormsRules x;
        messages.clear();
        // Message is set before each change so refusals land in messages, which is emptied for
        // each case.
        x.Message = [&](const std::string& m) { messages.push_back(m); };
        c.change(x);
        EXPECT_TRUE(c.expect(x));
        if (c.message)
            EXPECT_EQ(messages, std::vector<std::string>{c.message});
        else
            EXPECT_TRUE(messages.empty());
    }
}

// A text missing from a step's list throws RuntimeError and leaves the field unchanged. Step 3's
// spelling of the combined entry is not in step 1's list.
TEST(FormsRules, ListsRefuseTextsTheyLack) {
    FormsRules r;
    EXPECT_THROW(r.SetTB1("Add Lowest and Highest"), platform::RuntimeError);  // step 3's spelling
    EXPECT_THROW(r.SetTB2(kTBClosestToMean), platform::RuntimeError);
    EXPECT_NO_THROW(r.SetTB3(kTB3AddLowestAndHighest));
    EXPECT_EQ(r.strTB1, "None");
}

// The returned message is empty when the text passes. Empty, non-numeric or negative text is
// rewritten to "0", while passing text keeps its spaces.
TEST(FormsRules, ValidateSettingValue) {
    struct Case {
        const char* typed;
        const char* after;
        const char* message;
    };
    const Case cases[] = {{"", "0", kMsgValueNumeric},    {"abc", "0", kMsgValueNumeric},
                          {"-0.5", "0", kMsgValuePositive}, {"0", "0", ""},
                          {"4.5", "4.5", ""},                {" 7 ", " 7 ", ""},
                          {".2", ".2", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string text = c.typed;
        EXPECT_EQ(ValidateSettingValue(text), c.message);
        EXPECT_EQ(text, c.after);
    }
}
