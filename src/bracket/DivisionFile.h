#pragma once
// Division files: Key="value" lines prepared outside the program, with the division's settings and,
// after a "DivisionFormatType=" line naming the athlete-list format, its athlete records.
#include <string>
#include <vector>

#include "AthleteList.h"
#include "BracketModel.h"

namespace bracket {

// The value of a key line: the text after the key, its first character (the opening quote) and its
// last character (the closing quote) dropped; empty when the line is too short to hold both.
bool DivisionKeyValue(const std::string& line, const std::string& key, std::string& value);
// The six fields of an "Athlete=" line (ID, first, last, rank, school, location). Quotes inside are
// removed; fields the line does not hold are empty; a sixth "|" and beyond stay in the location.
AthleteRecord SplitAthleteRecord(const std::string& line);

// Takes the value of a key line: false when the line does not start with the key.
using KeyValueReader = bool (*)(const std::string& line, const std::string& key, std::string& value);
// The division settings that division and progress files share: when the line belongs to
// "DivisionFormatType=", "DivisionNumber=", "DivisionName=", "BracketSeedingType=" or
// "BracketEliminationType=", its value goes into the details (the two lists select the entry equal to
// it, their first entry for any other value) and the result is true.
bool ApplyDivisionDetailsLine(const std::string& line, DivisionDetails& details, KeyValueReader valueOf);

struct DivisionFileContent {
    // File (the path read), format, number, name, and the two lists as the texts to select: a known
    // seeding or "Standard BYE System", "Brazilian Repechage" or "Single Elimination"; empty when the
    // file has no such key (no selection).
    DivisionDetails details;
    // Every athlete record taken (after the athlete-list format), in file order, without limit.
    std::vector<AthleteRecord> vecAthleteRecords;
    // The setup tab's athlete list filled from them, as adding them one by one fills it.
    AthleteList athleteList;
    // Records that found no free row of the 64.
    int intAthletesDropped = 0;
    // "Bracketing only supports up to 64 athletes." when records were dropped; empty otherwise.
    std::string LimitMessage() const { return intAthletesDropped > 0 ? kMsgTooManyAthletes : ""; }
};

DivisionFileContent ParseDivisionFile(const std::vector<std::string>& lines, const std::string& strPath);
// Reads the whole file (closed before parsing) and parses it; a file that cannot be read is a run-time
// failure 53 or 75.
DivisionFileContent ReadDivisionFile(const std::string& strPath);

}  // namespace bracket
