#include "frmOSMatch.h"

void frmOSMatch::InitMatchOperation() {}
void frmOSMatch::CheckMatchWinner() {}
void frmOSMatch::CheckBestOf3RoundWinner() {}
void frmOSMatch::AdvanceRound() {}
void frmOSMatch::MatchRunning() {}
void frmOSMatch::AltTimerRunning() {}
