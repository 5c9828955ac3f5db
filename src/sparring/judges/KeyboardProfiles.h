#pragma once
// Keyboard profiles: the forty judge keys of one set of keyboard-emulating controllers kept under a
// name, as ASCII_Profiles/<name>.txt. A file is one quoted pair per filled key box, "J1B1:","a",
// in the key boxes' order; reading takes items two at a time, whatever the lines.
#include <QObject>
#include <array>
#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QLineEdit;

namespace judges {

class KeyCalibration;

// The profile's bytes for the forty boxes' texts (key-box order): one line per box whose trimmed
// text is not empty. A double quote in a value is written as an apostrophe, so every line reads back.
std::string ASCIIProfileBytes(const std::array<std::string, 40>& boxTexts);

// A profile read whole before anything is changed.
struct ASCIIProfile {
    bool blnHasItems = false;                             // an empty file leaves the boxes as they are
    std::array<std::optional<std::string>, 40> Values;   // per box, trimmed; a later pair wins
};
// Keys are matched exactly ("J1B1", colons removed), other pairs are passed over. Throws
// platform::RuntimeError 62 when the file ends after a key without its value.
ASCIIProfile ParseASCIIProfile(const std::string& content);

// A name chosen in the save dialog, checked to stay inside the profiles folder: the bare file name
// (as typed; platform::ProfileFileName checks it) or an empty text when the path leaves the folder.
std::string ProfileNameInFolder(const std::string& chosenPath, const std::string& folder);

class KeyboardProfiles {
public:
    KeyboardProfiles(QComboBox* cboLoadASCIIProfile, const std::array<QLineEdit*, 40>& keyBoxes,
                     KeyCalibration& calibration);

    std::function<void()> BuildASCIIKeyMap;

    // Refills the list with the profiles in ASCII_Profiles (none chosen).
    void FillASCIIProfileList();
    // Loads a profile (a file name inside ASCII_Profiles) into the boxes and the key map. Failures go
    // to the caller; a broken file changes nothing.
    void LoadASCIIProfile(const std::string& strName);
    // Choosing a profile in the list: ends any calibration unsaved, then loads it.
    void cboLoadASCIIProfile_Click();
    // "Save Profile": writes the boxes as a profile chosen in the save dialog, then loads it back.
    void cmdSaveASCIIProfile_Click();

private:
    QComboBox* m_list;
    const std::array<QLineEdit*, 40>& m_keyBoxes;
    KeyCalibration& m_calibration;
};

}  // namespace judges
