/*
 * Builds the text of the match-history and current-match files and writes them through the atomic
 * writer. Score rows become comma-ended number lines and console values become quoted key lines;
 * CurrentMatchText joins the two. MatchHistoryFile keeps the rows it has already written, so each
 * write rebuilds the whole file from them and the present table. CurrentMatchFile remembers what
 * its file and the previous copy hold, so an unchanged pass writes nothing.
 */
#include "MatchHistoryFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/RuntimeError.h"
#include "platform/TextFiles.h"

namespace {

// Strips spaces only, not tabs; an empty or all-space text gives an empty string.
std::string Trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string WinnerName(double code) {
    if (code == 1) return "Blue";
    if (code == 2) return "Red";
    return {};
}

}  // namespace

namespace {

// Appends the number's file text; whole numbers (nearly every value in a row) take the quick way.
// std::to_chars writes a period whatever the user's locale.
void AppendNumber(std::string& out, double value) {
    char buf[400];
    // Below 9e15 every whole double is exact and fits long long, e.g. 120 writes "120". Infinities
    // fail the size test and NaN fails the first test.
    if (value == std::floor(value) && std::fabs(value) < 9e15) {
        const auto result = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(value));
        out.append(buf, result.ptr);
        return;
    }
    if (!std::isfinite(value)) {
        out += '0';
        return;
    }
    // Larger whole numbers are written in full without decimals; the 400-byte buffer holds the
    // widest finite double.
    if (value == std::floor(value)) {
        const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 0);
        out.append(buf, result.ptr);
        return;
    }
    // Fifteen significant digits drop binary noise: 0.1 writes "0.1", not its full expansion.
    auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string text(buf, result.ptr);
    if (text.find_first_of("eE") != std::string::npos) {
        // A tiny fraction: written out in plain digits, trailing zeros dropped.
        result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 20);
        // E.g. 0.00001 comes back as "1e-05" above and ends here as "0.00001".
        text.assign(buf, result.ptr);
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    out += text;
}

}  // namespace

std::string FileNumberText(double value) {
    std::string out;
    AppendNumber(out, value == 0 ? 0.0 : value);
    return out;
}

std::string ScoreRowLines(const ScoringArray& table) {
    std::string out;
    // Row 0 is never written, and at most ScoringTableMaxRows rows follow it.
    const std::size_t end = std::min<std::size_t>(table.size(), static_cast<std::size_t>(ScoringTableMaxRows) + 1);
    out.reserve(end * 48);
    for (std::size_t r = 1; r < end; ++r) {
        const ScoringRow& row = table[r];
        if (row[colRowState] == 0) break;
        for (int c = 1; c < ScoringTableColumns; ++c) {
            AppendNumber(out, row[c] == 0 ? 0.0 : row[c]);  // -0 is written as 0
            out += ',';
        }
        out += platform::CRLF;
    }
    return out;
}

const std::string& ScoreRowLinesCache::Lines(const ScoringArray& table) {
    const std::size_t end = std::min<std::size_t>(table.size(), static_cast<std::size_t>(ScoringTableMaxRows) + 1);
    std::size_t used = 0;
    while (1 + used < end && table[1 + used][colRowState] != 0) ++used;
    // Rows kept: the leading rows equal to last time's.
    std::size_t same = 0;
    const std::size_t comparable = std::min(used, m_rows.size());
    while (same < comparable && m_rows[same] == table[1 + same]) ++same;
    m_rows.resize(same);
    m_ends.resize(same);
    m_text.resize(same ? m_ends.back() : 0);
    for (std::size_t i = same; i < used; ++i) {
        const ScoringRow& row = table[1 + i];
        for (int c = 1; c < ScoringTableColumns; ++c) {
            AppendNumber(m_text, row[c] == 0 ? 0.0 : row[c]);
            m_text += ',';
        }
        m_text += platform::CRLF;
        m_rows.push_back(row);
        m_ends.push_back(m_text.size());
    }
    return m_text;
}

std::string MatchKeyLines(const MatchKeySources& s, int lineCount) {
    std::string out;
    const std::string message = Trim(s.WinningMessage);
    // All 20 values are built whatever lineCount is. The win rules and the penalty method are
    // taken untrimmed, and the method must match its text exactly or the bonus-points line is
    // written.
    const std::string lines[HistoryKeyLineCount] = {
        Trim(s.Division),
        Trim(s.Match),
        Trim(s.BluePlayer),
        Trim(s.RedPlayer),
        Trim(s.BlueScore),
        Trim(s.RedScore),
        (s.WinningMessageVisible && !message.empty()) ? message : std::string("Match Results not displayed"),
        Trim(s.Round),
        Trim(s.TimeRemaining),
        s.HandlePenalties == "Deduct Points from Player Score" ? "Penalties deducted from player points"
                                                               : "Penalties added to Opponent Score as Bonus Points",
        s.BestOf3 ? "True" : "False",
        WinnerName(s.Round1Winner),
        s.Round1WinRule,
        WinnerName(s.Round2Winner),
        s.Round2WinRule,
        WinnerName(s.Round3Winner),
        s.Round3WinRule,
        Trim(s.PunchValue),
        Trim(s.BodyKickValue),
        Trim(s.HeadKickValue),
    };
    static const char* const keys[HistoryKeyLineCount] = {
        "Division:",        "Match:",           "Blue Player:",      "Red Player:",      "Blue Score:",
        "Red Score:",       "Match Results:",   "Round:",            "Time Remaining:",  "Penalty Method:",
        "BestOf3:",         "RoundOneWinner:",  "RoundOneWinRule:",  "RoundTwoWinner:",  "RoundTwoWinRule:",
        "RoundThreeWinner:", "RoundThreeWinRule:", "PunchValue:",    "BodyKickValue:",   "HeadKickValue:",
    };
    // A lineCount above 20 writes all 20; zero or less writes none.
    const int count = std::min(lineCount, HistoryKeyLineCount);
    for (int i = 0; i < count; ++i) out += platform::QuotedKeyLine(keys[i], lines[i]);
    return out;
}

std::string CurrentMatchText(const ScoringArray& table, const MatchKeySources& sources) {
    return ScoreRowLines(table) + MatchKeyLines(sources, CurrentMatchKeyLineCount);
}

std::string CurrentMatchText(ScoreRowLinesCache& rows, const ScoringArray& table, const MatchKeySources& sources) {
    return rows.Lines(table) + MatchKeyLines(sources, CurrentMatchKeyLineCount);
}

// ---- MatchHistoryFile ---------------------------------------------------------------------------

void MatchHistoryFile::SetPath(const std::string& path) {
    // The same path keeps the written rows, so setting it again on each pass loses nothing.
    if (path == m_path) return;
    Reset();
    m_path = path;
}

void MatchHistoryFile::AppendRowsAndWrite(const ScoringArray& table) {
    // Each call adds the table's rows behind all the rows kept from earlier calls.
    const std::string rows = m_writtenRows + ScoreRowLines(table);
    platform::AtomicWriteFile(m_path, rows);
    m_writtenRows = rows;
    m_hasWrittenRows = true;
}

std::string MatchHistoryFile::FinalText(const ScoringArray& table, const MatchKeySources& sources) const {
    return m_writtenRows + ScoreRowLines(table) + MatchKeyLines(sources, HistoryKeyLineCount);
}

void MatchHistoryFile::WriteFinal(const ScoringArray& table, const MatchKeySources& sources) const {
    platform::AtomicWriteFile(m_path, FinalText(table, sources));
}

void MatchHistoryFile::ForgetWrittenRows() {
    m_writtenRows.clear();
    m_hasWrittenRows = false;
}

void MatchHistoryFile::Reset() {
    m_path.clear();
    ForgetWrittenRows();
}

// ---- CurrentMatchFile ---------------------------------------------------------------------------

void CurrentMatchFile::Forget() {
    m_last.clear();
    m_lastKnown = false;
    m_previousSame = false;
}

void CurrentMatchFile::Write(const std::string& folder, const std::string& bytes) {
    const std::string current = platform::JoinPath(folder, FileName);
    const std::string previous = platform::JoinPath(folder, PreviousFileName);
    if (folder != m_folder) {
        Forget();
        m_folder = folder;
    }
    const bool currentExists = platform::FileExists(current);
    // All four must hold to skip. A changed folder, an outside removal of the current file or a
    // previous copy not yet matching forces a write.
    if (m_lastKnown && m_previousSame && currentExists && bytes == m_last) return;

    // Rewritten many times a second: whole or absent after a crash is enough, no flush to disk.
    // CurrentMatch.txt is never removed or renamed: the previous copy is written from the bytes it
    // holds, and then the file is replaced in one step, so an outside reader always finds it whole.
    if (currentExists) {
        // Read once per folder, so the previous copy gets what the file held before this object
        // first wrote it.
        if (!m_lastKnown) {
            m_last = platform::ReadWholeFile(current);
            m_lastKnown = true;
        }
        platform::AtomicWriteFile(previous, m_last, false);
        m_previousSame = true;
    } else {
        // With no current file there is nothing to copy, and what was remembered no longer holds.
        platform::DeleteFileIfExists(previous);
        Forget();
    }
    platform::AtomicWriteFile(current, bytes, false);
    // Trace: the file holds A and pass 1 writes B, so the previous copy is A and m_previousSame is
    // false. Pass 2 with B copies B into the previous copy and sets it true, and pass 3 with B is
    // skipped.
    m_previousSame = m_lastKnown && bytes == m_last;
    m_last = bytes;
    m_lastKnown = true;
}
