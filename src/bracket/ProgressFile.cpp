#include "ProgressFile.h"

#include <type_traits>

#include "DivisionFile.h"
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
    auto clean = [](const std::string& text) {
        std::string out;
        for (char c : text) {
            const unsigned char u = static_cast<unsigned char>(c);
            if (u < 32 || u == 127) continue;
            switch (c) {
            case '.': case '/': case '\\': case '*': case ' ':
            case ':': case '?': case '"': case '<': case '>': case '|':
                continue;
            default:
                out += c;
            }
        }
        return out;
    };
    // A long number or name is shortened so that the file can always be written.
    return platform::BoundedFileName(
        {{clean(numberPart), true}, {"_"}, {clean(namePart), true}, {"_Progress.imp"}});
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
        else if (c == '\r' || c == '\n') c = ' ';  // a line break would split the record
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
    // Every row of a table, empty or not: the key, the row number, then each column after a "|".
    auto records = [&line](const char* key, const auto& table) {
        using Table = std::decay_t<decltype(table)>;
        for (int row = 1; row <= Table::RowCount; ++row) {
            std::string body = key;
            body += std::to_string(row);
            for (int c = 1; c <= Table::ColCount; ++c) {
                body += '|';
                body += ProgressFileValue(table.Get(row, c));
            }
            line(body);
        }
    };
    records("Athlete=", model.AthleteArray);
    records("Match=", model.MatchArray);
    records("Winner=", model.WinnerArray);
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

// The value of a progress-file line is the whole rest of the line after its key.
bool StartsWith(const std::string& line, const std::string& key, std::string& rest) {
    if (line.compare(0, key.size(), key) != 0) return false;
    rest = line.substr(key.size());
    return true;
}

// Cuts a record after its key into its row number and exactly the table's columns, and stores them
// into that row. A row outside the table or a record with more or fewer columns is refused.
template <class Table>
std::vector<std::string> StoreRecord(const std::string& rest, Table& table) {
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
    const int row = WholeNumber(fields[0]);
    if (row < 1 || row > Table::RowCount) throw RuntimeError(platform::errSubscriptOutOfRange);
    if (static_cast<int>(fields.size()) != Table::ColCount + 1) throw RuntimeError(platform::errSubscriptOutOfRange);
    for (int c = 1; c <= Table::ColCount; ++c) table.Set(row, c, fields[static_cast<std::size_t>(c)]);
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
        if (ApplyDivisionDetailsLine(line, d, StartsWith)) continue;
        std::string rest;
        if (StartsWith(line, "MainPlayers=", rest)) {
            model.intMainPlayers = WholeNumber(rest);
            countSeen = true;
        } else if (StartsWith(line, "Athlete=", rest)) {
            const auto fields = StoreRecord(rest, model.AthleteArray);
            result.athleteList.AddToAthleteGrid(fields[AthleteCol::ID], fields[AthleteCol::FirstName],
                                                fields[AthleteCol::LastName], fields[AthleteCol::Rank],
                                                fields[AthleteCol::School], fields[AthleteCol::Location]);
        } else if (StartsWith(line, "Match=", rest)) {
            StoreRecord(rest, model.MatchArray);
        } else if (StartsWith(line, "Winner=", rest)) {
            StoreRecord(rest, model.WinnerArray);
        }
    }
    // A file cut short (after a crash or a full disk) can still read as a valid but wrong division: it
    // must hold every line the writer writes, each whole between its quotes.
    if (lines.size() < static_cast<std::size_t>(kProgressFileLineCount)) throw RuntimeError(platform::errInputPastEnd);
    for (const std::string& line : lines) {
        const bool whole = line.size() >= 2 && line.front() == '"' && line.back() == '"';
        if (!whole) throw RuntimeError(platform::errInputPastEnd);
    }
    if (!countSeen || model.intMainPlayers < 1 || model.intMainPlayers > 64)
        throw RuntimeError(platform::errInvalidCall);

    // Winners only ever move along the fixed numbering, whatever the file says.
    model.RestoreNextMatchTable();
    model.intVisibleCols = VisibleColsForSize(BracketSizeFor(model.intMainPlayers));
    model.IdentifyWinners();
    return result;
}

ReloadedBracket ReloadBracketInProcess(const std::string& path) {
    return ParseProgressFile(platform::ReadLines(path), path);
}

}  // namespace bracket
