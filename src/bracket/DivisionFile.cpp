/*
 * Turns a division file's lines into its settings and athlete list. ReadDivisionFile hands every
 * line to ParseDivisionFile, which passes each one to ApplyDivisionDetailsLine with
 * DivisionKeyValue as the reader. A later line with the same key therefore overwrites an earlier
 * one. Once the format read so far equals the athlete-list format, each "Athlete=" line is split
 * by SplitAthleteRecord and kept, and it is added to the athlete list unless its ID and names are
 * blank. Records the list refuses are counted as dropped.
 */
#include "DivisionFile.h"

#include "platform/TextFiles.h"

namespace bracket {

bool DivisionKeyValue(const std::string& line, const std::string& key, std::string& value) {
    if (line.compare(0, key.size(), key) != 0) return false;
    // Taken by position: the quotes themselves are not tested.
    value = line.size() >= key.size() + 2 ? line.substr(key.size() + 1, line.size() - key.size() - 2) : std::string();
    return true;
}

AthleteRecord SplitAthleteRecord(const std::string& line) {
    std::string text = line;
    // Adding a missing closing quote makes the cut below drop that quote instead of the value's
    // last character.
    if (text.empty() || text.back() != '"') text += '"';
    // Key and opening quote (nine characters) and the closing quote go.
    text = text.size() > 10 ? text.substr(9, text.size() - 10) : std::string();
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (c != '"') clean += c;
    AthleteRecord record;
    std::size_t start = 0;
    for (std::size_t f = 0; f < record.size(); ++f) {
        // Once the last field is taken, start is size + 1, so the remaining fields stay empty; for
        // example, "7|Ann|Lee" fills only ID, first name and last name.
        if (start > clean.size()) break;
        const std::size_t bar = (f + 1 < record.size()) ? clean.find('|', start) : std::string::npos;
        if (bar == std::string::npos) {
            record[f] = clean.substr(start);
            start = clean.size() + 1;
        } else {
            record[f] = clean.substr(start, bar - start);
            start = bar + 1;
        }
    }
    return record;
}

bool ApplyDivisionDetailsLine(const std::string& line, DivisionDetails& d, KeyValueReader valueOf) {
    std::string value;
    if (valueOf(line, "DivisionFormatType=", value)) {
        d.strDivisionFileFormat = value;
    } else if (valueOf(line, "DivisionNumber=", value)) {
        d.strDivisionNumber = value;
    } else if (valueOf(line, "DivisionName=", value)) {
        d.strDivisionName = value;
    } else if (valueOf(line, "BracketSeedingType=", value)) {
        d.strBracketSeedingType =
            (value == kSeedingByesInserted || value == kSeedingSeparate) ? value : std::string(kSeedingStandard);
    } else if (valueOf(line, "BracketEliminationType=", value)) {
        d.strBracketEliminationType = value == kBrazilianRepechage ? kBrazilianRepechage : kSingleElimination;
    } else {
        return false;
    }
    return true;
}

DivisionFileContent ParseDivisionFile(const std::vector<std::string>& lines, const std::string& path) {
    DivisionFileContent content;
    DivisionDetails& d = content.details;
    d.strDivisionFile = path;
    for (const std::string& line : lines) {
        ApplyDivisionDetailsLine(line, d, DivisionKeyValue);
        // The format is tested line by line, so any "Athlete=" line before the format line is
        // skipped.
        if (d.strDivisionFileFormat == kAthleteListFormat && line.compare(0, 8, "Athlete=") == 0) {
            const AthleteRecord record = SplitAthleteRecord(line);
            content.vecAthleteRecords.push_back(record);
            // A record with no ID and no names (empty or blanks) is no athlete: it takes no row of the
            // 64 and is never counted as dropped.
            if (TrimBlanks(record[0]).empty() && TrimBlanks(record[1]).empty() && TrimBlanks(record[2]).empty()) continue;
            if (!content.athleteList.AddToAthleteGrid(record)) ++content.intAthletesDropped;
        }
    }
    return content;
}

DivisionFileContent ReadDivisionFile(const std::string& path) {
    return ParseDivisionFile(platform::ReadLines(path), path);
}

}  // namespace bracket
