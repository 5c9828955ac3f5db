#pragma once
// The forms history file: one per division, formshistory/FORMS_<stamp>.txt, rewritten whole after
// every recorded score and when the division ends. Items are quoted texts each followed by a comma,
// lines end in CR LF: first a "Competitor" line per listed competitor, then a "Result" line per
// results row with its twelve columns. A double quote inside a text is written doubled.
#include <string>

#include "FormsDivision.h"
#include "platform/Time.h"

namespace forms {

inline constexpr const char* kHistoryFolder = "formshistory";
inline constexpr const char* kMsgTooManyHistoryRecords =
    "The history file holds more than 100 competitors or results and cannot be loaded.";

// "FORMS_" & stamp & ".txt" (stamp "YYYY_MM_DD_HH_MM_SS", the second MM being minutes). When that
// file exists already in the folder (a division begun in the same second), "_2", "_3", ... is added
// before ".txt", so no division's history replaces another's.
std::string NewHistoryFileName(const platform::DateTimeValue& now, const std::string& strFolder);

// The file's bytes: competitor lines for slots 1 up to the first empty one (a name of spaces is a
// name), result lines for rows 1 up to the first row with an empty name, at most 100 each.
std::string HistoryFileBytes(const CompetitorTable& competitors, const ResultsTable& results);
// Writes the file whole through the atomic writer. Throws RuntimeError 76 when the folder is missing.
void WriteHistoryFile(const std::string& strPath, const CompetitorTable& competitors, const ResultsTable& results);

// A division read back from its history file.
struct HistoryContent {
    CompetitorTable competitors{};
    ResultsTable results{};
    int intCompetitorCount = 0;
    // The first row read without a judge-1 score; 1000 when every row read has one.
    int intCurrentCompetitor = 1000;
    // More than 100 competitor or result records: nothing else is meaningful.
    bool blnTooManyRecords = false;
};

// Reads the items in order: "Competitor" takes the next item as a name and drops one (the empty item
// after the line's last comma); "Result" takes twelve columns and drops one; any other item is
// dropped and the next one is tried as a tag. Throws RuntimeError 62 when a record runs past the end.
HistoryContent ParseHistoryFile(const std::string& bytes);
// Reads the whole file (closed before parsing) and parses it; 53 or 75 when it cannot be read.
HistoryContent ReadHistoryFile(const std::string& strPath);

}  // namespace forms
