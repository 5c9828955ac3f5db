/*
 * Storage for the two shared scoring tables, default-constructed at program start.
 */
#include "MatchHistoryTable.h"

ScoringArray MatchHistoryTable;
ScoringArray RegulationSnapshot;
