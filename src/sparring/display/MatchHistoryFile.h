#pragma once
// The match-history file and the current-match file: their score rows and key lines, and the two
// writers. Plain C++: the console gathers the values from its controls and hands them in.
#include <string>
#include <vector>

#include "sparring/engine/clsOSScore.h"

// The console values behind the key lines, as the console holds them (untrimmed); the line
// builder applies the value rules.
struct MatchKeySources {
    std::string Division;          // txtDivision
    std::string Match;             // txtMatch
    std::string BluePlayer;        // txtBlueCompetitor
    std::string RedPlayer;         // txtRedCompetitor
    std::string BlueScore;         // lblBlueScore caption
    std::string RedScore;          // lblRedScore caption
    bool WinningMessageVisible = false;
    std::string WinningMessage;    // txtWinningMessage text
    std::string Round;             // lblRound caption
    std::string TimeRemaining;     // lblMainTimer caption
    std::string HandlePenalties;   // cboHandlePenalties text
    bool BestOf3 = false;          // chkBof3 ticked
    double Round1Winner = 0, Round2Winner = 0, Round3Winner = 0;
    std::string Round1WinRule, Round2WinRule, Round3WinRule;
    std::string PunchValue;        // txtPunchValue
    std::string BodyKickValue;     // txtBodyKickValue
    std::string HeadKickValue;     // txtHeadKickValue
};

// A number as the score rows carry it: plain decimal, period, no exponent, no thousands separator
// (a tick count of any size is written in full).
std::string FileNumberText(double value);

// One line per used row of the table (from row 1 to the first row whose colRowState is 0, at most
// 100,000 rows): the values of columns 1 to 18, each followed by a comma, then CR LF.
std::string ScoreRowLines(const ScoringArray& table);

// ScoreRowLines for a table rewritten many times a second: the text of the rows that are the same
// as last time is kept, only the rows from the first changed one on are written again.
class ScoreRowLinesCache {
public:
    const std::string& Lines(const ScoringArray& table);

private:
    std::vector<ScoringRow> m_rows;     // the used rows last written, from row 1
    std::vector<std::size_t> m_ends;    // where each row's line ends in m_text
    std::string m_text;
};

// The key lines: the full history file has 20 ("Division:" to "HeadKickValue:"), the current-match
// file the first 17. Each is "key","value" and CR LF.
inline constexpr int HistoryKeyLineCount = 20;
inline constexpr int CurrentMatchKeyLineCount = 17;
std::string MatchKeyLines(const MatchKeySources& sources, int lineCount);

// The whole current-match file: the table's score rows and the first 17 key lines.
std::string CurrentMatchText(const ScoringArray& table, const MatchKeySources& sources);
std::string CurrentMatchText(ScoreRowLinesCache& rows, const ScoringArray& table, const MatchKeySources& sources);

// The history file of one match. The file is always written whole through the atomic writer; the
// rows already put into it (regulation and finished overtime rounds, written when overtime starts
// with zeroed scores) are kept here, so that End Match, a retried End Match and a later overtime
// start each rewrite the file from them instead of appending to whatever is on disk.
class MatchHistoryFile {
public:
    // The file of the match in progress. A different path starts afresh: rows kept for another
    // match are forgotten.
    void SetPath(const std::string& path);
    const std::string& Path() const { return m_path; }

    // True once rows have been put into the file ahead of the score object's current table.
    bool HasWrittenRows() const { return m_hasWrittenRows; }
    const std::string& WrittenRows() const { return m_writtenRows; }

    // Overtime starts with zeroed scores: the table's rows follow the rows already written and the
    // file is rewritten with all of them. On a failure nothing is kept, so no row can be doubled.
    void AppendRowsAndWrite(const ScoringArray& table);

    // End Match: the rows already written, the table's rows and the 20 key lines, written whole.
    // Throws platform::RuntimeError when the file cannot be written; a retry writes the same bytes.
    void WriteFinal(const ScoringArray& table, const MatchKeySources& sources) const;
    std::string FinalText(const ScoringArray& table, const MatchKeySources& sources) const;

    // The table holds the regulation rows again (return to regulation): the file starts over.
    void ForgetWrittenRows();
    // The match is finished: nothing is kept.
    void Reset();

private:
    std::string m_path;
    std::string m_writtenRows;
    bool m_hasWrittenRows = false;
};

// The current-match file and its previous copy, rewritten on every pass of the match clock loop.
// The previous copy is written from the bytes the file held, then the file is replaced, both by the
// atomic writer, so an outside reader never meets half a file or finds it missing once written. A pass that would leave both files as they already
// are writes nothing.
class CurrentMatchFile {
public:
    // folder: the matchhistory/CurrentMatch folder. Throws platform::RuntimeError on a failure;
    // the caller ignores it (the loop goes on).
    void Write(const std::string& folder, const std::string& bytes);
    // Forgets what was written, so the next call writes (another folder, files touched outside).
    void Forget();

    static constexpr const char* FileName = "CurrentMatch.txt";
    static constexpr const char* PreviousFileName = "CurrentMatch_PREV.txt";

private:
    std::string m_folder;
    std::string m_last;            // what CurrentMatch.txt holds, when m_lastKnown
    bool m_lastKnown = false;
    bool m_previousSame = false;   // CurrentMatch_PREV.txt holds m_last too
};
