/*
 * Defines the two program-wide compact-layout flags; both start off, so windows open full-size.
 */
#include "modMain.h"

namespace modMain {
bool SparringSmallLayout = false;
bool blnFormsTech800x440 = false;
}  // namespace modMain
