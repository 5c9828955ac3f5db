#include "FormsHistoryFile.h"

#include <vector>

#include "platform/RuntimeError.h"
#include "platform/TextFiles.h"

namespace forms {

namespace {

void AppendItem(std::string& out, const std::string& text) {
    out += '"';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += "\",";
}

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The items of the file in order, as a line-by-line comma-separated reading gives them: a quoted item
// runs to its closing quote, a doubled quote inside standing for one; a bare item runs to the next
// comma, without surrounding blanks; a comma that ends a line leaves one empty item before the line end.
std::vector<std::string> SplitItems(const std::string& bytes) {
    std::vector<std::string> items;
    // A byte-order mark (a file saved again by an editor) would hide the first competitor's tag.
    std::size_t pos = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    const std::size_t n = bytes.size();
    while (pos < n) {
        // One line.
        std::size_t end = pos;
        while (end < n && !IsLineEnd(bytes[end])) ++end;
        if (end > pos) {
            std::size_t p = pos;
            while (true) {
                while (p < end && (bytes[p] == ' ' || bytes[p] == '\t')) ++p;
                std::string item;
                if (p < end && bytes[p] == '"') {
                    ++p;
                    while (p < end) {
                        if (bytes[p] == '"') {
                            if (p + 1 < end && bytes[p + 1] == '"') {
                                item += '"';
                                p += 2;
                                continue;
                            }
                            ++p;
                            break;
                        }
                        item += bytes[p++];
                    }
                    while (p < end && bytes[p] != ',') ++p;  // anything after the closing quote
                } else {
                    const std::size_t start = p;
                    while (p < end && bytes[p] != ',') ++p;
                    item = platform::TrimBlanks(bytes.substr(start, p - start));
                }
                items.push_back(item);
                if (p >= end) break;
                ++p;  // the comma; a comma at the line's end leaves one more (empty) item
            }
        }
        pos = end;
        if (pos < n && bytes[pos] == '\r') ++pos;
        if (pos < n && bytes[pos] == '\n') ++pos;
    }
    return items;
}

}  // namespace

std::string NewHistoryFileName(const platform::DateTimeValue& now, const std::string& strFolder) {
    const std::string stem = "FORMS_" + platform::FileStamp(now);
    std::string name = stem + ".txt";
    for (int n = 2; platform::FileExists(platform::JoinPath(strFolder, name)); ++n)
        name = stem + "_" + std::to_string(n) + ".txt";
    return name;
}

std::string HistoryFileBytes(const CompetitorTable& competitors, const ResultsTable& results) {
    std::string out;
    for (int i = 1; i <= kMaxCompetitors && !competitors[i][1].empty(); ++i) {
        AppendItem(out, "Competitor");
        AppendItem(out, competitors[i][1]);
        out += platform::CRLF;
    }
    for (int r = 1; r <= kMaxCompetitors && !results[r][colName].empty(); ++r) {
        AppendItem(out, "Result");
        for (int c = 1; c < kResultColumns; ++c) AppendItem(out, results[r][c]);
        out += platform::CRLF;
    }
    return out;
}

void WriteHistoryFile(const std::string& strPath, const CompetitorTable& competitors, const ResultsTable& results) {
    platform::AtomicWriteFile(strPath, HistoryFileBytes(competitors, results));
}

HistoryContent ParseHistoryFile(const std::string& bytes) {
    const std::vector<std::string> items = SplitItems(bytes);
    HistoryContent content;
    std::size_t k = 0;
    auto next = [&]() -> const std::string& {
        if (k >= items.size()) throw platform::RuntimeError(platform::errInputPastEnd);
        return items[k++];
    };
    int i = 1, j = 1;
    while (k < items.size()) {
        const std::string tag = next();
        if (tag == "Competitor") {
            if (i > kMaxCompetitors) {
                content.blnTooManyRecords = true;
                return content;
            }
            content.competitors[i][1] = next();
            next();
            content.intCompetitorCount = i;
            ++i;
        } else if (tag == "Result") {
            if (j > kMaxCompetitors) {
                content.blnTooManyRecords = true;
                return content;
            }
            for (int c = 1; c < kResultColumns; ++c) {
                content.results[j][c] = next();
                if (c == colJudge1 && content.results[j][c].empty() && content.intCurrentCompetitor == 1000)
                    content.intCurrentCompetitor = j;
            }
            next();
            ++j;
        }
    }
    return content;
}

HistoryContent ReadHistoryFile(const std::string& strPath) { return ParseHistoryFile(platform::ReadWholeFile(strPath)); }

}  // namespace forms
