#include "frmOSMatch.h"

void frmOSMatch::InitOperatorScoring() {}
