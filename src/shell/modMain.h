#pragma once
// Program-wide flags that live for the whole run.

namespace modMain {
// Asks the sparring match-history windows to open in their compact layout.
extern bool SparringSmallLayout;
// True while the scored-forms window is in, or is to open in, its compact 800 x 440 layout.
extern bool blnFormsTech800x440;
}  // namespace modMain
