#include "ProgressFile.h"

#include <cctype>

#include "platform/RuntimeError.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"

namespace bracket {

using platform::RuntimeError;

std::string ProgressFolderName(const std::string& type) {
    return type == kBracketTypeSparring ? "BracketedSparring" : "BracketedForms";
}

std::string ProgressFileName(const std::string& number, const std::string& name) {
    std::string numberPart = TrimBlanks(number);
    if (numberPart.empty()) numberPart = "NoNumber";
    std::string namePart = TrimBlanks(name);
    if (namePart.empty()) namePart = "NoName";
    const std::string joined = numberPart + "_" + namePart + "_";
    std::string fileName;
    for (char c : joined) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127) continue;
        switch (c) {
        case '.': case '/': case '\\': case '*': case ' ':
        case ':': case '?': case '"': case '<': case '>': case '|':
            continue;
        default:
            fileName += c;
        }
    }
    return fileName + "Progress.imp";
}

std::string ProgressFilePath(const std::string& programFolder, const std::string& type, const DivisionDetails& d) {
    return platform::JoinPath(platform::JoinPath(programFolder, ProgressFolderName(type)),
                              ProgressFileName(d.strDivisionNumber, d.strDivisionName));
}

std::string ProgressFileValue(const std::string& value) {
    std::string out = value;
    for (char& c : out) {
        if (c == '|') c = '/';
        else if (c == '"') c = '\'';
    }
    return out;
}

std::string ProgressFileText(const BracketModel& model) {
    std::string text;
    text.reserve(16384);
    auto line = [&text](const std::string& body) {
        text += '"';
        text += body;
        text += '"';
        text += platform::CRLF;
    };
    const DivisionDetails& d = model.Details;
    line("DivisionFilename=" + ProgressFileValue(d.strDivisionFile));
    line("DivisionFormatType=" + ProgressFileValue(d.strDivisionFileFormat));
    line("DivisionNumber=" + ProgressFileValue(d.strDivisionNumber));
    line("DivisionName=" + ProgressFileValue(d.strDivisionName));
    line("BracketSeedingType=" + ProgressFileValue(d.strBracketSeedingType));
    line("BracketEliminationType=" + ProgressFileValue(d.strBracketEliminationType));
    line("MainPlayers=" + std::to_string(model.intMainPlayers));
    for (int i = 1; i <= kAthleteRows; ++i) {
        std::string body = "Athlete=" + std::to_string(i);
        for (int c = 1; c <= kAthleteCols; ++c) body += "|" + ProgressFileValue(model.AthleteArray.Get(i, c));
        line(body);
    }
    for (int m = 1; m <= kMatchRows; ++m) {
        std::string body = "Match=" + std::to_string(m);
        for (int c = 1; c <= kMatchCols; ++c) body += "|" + ProgressFileValue(model.MatchArray.Get(m, c));
        line(body);
    }
    for (int p = 1; p <= kPlaceRows; ++p) {
        std::string body = "Winner=" + std::to_string(p);
        for (int c = 1; c <= kPlaceCols; ++c) body += "|" + ProgressFileValue(model.WinnerArray.Get(p, c));
        line(body);
    }
    return text;
}

std::string SaveCurrentBracketInfo(const BracketModel& model, const std::string& programFolder,
                                   const std::string& type) {
    const std::string path = ProgressFilePath(programFolder, type, model.Details);
    platform::AtomicWriteFile(path, ProgressFileText(model));
    return path;
}

std::string UpdateSavedBracketInfo(const BracketModel& model, const std::string& type) {
    return SaveCurrentBracketInfo(model, platform::services().programFolder, type);
}

namespace {

bool StartsWith(const std::string& line, const char* key, std::string& rest) {
    const std::string k(key);
    if (line.compare(0, k.size(), k) != 0) return false;
    rest = line.substr(k.size());
    return true;
}

// A whole number of a progress file: digits only (blanks around allowed).
int FileNumber(const std::string& text) {
    const std::string t = TrimBlanks(text);
    if (t.empty() || t.size() > 9) throw RuntimeError(platform::errTypeMismatch);
    for (char c : t)
        if (!std::isdigit(static_cast<unsigned char>(c))) throw RuntimeError(platform::errTypeMismatch);
    return std::stoi(t);
}

// Cuts a record after its key into the row number and exactly `columns` values.
std::vector<std::string> RecordFields(const std::string& rest, int columns, int rows, int& row) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = rest.find('|', start);
        if (bar == std::string::npos) {
            fields.push_back(rest.substr(start));
            break;
        }
        fields.push_back(rest.substr(start, bar - start));
        start = bar + 1;
    }
    row = FileNumber(fields[0]);
    if (row < 1 || row > rows) throw RuntimeError(platform::errSubscriptOutOfRange);
    if (static_cast<int>(fields.size()) != columns + 1) throw RuntimeError(platform::errSubscriptOutOfRange);
    return fields;
}

}  // namespace

ReloadedBracket ParseProgressFile(const std::vector<std::string>& lines, const std::string& path) {
    ReloadedBracket result;
    BracketModel& model = result.model;
    DivisionDetails& d = model.Details;
    d.strDivisionFile = path;
    bool countSeen = false;
    for (const std::string& raw : lines) {
        std::string line;
        line.reserve(raw.size());
        for (char c : raw)
            if (c != '"') line += c;
        std::string rest;
        int row = 0;
        if (StartsWith(line, "DivisionFormatType=", rest)) {
            d.strDivisionFileFormat = rest;
        } else if (StartsWith(line, "DivisionNumber=", rest)) {
            d.strDivisionNumber = rest;
        } else if (StartsWith(line, "DivisionName=", rest)) {
            d.strDivisionName = rest;
        } else if (StartsWith(line, "BracketSeedingType=", rest)) {
            d.strBracketSeedingType =
                (rest == kSeedingByesInserted || rest == kSeedingSeparate) ? rest : std::string(kSeedingStandard);
        } else if (StartsWith(line, "BracketEliminationType=", rest)) {
            d.strBracketEliminationType = rest == kBrazilianRepechage ? kBrazilianRepechage : kSingleElimination;
        } else if (StartsWith(line, "MainPlayers=", rest)) {
            model.intMainPlayers = FileNumber(rest);
            countSeen = true;
        } else if (StartsWith(line, "Athlete=", rest)) {
            const auto fields = RecordFields(rest, kAthleteCols, kAthleteRows, row);
            for (int c = 1; c <= kAthleteCols; ++c) model.AthleteArray.Set(row, c, fields[static_cast<std::size_t>(c)]);
            result.athleteList.AddToAthleteGrid(fields[AthleteCol::ID], fields[AthleteCol::FirstName],
                                                fields[AthleteCol::LastName], fields[AthleteCol::Rank],
                                                fields[AthleteCol::School], fields[AthleteCol::Location]);
        } else if (StartsWith(line, "Match=", rest)) {
            const auto fields = RecordFields(rest, kMatchCols, kMatchRows, row);
            for (int c = 1; c <= kMatchCols; ++c) model.MatchArray.Set(row, c, fields[static_cast<std::size_t>(c)]);
        } else if (StartsWith(line, "Winner=", rest)) {
            const auto fields = RecordFields(rest, kPlaceCols, kPlaceRows, row);
            for (int c = 1; c <= kPlaceCols; ++c) model.WinnerArray.Set(row, c, fields[static_cast<std::size_t>(c)]);
        }
    }
    if (!countSeen || model.intMainPlayers < 1 || model.intMainPlayers > 64)
        throw RuntimeError(platform::errInvalidCall);

    // Winners only ever move along the fixed numbering, whatever the file says.
    for (int m = 1; m <= kMatchRows; ++m) {
        const NextMatchEntry next = NextMatchOf(m);
        model.MatchArray.Set(m, MatchCol::NextMatch, std::to_string(next.intMatch));
        model.MatchArray.Set(m, MatchCol::NextPosition, std::to_string(next.intPosition));
    }
    model.intVisibleCols = VisibleColsForSize(BracketSizeFor(model.intMainPlayers));
    model.IdentifyWinners();
    return result;
}

ReloadedBracket ReloadBracketInProcess(const std::string& path) {
    return ParseProgressFile(platform::ReadLines(path), path);
}

}  // namespace bracket
