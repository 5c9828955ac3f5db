#pragma once
// Reading shortcuts.ini (the bindings of F1 to F12) and the item reader of the quoted-item files.
// Plain C++; the action table is ShortcutActions.h, the dispatch lives with the console's key routing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace judges {

// Reads a file's items the way its writer wrote them: items are separated by commas and line ends;
// an item that begins with a double quote runs to the next double quote (commas inside belong to
// it); a bare item runs to the next comma or line end, without surrounding blanks. Items are not
// tied to lines: a line with more or fewer items shifts the pairing of the lines after it.
class SequentialItemReader {
public:
    explicit SequentialItemReader(std::string content);
    // True when nothing but blanks and line ends is left.
    bool AtEnd() const;
    // The next item; throws platform::RuntimeError 62 "Input past end" when none is left.
    std::string Next();

private:
    std::string m_content;
    std::size_t m_pos = 0;
};

// "F1" to "F12" (capital F, exactly) give 1 to 12; any other key gives 0.
int FunctionKeyNumber(const std::string& key);

// Reads shortcuts.ini into bindings[0] (F1) to bindings[11] (F12), trimming both items of each pair;
// a later pair for the same key wins, other keys are passed over. Bindings read before a failure
// stay. Throws platform::RuntimeError: 53 when the file is missing, 62 when it ends inside a pair.
void ReadShortcutFile(const std::string& path, std::array<std::string, 12>& bindings);

// Blanks removed at both ends (only the blank character, as the classic Trim does).
std::string TrimBlanks(const std::string& text);

}  // namespace judges
