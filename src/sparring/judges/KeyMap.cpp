/*
 * Builds the two-column key map from a fixed table of forty key boxes. Build and LoadBuiltIn each
 * clear the map, then put each box's key into m_key and its function code into m_code at the box's
 * own row. Translate scans rows 1 to 100 and returns the first match's code. Only rows 1 to 40 are
 * ever written, and index 0 is unused.
 */
#include "KeyMap.h"

namespace judges {

namespace {
// Builds a KeyBox in field order, keeping each table entry on one line.
constexpr KeyBox B(const char* name, int judge, char side, char value, int row, char code, char key) {
    return KeyBox{name, judge, side, value, row, code, key};
}

// Rows: points 1 to 3 of all judges first, then the 4-point rows, then the technical rows, so the
// lookup finds ordinary points first when one key sits in two boxes.
const std::array<KeyBox, 40> kBoxes = {{
    B("txtJ1B1", 1, 'B', '1', 1, 'a', 'a'),   B("txtJ1B2", 1, 'B', '2', 2, 'b', 'b'),
    B("txtJ1B3", 1, 'B', '3', 3, 'c', 'c'),   B("txtJ1B4", 1, 'B', '4', 25, '1', '1'),
    B("txtJ1BT", 1, 'B', 'T', 33, 'y', 'y'),  B("txtJ1R1", 1, 'R', '1', 4, 'd', 'd'),
    B("txtJ1R2", 1, 'R', '2', 5, 'e', 'e'),   B("txtJ1R3", 1, 'R', '3', 6, 'f', 'f'),
    B("txtJ1R4", 1, 'R', '4', 26, '2', '2'),  B("txtJ1RT", 1, 'R', 'T', 34, 'z', 'z'),
    B("txtJ2B1", 2, 'B', '1', 7, 'g', 'g'),   B("txtJ2B2", 2, 'B', '2', 8, 'h', 'h'),
    B("txtJ2B3", 2, 'B', '3', 9, 'i', 'i'),   B("txtJ2B4", 2, 'B', '4', 27, '3', '3'),
    B("txtJ2BT", 2, 'B', 'T', 35, 'J', '<'),  B("txtJ2R1", 2, 'R', '1', 10, 'j', 'j'),
    B("txtJ2R2", 2, 'R', '2', 11, 'k', 'k'),  B("txtJ2R3", 2, 'R', '3', 12, 'l', 'l'),
    B("txtJ2R4", 2, 'R', '4', 28, '4', '4'),  B("txtJ2RT", 2, 'R', 'T', 36, 'L', '>'),
    B("txtJ3B1", 3, 'B', '1', 13, 'm', 'm'),  B("txtJ3B2", 3, 'B', '2', 14, 'n', 'n'),
    B("txtJ3B3", 3, 'B', '3', 15, 'o', 'o'),  B("txtJ3B4", 3, 'B', '4', 29, '5', '5'),
    B("txtJ3BT", 3, 'B', 'T', 37, '[', '['),  B("txtJ3R1", 3, 'R', '1', 16, 'p', 'p'),
    B("txtJ3R2", 3, 'R', '2', 17, 'q', 'q'),  B("txtJ3R3", 3, 'R', '3', 18, 'r', 'r'),
    B("txtJ3R4", 3, 'R', '4', 30, '6', '6'),  B("txtJ3RT", 3, 'R', 'T', 38, ']', ']'),
    B("txtJ4B1", 4, 'B', '1', 19, 's', 's'),  B("txtJ4B2", 4, 'B', '2', 20, 't', 't'),
    B("txtJ4B3", 4, 'B', '3', 21, 'u', 'u'),  B("txtJ4B4", 4, 'B', '4', 31, '7', '7'),
    B("txtJ4BT", 4, 'B', 'T', 39, '/', '/'),  B("txtJ4R1", 4, 'R', '1', 22, 'v', 'v'),
    B("txtJ4R2", 4, 'R', '2', 23, 'w', 'w'),  B("txtJ4R3", 4, 'R', '3', 24, 'x', 'x'),
    B("txtJ4R4", 4, 'R', '4', 32, '8', '8'),  B("txtJ4RT", 4, 'R', 'T', 40, '\\', '\\'),
}};

// Only the space counts as blank: empty text is blank, but a tab makes the box filled.
bool IsBlankOnly(const std::string& text) {
    for (char c : text)
        if (c != ' ') return false;
    return true;
}
}  // namespace

const std::array<KeyBox, 40>& KeyBoxes() { return kBoxes; }

void KeyMap::Clear() {
    m_key.fill(0);
    m_code.fill(0);
}

std::int16_t KeyMap::FirstCharacterCode(const std::string& text) {
    if (text.empty()) return 0;
    const auto b0 = static_cast<unsigned char>(text[0]);
    if (b0 < 0x80) return static_cast<std::int16_t>(b0);
    // A multi-byte UTF-8 character: decode it (keys of the ANSI range 128-255 arrive this way).
    int extra = (b0 >= 0xF0) ? 3 : (b0 >= 0xE0) ? 2 : (b0 >= 0xC0) ? 1 : 0;
    // The lead byte keeps 5, 4 or 3 payload bits; for example, "é" (C3 A9) gives (0x03 << 6) |
    // 0x29 = 233.
    std::int32_t cp = b0 & (0x3F >> extra);
    // A truncated sequence keeps the bits read so far, and a stray continuation byte gives its low
    // 6 bits.
    for (int i = 1; i <= extra && i < static_cast<int>(text.size()); ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    // Code points above 32767, such as U+8000 or U+1F600, clip to 32767 so they fit the short.
    return cp > 32767 ? std::int16_t{32767} : static_cast<std::int16_t>(cp);
}

void KeyMap::Build(const std::array<std::string, 40>& boxTexts) {
    Clear();
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        const std::string& text = boxTexts[i];
        if (IsBlankOnly(text)) continue;
        // The untrimmed first character is stored, so the text " a" gives key 32, not 'a'.
        m_key[kBoxes[i].row] = FirstCharacterCode(text);
        // Goes through unsigned char so that a code above 127 stays positive.
        m_code[kBoxes[i].row] = static_cast<std::int16_t>(static_cast<unsigned char>(kBoxes[i].functionCode));
    }
}

bool KeyMap::LoadBuiltIn(const std::string& keySet, std::array<std::string, 40>& boxTexts) {
    Clear();
    // Cleared before the exact, case-sensitive name test, so any other set leaves an empty map.
    if (keySet != BuiltInKeySetName) return false;
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        boxTexts[i] = std::string(1, kBoxes[i].builtInKey);
        m_key[kBoxes[i].row] = static_cast<std::int16_t>(static_cast<unsigned char>(kBoxes[i].builtInKey));
        m_code[kBoxes[i].row] = static_cast<std::int16_t>(static_cast<unsigned char>(kBoxes[i].functionCode));
    }
    return true;
}

std::int16_t KeyMap::Translate(std::int16_t keyAscii) const {
    // The first row wins, so a key entered in both txtJ1B1 (row 1) and txtJ1B4 (row 25) returns
    // txtJ1B1's code 'a'.
    for (int row = 1; row <= Rows; ++row)
        if (m_key[row] == keyAscii) return m_code[row];
    return 0;
}

}  // namespace judges
