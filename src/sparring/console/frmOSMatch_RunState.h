#pragma once
// What the running match keeps beside the console's form-level state: the history file of the
// match with the rows already written into it, the current-match file writer and its working table.
#include <string>

#include "frmOSMatch.h"
#include "platform/RuntimeError.h"
#include "sparring/display/MatchHistoryFile.h"

struct frmOSMatch::RunState {
    MatchHistoryFile historyFile;
    CurrentMatchFile currentFile;
    ScoringArray workingTable;  // the current-match file's copy of the scoring table, reused every pass
    ScoreRowLinesCache workingRows;  // its row lines, rewritten only from the first row that changed
    // The regulation snapshot is taken once per match, when overtime first starts; a return to
    // regulation allows it again.
    bool regulationSnapshotTaken = false;

    // Binds the kept state to the match whose history file is strHistoryFile: another match starts
    // with nothing kept.
    void ForMatch(const std::string& strHistoryFile) {
        if (historyFile.Path() != strHistoryFile) {
            historyFile.SetPath(strHistoryFile);
            regulationSnapshotTaken = false;
        }
    }
};

namespace runhelpers {
// The key-line values of the history and current-match files, read from the console's controls.
MatchKeySources KeySources(const frmOSMatch& console);
}  // namespace runhelpers
