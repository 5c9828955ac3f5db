#include "frmOSMatch.h"

void frmOSMatch::InitMatchOperation() {}
