#pragma once
// The two program-wide copies of a match's scoring table.
#include "sparring/engine/clsOSScore.h"

// The scoring table of the match last ended, reviewed or taken into overtime; the history windows
// show it. Rows from 1; the first row whose colRowState is 0 (or the end) ends the used rows.
extern ScoringArray MatchHistoryTable;

// The scoring table as regulation time left it, taken when overtime first starts; handed back to
// the score object when the official returns the match from overtime to regulation.
extern ScoringArray RegulationSnapshot;
