#pragma once
// The keyboard judges' key map: which key a keyboard-emulating judge controller sends for each
// judge, side and value, and the judge function code it stands for. Plain C++.
#include <array>
#include <cstdint>
#include <string>

namespace judges {

// One of the forty key boxes: its name, the key-map row it fills, its judge function code and the
// key of the built-in key set "Tarnivel".
struct KeyBox {
    const char* name;        // "txtJ1B1" ... "txtJ4RT"
    int judge;               // 1 to 4
    char side;               // 'B' Blue, 'R' Red
    char value;              // '1' to '4', 'T' technical
    int row;                 // key-map row 1 to 40
    char functionCode;       // JudgeFunctionCode character
    char builtInKey;         // key of the built-in set
};

// The forty boxes in visiting order: judge by judge, B1 B2 B3 B4 BT R1 R2 R3 R4 RT.
const std::array<KeyBox, 40>& KeyBoxes();

// The built-in key set that has keys.
inline constexpr const char* BuiltInKeySetName = "Tarnivel";

// The entries of the console's hidden key-set list, in order, and the key-set name each one chooses.
struct KeySetEntry {
    const char* entry;
    const char* name;
};
inline constexpr KeySetEntry KeySetEntries[3] = {
    {"Tarnivel", "Tarnivel"},
    {"RingMaster (RingMaster is a trademark of its owner)", "RingMaster"},
    {"MatchTool", "MatchTool"},
};

class KeyMap {
public:
    static constexpr int Rows = 100;

    // Both columns of rows 1 to 100 back to 0 (empty).
    void Clear();
    // Rebuilds the map from the texts of the forty boxes (in KeyBoxes() order): a box whose text,
    // trimmed, is not empty puts the code of its first character into its row.
    void Build(const std::array<std::string, 40>& boxTexts);
    // Fills the boxes' texts and the map with the built-in keys when keySet is exactly "Tarnivel";
    // for any other set the map stays empty and false is returned (the boxes keep their texts).
    bool LoadBuiltIn(const std::string& keySet, std::array<std::string, 40>& boxTexts);
    // The judge function code of the first row holding the key; 0 when no row holds it.
    std::int16_t Translate(std::int16_t keyAscii) const;

    std::int16_t Key(int row) const { return m_key[row]; }
    std::int16_t Code(int row) const { return m_code[row]; }

    // The character code of the first character of a UTF-8 text (0 for an empty text).
    static std::int16_t FirstCharacterCode(const std::string& text);

private:
    std::array<std::int16_t, Rows + 1> m_key{};
    std::array<std::int16_t, Rows + 1> m_code{};
};

}  // namespace judges
