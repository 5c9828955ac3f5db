/*
 * Parses function-key names and reads and writes shortcuts.ini as pairs of a key and an action.
 * Reading fills a twelve-slot array by key number; writing emits one quoted line for each slot
 * that is not blank.
 */
#include "Shortcuts.h"

#include "platform/RuntimeError.h"
#include "platform/TextFiles.h"

namespace judges {

int FunctionKeyNumber(const std::string& key) {
    // The length and the leading 'F' limit keys to "F" plus one or two digits before the loop.
    // "F13" passes here but fails the range check.
    if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return 0;
    int n = 0;
    for (std::size_t i = 1; i < key.size(); ++i) {
        if (key[i] < '0' || key[i] > '9') return 0;
        n = n * 10 + (key[i] - '0');
    }
    // "F01" is not a function key's name.
    if (key[1] == '0') return 0;
    return (n >= 1 && n <= 12) ? n : 0;
}

void ReadShortcutFile(const std::string& path, std::array<std::string, 12>& bindings) {
    SequentialItemReader reader(platform::ReadWholeFile(path));
    while (!reader.AtEnd()) {
        const std::string key = TrimBlanks(reader.Next());
        const std::string action = TrimBlanks(reader.Next());
        const int n = FunctionKeyNumber(key);
        // n - 1 puts F1 at index 0; a later pair for the same key overwrites an earlier one.
        if (n != 0) bindings[static_cast<std::size_t>(n - 1)] = action;
    }
}

std::string ShortcutFileBytes(const std::array<std::string, 12>& actions) {
    std::string bytes;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // The blank test uses the trimmed action, but the action is written as it stands.
        if (TrimBlanks(actions[i]).empty()) continue;
        std::string key = "F";
        key += std::to_string(i + 1);
        bytes += platform::QuotedKeyLine(key, actions[i]);
    }
    return bytes;
}

}  // namespace judges
