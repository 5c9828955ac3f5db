// Forms profiles and division files on the rule model and the competitor list, without a window.
#include <gtest/gtest.h>

#include "forms/FormsDivision.h"
#include "forms/FormsDivisionFile.h"
#include "forms/FormsProfile.h"
#include "forms/FormsRules.h"
#include "forms/FormsTestUtil.h"
#include "platform/RuntimeError.h"

using namespace forms;

// With the defaults the text is the opening profile byte for byte: one quoted key and value per
// line, CRLF endings, and no line for the empty step 3.
TEST(FormsProfile, OpeningValuesWriteTenLines) {
    FormsRules r;
    EXPECT_EQ(FormsProfileText(r), formstest::kOpeningProfileText);
    // Blank fields write no line; a set third step does; values are trimmed.
    r.strDeduction = "  ";
    r.strJudges = " 3 ";
    // A step 3 of None is not empty, so its line is written, after all the others.
    r.SetTB3(kTBNone);
    const std::string text = FormsProfileText(r);
    EXPECT_EQ(text.find("RestartDeduction"), std::string::npos);
    EXPECT_NE(text.find("\"Judges:\",\"3\"\r\n"), std::string::npos);
    // 23 is that line's length, quotes and CRLF included.
    EXPECT_EQ(text.substr(text.size() - 23), "\"TieBreaker3:\",\"None\"\r\n");
}

// Step 2 is set after step 1 because setting step 1 resets it. Parsing and applying the text then
// gives rules equal to the saved ones.
TEST(FormsProfile, SaveThenApplyGivesTheSameRules) {
    FormsRules saved;
    saved.strJudges = "3";
    saved.SetHundredths(true);
    saved.SetTB1(kTBAddLowest);
    saved.SetTB2(kTBAddHighest);
    saved.SetTB3(kTB3AddLowestAndHighest);
    FormsRules applied;
    ApplyFormsProfile(ParseFormsProfile(FormsProfileText(saved)), applied);
    EXPECT_EQ(applied, saved);
}

// A double quote in a value is written as a single quote, so the line's own quotes still mark
// where the value ends and later keys still pair with their values. The single quote is what reads
// back.
TEST(FormsProfile, AValueWithADoubleQuoteReadsBackWhole) {
    FormsRules saved;
    saved.strMinScore = "7\"x";
    saved.strJudges = "\"5\"";
    const std::string text = FormsProfileText(saved);
    EXPECT_NE(text.find("\"MinimumPoints:\",\"7'x\"\r\n"), std::string::npos);
    FormsRules applied;
    ApplyFormsProfile(ParseFormsProfile(text), applied);
    EXPECT_EQ(applied.strMinScore, "7'x");
    EXPECT_EQ(applied.strJudges, "'5'");
    EXPECT_EQ(applied.strMaxScore, saved.strMaxScore);  // the lines after it still pair up
}

TEST(FormsProfile, ApplyClearsThenRunsTheCouplings) {
    struct Case {
        const char* name;
        const char* content;
        std::function<bool(const FormsRules&)> expect;
        std::vector<std::string> messages;
    };
    // Applying first clears the text fields, unticks both throw-outs and puts the steps back to
    // None. It then sets the keys present with the usual couplings: RemoveHigh unchecked unticks
    // both, and ScoreHundredths, read last, decides the precision.
    const Case cases[] = {
        {"missing keys clear, precision kept", "\"Judges:\",\"3\"\r\n",
         [](const FormsRules& r) {
             // Precision is not cleared, so hundredths, ticked beforehand, stays ticked.
             return r.strJudges == "3" && r.strMinScore.empty() && r.strDeduction.empty() && !r.blnRemoveLow &&
                    !r.blnRemoveHigh && !r.blnTenths && r.blnHundredths && r.strTB1 == "None" && r.strTB3 == "None";
         },
         {}},
        {"low checked then high unchecked", "\"RemoveLow:\",\"Checked\"\r\n\"RemoveHigh:\",\"Unchecked\"\r\n",
         [](const FormsRules& r) { return !r.blnRemoveLow && !r.blnRemoveHigh; }, {}},
        {"both precisions checked", "\"ScoreTenths:\",\"Checked\"\r\n\"ScoreHundredths:\",\"Checked\"\r\n",
         [](const FormsRules& r) { return r.blnHundredths && !r.blnTenths; }, {}},
        {"both precisions unchecked", "\"ScoreTenths:\",\"Unchecked\"\r\n\"ScoreHundredths:\",\"Unchecked\"\r\n",
         [](const FormsRules& r) { return r.blnTenths && !r.blnHundredths; }, {}},
        {"step 2 misfit", "\"TieBreaker1:\",\"Add Lowest Score\"\r\n\"TieBreaker2:\",\"Add Lowest Score\"\r\n",
         [](const FormsRules& r) { return r.strTB1 == kTBAddLowest && r.strTB2 == "None"; }, {kMsgTB2NeedsHighest}},
        {"unknown key skipped, last one wins, pairs across lines",
         "\"Colour:\",\"Blue\"\r\n\"Judges:\",\"5\"\r\n\"Judges:\",\r\n\"3\"\r\n",
         [](const FormsRules& r) { return r.strJudges == "3"; }, {}},
        {"values trimmed, keys not", "\"Judges:\",\"  3 \"\r\n\" Judges:\",\"4\"\r\n",
         [](const FormsRules& r) { return r.strJudges == "3"; }, {}},
    };
    // Unknown keys are skipped, the last repeat of a key wins, a value may follow its key on the
    // next line, and keys are not trimmed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormsRules r;
        r.SetHundredths(true);
        std::vector<std::string> messages;
        r.Message = [&](const std::string& m) { messages.push_back(m); };
        // The step 2 check runs while applying, so its refusal arrives through Message just as a
        // setter's would.
        ApplyFormsProfile(ParseFormsProfile(c.content), r);
        EXPECT_TRUE(c.expect(r));
        EXPECT_EQ(messages, c.messages);
    }
}

// Parsing throws for an entry outside a step's list, a key without a value, or Closest to the Mean
// in step 2, before any rules are touched. Entries match regardless of case and come back in the
// list's own spelling.
TEST(FormsProfile, BrokenProfilesFailBeforeAnythingChanges) {
    const char* broken[] = {"\"Judges:\",\"3\"\r\n\"TieBreaker1:\",\"Fastest Form\"\r\n",
                            "\"Judges:\",\"3\"\r\n\"MinimumPoints:\"\r\n",
                            "\"TieBreaker2:\",\"Closest to the Mean Number\"\r\n"};
    for (const char* content : broken) {
        SCOPED_TRACE(content);
        EXPECT_THROW(ParseFormsProfile(content), platform::RuntimeError);
    }
    // Entries are chosen by their text, case aside, in the list's own spelling.
    EXPECT_EQ(ParseFormsProfile("\"TieBreaker1:\",\"closest to the mean number\"")[0].second, kTBClosestToMean);
}

namespace {

// Loaded applies the lines in its constructor under a fixed path, which becomes strDivisionFile. A
// setup passed in stands for what an earlier file left.
struct Loaded {
    FormsDivisionSetup setup;
    FormsRules rules;
    FormsDivision division;
    std::vector<std::string> messages;
    explicit Loaded(const std::vector<std::string>& lines, FormsDivisionSetup before = {}) : setup(std::move(before)) {
        // Message is set before the lines are applied so refusals raised while loading are
        // recorded.
        rules.Message = [this](const std::string& m) { messages.push_back(m); };
        ApplyFormsDivisionLines(lines, "/x/ScoredForms/d.txt", setup, rules, division);
    }
};

}  // namespace

// Once the format line names the athlete list, each Athlete record's first three pipe-separated
// fields become one entry joined by " - ".
TEST(FormsDivisionFile, FillsTheFieldsRulesAndCompetitors) {
    Loaded l({"DivisionFormatType=\"Tarnivel Athlete List\"", "DivisionNumber=\"12\"", "DivisionName=\"Kata A\"",
              "Judges=\"3\"", "MinimumPoints=\"6\"", "MaximumPoints=\"9.9\"", "ThrowOutLowestScore=\"Yes\"",
              "ThrowOutHighestScore=\"Yes\"", "DeductionForRestart=\".5\"", "DisplayScoreIn=\"Hundredths\"",
              "TBStep1=\"Add Highest Score\"", "TBStep2=\"Add Lowest Score\"", "TBStep3=\"Add Highest Score\"",
              "BracketSeedingType=\"Standard BYE System\"", "Athlete=\"17|Ann|Lee|Black|Dojo|Town\"",
              "Athlete=\"18|Bo|Ray|Brown|Dojo|Town", "Athlete=\"19\""});
    EXPECT_EQ(l.setup.strDivisionFile, "/x/ScoredForms/d.txt");
    EXPECT_EQ(l.setup.strDivisionNumber, "12");
    EXPECT_EQ(l.setup.strDivisionName, "Kata A");
    EXPECT_EQ(l.rules.strJudges, "3");
    EXPECT_EQ(l.rules.strMinScore, "6");
    EXPECT_EQ(l.rules.strMaxScore, "9.9");
    EXPECT_EQ(l.rules.strDeduction, ".5");
    EXPECT_TRUE(l.rules.blnHundredths);
    EXPECT_FALSE(l.rules.blnTenths);
    EXPECT_EQ(l.rules.strTB1, kTBAddHighest);
    EXPECT_EQ(l.rules.strTB2, kTBAddLowest);
    EXPECT_EQ(l.rules.strTB3, kTBAddHighest);
    EXPECT_TRUE(l.messages.empty());
    // A record without its closing quote reads the same; missing fields are empty.
    EXPECT_EQ(l.division.ListedCompetitors(), 3);
    EXPECT_EQ(l.division.strCompetitorList[1][1], "17 - Ann - Lee");
    EXPECT_EQ(l.division.strCompetitorList[2][1], "18 - Bo - Ray");
    // Record "19" has one field, so the empty second and third fields give "19 -  - ", with the
    // trailing space trimmed.
    EXPECT_EQ(l.division.strCompetitorList[3][1], "19 -  -");
}

TEST(FormsDivisionFile, LineOrderAndOddValues) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::function<bool(const Loaded&)> expect;
    };
    // Athletes count only after an athlete-list format line. A throw-out value needs "Yes" as
    // written to tick; lower case unticks, and the later throw-out line sets both. DisplayScoreIn
    // other than Hundredths means tenths. An unknown step text gives None in steps 1 and 2 but Add
    // Lowest and Highest in step 3.
    const Case cases[] = {
        {"athlete before the format line", {"Athlete=\"17|Ann|Lee|a|b|c\"", "DivisionFormatType=\"Tarnivel Athlete List\""},
         [](const Loaded& l) { return l.division.ListedCompetitors() == 0; }},
        {"another format", {"DivisionFormatType=\"Other\"", "Athlete=\"17|Ann|Lee|a|b|c\""},
         [](const Loaded& l) { return l.division.ListedCompetitors() == 0; }},
        {"lower-case yes unticks", {"ThrowOutLowestScore=\"yes\""},
         [](const Loaded& l) { return !l.rules.blnRemoveLow && !l.rules.blnRemoveHigh; }},
        {"the later throw-out line decides", {"ThrowOutLowestScore=\"No\"", "ThrowOutHighestScore=\"Yes\""},
         [](const Loaded& l) { return l.rules.blnRemoveLow && l.rules.blnRemoveHigh; }},
        {"tenths for any other value", {"DisplayScoreIn=\"Hundredths\"", "DisplayScoreIn=\"Tenths!\""},
         [](const Loaded& l) { return l.rules.blnTenths && !l.rules.blnHundredths; }},
        {"closest is the fifth entry", {"TBStep1=\"Closest to the Mean Number\""},
         [](const Loaded& l) { return l.rules.strTB1 == kTBClosestToMean; }},
        {"unknown steps", {"TBStep1=\"Add Lowest Score\"", "TBStep1=\"Fastest\"", "TBStep2=\"Closest to the Mean Number\"",
                           "TBStep3=\"Fastest\""},
         [](const Loaded& l) {
             return l.rules.strTB1 == "None" && l.rules.strTB2 == "None" && l.rules.strTB3 == kTB3AddLowestAndHighest;
         }},
        {"short key lines give empty values", {"Judges=", "MinimumPoints=\"", "DivisionName"},
         [](const Loaded& l) { return l.rules.strJudges.empty() && l.rules.strMinScore.empty(); }},
        {"an earlier file's format lets athletes in", {"Athlete=\"1|A|B\""},
         [](const Loaded& l) { return l.division.strCompetitorList[1][1] == "1 - A - B"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormsDivisionSetup before;
        // Only the case named with "earlier" starts from a setup already in the athlete list
        // format, so its athlete line needs no format line.
        if (std::string(c.name).find("earlier") != std::string::npos) before.strDivisionFileFormat = kAthleteListFormat;
        Loaded l(c.lines, before);
        EXPECT_TRUE(c.expect(l));
    }
}

TEST(FormsDivisionFile, StepTwoMisfitIsRefusedWithItsMessage) {
    // Step 2 Add Lowest Score under a step 1 of None is refused with the needs-highest message.
    // Once step 1 becomes Add Lowest Score, step 2 Add Highest Score fits and stays.
    Loaded l({"TBStep2=\"Add Lowest Score\"", "TBStep1=\"Add Lowest Score\"", "TBStep2=\"Add Highest Score\""});
    EXPECT_EQ(l.messages, std::vector<std::string>{kMsgTB2NeedsHighest});
    EXPECT_EQ(l.rules.strTB2, kTBAddHighest);
}

// Loading blanks the competitor list first, so the leftover name is gone, and of 105 records only
// the first 100 fill slots 1 to 100.
TEST(FormsDivisionFile, BlanksTheListAndHoldsAtAHundred) {
    std::vector<std::string> lines{"DivisionFormatType=\"Tarnivel Athlete List\""};
    for (int i = 1; i <= 105; ++i) lines.push_back("Athlete=\"" + std::to_string(i) + "|F|L|r|s|l\"");
    FormsDivisionSetup setup;
    FormsRules rules;
    FormsDivision division;
    division.AddCompetitorToList("left over");
    ApplyFormsDivisionLines(lines, "p", setup, rules, division);
    EXPECT_EQ(division.ListedCompetitors(), 100);
    EXPECT_EQ(division.strCompetitorList[1][1], "1 - F - L");
    EXPECT_EQ(division.strCompetitorList[100][1], "100 - F - L");
}
