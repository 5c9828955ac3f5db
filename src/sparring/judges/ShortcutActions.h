#pragma once
// The fixed table of function-key shortcut actions: the texts an official can bind to F1 to F12
// and the console button that each one runs. The console's dispatcher and the shortcut setup
// window's lists both use this one table.
#include <array>
#include <cstdint>
#include <string>

struct ShortcutAction {
    const char* ActionText;  // as stored in shortcuts.ini, matched exactly
    const char* ButtonName;  // object name of the console button run by the action
};

inline constexpr std::size_t ShortcutActionCount = 32;

// In the order the dispatcher tests the texts and the setup window lists them.
const std::array<ShortcutAction, ShortcutActionCount>& ShortcutActionTable();

// Object name of the console button that an action text runs; empty for any text that is not
// exactly (case and blanks included) one of the table's texts.
std::string ShortcutButtonFor(const std::string& strAction);

// Key codes of a key-down as the console sees them: F1 = 112 ... F12 = 123.
inline constexpr std::int16_t KeyCodeF1 = 112;
inline constexpr std::int16_t KeyCodeF12 = 123;

// 1 to 12 for the key codes of F1 to F12, 0 for every other key code.
int FunctionKeyFromKeyCode(std::int16_t intKeyCode);

// The key code of a key-down for a Qt key (Qt::Key value): F1 to F24 give 112 to 135, letters
// and digits their upper-case character code, other keys 0. Only F1 to F12 ever run a shortcut,
// so the codes of other keys matter only in that they never fall into 112 to 123.
std::int16_t KeyCodeFromQtKey(int qtKey);
