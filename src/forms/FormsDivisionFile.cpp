/*
 * Reads a division file's lines into the setup fields, the rule fields and the competitor list.
 * Each line is tried against a chain of keys through the bracket's key reader, and the rule values
 * go through the FormsRules setters, so their couplings fire in the order the lines appear.
 * Athlete lines become competitor texts through the bracket's athlete-record splitter and are
 * added to the list blanked at the start.
 */
#include "FormsDivisionFile.h"

#include <algorithm>

#include "bracket/DivisionFile.h"

namespace forms {

namespace {

bool InList(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

std::string AthleteCompetitorText(const std::string& line) {
    const auto record = bracket::SplitAthleteRecord(line);
    // Joins the first three record fields with " - ": fields "17", "Ana", "Ruiz" give "17 - Ana -
    // Ruiz".
    return record[0] + " - " + record[1] + " - " + record[2];
}

void ApplyFormsDivisionLines(const std::vector<std::string>& lines, const std::string& strPath,
                             FormsDivisionSetup& setup, FormsRules& rules, FormsDivision& division) {
    setup.strDivisionFile = strPath;
    division.ClearCompetitorList();
    for (const std::string& line : lines) {
        std::string v;
        auto key = [&line, &v](const char* k) { return bracket::DivisionKeyValue(line, k, v); };
        if (key("DivisionFormatType=")) {
            setup.strDivisionFileFormat = v;
        } else if (key("DivisionNumber=")) {
            setup.strDivisionNumber = v;
        } else if (key("DivisionName=")) {
            setup.strDivisionName = v;
        } else if (key("Judges=")) {
            rules.strJudges = v;
        } else if (key("MinimumPoints=")) {
            rules.strMinScore = v;
        } else if (key("MaximumPoints=")) {
            rules.strMaxScore = v;
        } else if (key("ThrowOutLowestScore=")) {
            rules.SetRemoveLow(v == "Yes");
        } else if (key("ThrowOutHighestScore=")) {
            rules.SetRemoveHigh(v == "Yes");
        } else if (key("DeductionForRestart=")) {
            rules.strDeduction = v;
        } else if (key("DisplayScoreIn=")) {
            // Both precision setters are called so the pair ends opposite even when one of them
            // returns early because its box already matched.
            const bool hundredths = v == "Hundredths";
            rules.SetHundredths(hundredths);
            rules.SetTenths(!hundredths);
        } else if (key("TBStep1=")) {
            rules.SetTB1(InList(TieBreaker1Entries(), v) ? v : std::string(kTBNone));
        } else if (key("TBStep2=")) {
            rules.SetTB2(InList(TieBreaker2Entries(), v) ? v : std::string(kTBNone));
        } else if (key("TBStep3=")) {
            // Unlike steps 1 and 2, any other value, the third step's own entry included, falls
            // back to "Add Lowest and Highest" rather than "None".
            const bool known = v == kTBNone || v == kTBAddLowest || v == kTBAddHighest;
            rules.SetTB3(known ? v : std::string(kTB3AddLowestAndHighest));
        }
        // This test follows the key chain, so a format line read earlier in the same file already
        // counts for the athlete lines after it.
        if (setup.strDivisionFileFormat == kAthleteListFormat && line.compare(0, 8, "Athlete=") == 0)
            division.AddCompetitorToList(AthleteCompetitorText(line));
    }
}

}  // namespace forms
