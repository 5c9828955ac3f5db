/*
 * Lists, loads and saves keyboard profiles in the ASCII_Profiles folder under the program path. A
 * load parses the whole file before touching any box, then rebuilds the key map through
 * BuildASCIIKeyMap, which must be set or errObjectNotSet is thrown. A save writes the forty box
 * texts atomically, refreshes the list, selects the saved name and loads it back through the
 * list's click handler, so the screen shows the file as read back.
 */
#include "KeyboardProfiles.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <algorithm>

#include "platform/Dialogs.h"
#include "platform/FormLayout.h"
#include "platform/Guard.h"
#include "platform/RuntimeError.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "sparring/judges/KeyCalibration.h"
#include "sparring/judges/KeyMap.h"

namespace judges {

namespace {
constexpr const char* kFolder = "ASCII_Profiles";

// "J1B1" for the box "txtJ1B1".
std::string ProfileKey(const KeyBox& box) { return std::string(box.name).substr(3); }
}  // namespace

// The key is the box name without "txt" plus a colon, for example "J1B1:"; blank boxes write
// nothing.
std::string ASCIIProfileBytes(const std::array<std::string, 40>& boxTexts) {
    std::string bytes;
    for (std::size_t i = 0; i < boxTexts.size(); ++i) {
        const std::string value = platform::TrimBlanks(boxTexts[i]);
        if (value.empty()) continue;
        bytes += platform::QuotedKeyLine(ProfileKey(KeyBoxes()[i]) + ":", value);
    }
    return bytes;
}

ASCIIProfile ParseASCIIProfile(const std::string& content) {
    ASCIIProfile profile;
    platform::SequentialItemReader reader(content);
    // Any item at all sets this, so a file holding only unknown keys still empties every box.
    profile.blnHasItems = !reader.AtEnd();
    while (!reader.AtEnd()) {
        std::string key = reader.Next();
        const std::string value = platform::TrimBlanks(reader.Next());
        key.erase(std::remove(key.begin(), key.end(), ':'), key.end());
        for (std::size_t i = 0; i < KeyBoxes().size(); ++i) {
            if (key == ProfileKey(KeyBoxes()[i])) profile.Values[i] = value;
        }
    }
    return profile;
}

std::string ProfileNameInFolder(const std::string& chosenPath, const std::string& folder) {
    const QString path = QString::fromStdString(chosenPath);
    const QFileInfo chosen(path);
    const std::string name = chosen.fileName().toStdString();
    if (name.empty()) return {};
    // A bare name stands for a file in the folder; a path must end in the folder itself.
    if (!path.contains('/')) return name;
    // Both sides are made absolute and cleaned before an exact comparison, so ".." steps resolve
    // and a file in a subfolder of the profiles folder is refused.
    const QString chosenFolder = QDir::cleanPath(QFileInfo(chosen.absolutePath()).absoluteFilePath());
    const QString profilesFolder = QDir::cleanPath(QFileInfo(QString::fromStdString(folder)).absoluteFilePath());
    return chosenFolder == profilesFolder ? name : std::string();
}

KeyboardProfiles::KeyboardProfiles(QComboBox* cboLoadASCIIProfile, const std::array<QLineEdit*, 40>& keyBoxes,
                                   KeyCalibration& calibration)
    : m_list(cboLoadASCIIProfile), m_keyBoxes(keyBoxes), m_calibration(calibration) {}

void KeyboardProfiles::FillASCIIProfileList() {
    m_list->clear();
    for (const std::string& name : platform::ListFiles(platform::ProgramPath(kFolder), ".txt"))
        m_list->addItem(QString::fromStdString(name));
    m_list->setCurrentIndex(-1);
}

void KeyboardProfiles::LoadASCIIProfile(const std::string& strName) {
    // Read and checked whole first: a broken file leaves the boxes and the key map as they were.
    const std::string path = platform::ListedProfilePath(platform::ProgramPath(kFolder), strName);
    // A read failure or a parse error throws here, before any box changes.
    const ASCIIProfile profile = ParseASCIIProfile(platform::ReadWholeFile(path));
    // An empty file leaves the boxes as they are, but the key map is still rebuilt from them
    // below.
    if (profile.blnHasItems) {
        // All boxes are emptied first, so a box without a pair in the file ends up empty.
        for (QLineEdit* box : m_keyBoxes) box->setText("");
        for (std::size_t i = 0; i < m_keyBoxes.size(); ++i)
            if (profile.Values[i]) m_keyBoxes[i]->setText(QString::fromStdString(*profile.Values[i]));
    }
    if (!BuildASCIIKeyMap) throw platform::RuntimeError(platform::errObjectNotSet);
    BuildASCIIKeyMap();
}

void KeyboardProfiles::cboLoadASCIIProfile_Click() {
    platform::RunGuarded([this] {
        // Ended unsaved, so the loaded texts replace a calibration in progress and the boxes are
        // locked.
        m_calibration.EndCalibration();
        const std::string name = platform::TrimBlanks(platform::layout::Text(m_list));
        if (!name.empty()) LoadASCIIProfile(name);
    });
}

void KeyboardProfiles::cmdSaveASCIIProfile_Click() {
    platform::RunGuarded([this] {
        const std::string folder = platform::ProgramPath(kFolder);
        platform::FileDialogRequest request;
        request.StartFolder = folder;
        // An empty result is taken as a cancelled dialog, and nothing is written.
        const std::string chosen = platform::services().dialogs->SaveFile(request);
        if (chosen.empty()) return;
        // Profiles stay in their folder: a path that leaves it is refused.
        const std::string typed = ProfileNameInFolder(chosen, folder);
        if (typed.empty()) throw platform::RuntimeError(platform::errBadFileNameOrNumber);
        const std::string name = platform::ProfileFileName(typed);
        const std::string path = platform::JoinPath(folder, name);

        std::array<std::string, 40> texts;
        for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = m_keyBoxes[i]->text().toStdString();
        // Written before calibration ends, so the file holds the texts as typed during
        // calibration.
        platform::AtomicWriteFile(path, ASCIIProfileBytes(texts));

        // An open Calibrate All is saved the usual way: boxes locked, key map rebuilt.
        if (m_calibration.CalibratingAll()) m_calibration.cmdCalibrateAll_Click();
        FillASCIIProfileList();
        const int index = m_list->findText(QString::fromStdString(name), Qt::MatchExactly);
        // Error 380 when the written name is not in the refreshed list.
        if (index < 0) throw platform::RuntimeError(380, "Invalid property value");
        m_list->setCurrentIndex(index);
        cboLoadASCIIProfile_Click();
        platform::services().dialogs->MsgBox("Profile saved as " + path);
    });
}

}  // namespace judges
