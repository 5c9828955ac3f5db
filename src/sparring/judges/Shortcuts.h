#pragma once
// Reading shortcuts.ini (the bindings of F1 to F12); the item reader is the platform's.
// Plain C++; the action table is ShortcutActions.h, the dispatch lives with the console's key routing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/TextFiles.h"

namespace judges {

using platform::SequentialItemReader;
using platform::TrimBlanks;

// "F1" to "F12" (capital F, exactly) give 1 to 12; any other key gives 0.
int FunctionKeyNumber(const std::string& key);

// Reads shortcuts.ini into bindings[0] (F1) to bindings[11] (F12), trimming both items of each pair;
// a later pair for the same key wins, other keys are passed over. Bindings read before a failure
// stay. Throws platform::RuntimeError: 53 when the file is missing, 62 when it ends inside a pair.
void ReadShortcutFile(const std::string& path, std::array<std::string, 12>& bindings);

// The bytes of shortcuts.ini for the actions shown for F1 to F12: one "F<n>","<action>" line per key
// whose action, trimmed, is not empty, in key order. A double quote in an action is written as an
// apostrophe, so every line reads back.
std::string ShortcutFileBytes(const std::array<std::string, 12>& actions);

}  // namespace judges
