#pragma once
// Division files read for a scored-forms division: the division fields, the rule fields (through
// their couplings, so the order of the lines matters as it does for the official's own changes) and
// the competitor list. The lines are the bracket's division-file lines, read by the same key and
// athlete-record rules.
#include <string>
#include <vector>

#include "FormsDivision.h"
#include "FormsRules.h"

namespace forms {

// The division fields of the setup tab.
struct FormsDivisionSetup {
    std::string strDivisionFile;
    std::string strDivisionFileFormat;
    std::string strDivisionNumber;
    std::string strDivisionName;
};

constexpr const char* kAthleteListFormat = "Tarnivel Athlete List";

// Applies a division file's lines. The competitor list is blanked first; athlete lines count only
// while the format field reads "Tarnivel Athlete List" (an earlier file's format included). Short or
// broken lines never fail: a key line too short for its quotes gives the empty value, an athlete
// line's missing fields are empty, and a tie-breaker value that its list lacks selects "None" (the
// hidden third step: "Add Lowest and Highest"). Keys the forms do not use are ignored.
void ApplyFormsDivisionLines(const std::vector<std::string>& lines, const std::string& strPath,
                             FormsDivisionSetup& setup, FormsRules& rules, FormsDivision& division);

// The competitor text of an "Athlete=" line: ID - first name - last name.
std::string AthleteCompetitorText(const std::string& line);

}  // namespace forms
