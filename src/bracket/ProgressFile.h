#pragma once
// The bracket progress file: one division in progress, 151 quoted lines (division details, athlete
// count, then every row of the athlete, match and place tables with their columns after "|").
#include <string>
#include <vector>

#include "AthleteList.h"
#include "BracketModel.h"

namespace bracket {

// The sub-folder of the window's mode: "BracketedSparring" for "Sparring", "BracketedForms" otherwise.
std::string ProgressFolderName(const std::string& strBracketType);
// number_name_Progress.imp: number and name trimmed ("NoNumber", "NoName" when blank), then every
// character that could leave the folder or that a file name cannot hold removed.
std::string ProgressFileName(const std::string& strDivisionNumber, const std::string& strDivisionName);
std::string ProgressFilePath(const std::string& strProgramFolder, const std::string& strBracketType,
                             const DivisionDetails& details);

// The lines of every progress file: 7 of the division, 64 athletes, 72 matches, 8 places.
inline constexpr int kProgressFileLineCount = 151;

// A value as the file stores it: "|" becomes "/", a double quote "'" and a line break a blank, so
// every record keeps its columns and its line, and every line its quotes. Other texts are unchanged.
std::string ProgressFileValue(const std::string& value);
// The whole file, CR LF line ends.
std::string ProgressFileText(const BracketModel& model);

// Writes the file atomically into the mode's folder under the program folder and returns its path.
// Failures (missing folder, refused name, locked file) are run-time failures; the old file stays whole.
std::string SaveCurrentBracketInfo(const BracketModel& model, const std::string& strProgramFolder,
                                   const std::string& strBracketType);
// The save the window calls after every change; uses the program folder of the services in force.
std::string UpdateSavedBracketInfo(const BracketModel& model, const std::string& strBracketType);

// A reloaded division: a fresh model (details, count, tables with the next-match columns of the fixed
// numbering, places recomputed) and the athlete list rebuilt in the order of the athlete records.
struct ReloadedBracket {
    BracketModel model;
    AthleteList athleteList;
};

// Parses the lines of a progress file. A broken file (a record row that is no number or outside its
// table, a record without exactly its columns, an athlete count that is no number or outside 1 to 64,
// a file that does not hold all 151 lines, each whole between its quotes: error 62) is a run-time
// failure, and nothing of the caller's state has been touched.
ReloadedBracket ParseProgressFile(const std::vector<std::string>& lines, const std::string& strPath);
// Reads and parses the file (53 when it is missing).
ReloadedBracket ReloadBracketInProcess(const std::string& strPath);

}  // namespace bracket
