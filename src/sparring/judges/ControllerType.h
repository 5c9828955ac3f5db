#pragma once
// The judges' controller type on the "Controller Setup" tab (keyboard-emulating controllers or USB
// game devices) and the keyboard test button, which lights a test lamp for each translated key
// without recording anything.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QComboBox;
class QGroupBox;
class QObject;
class QPushButton;
class QTabWidget;
class QWidget;

namespace judges {

class ControllerType {
public:
    static inline const std::string KeyboardEntry = "Keyboard or ASCII Controllers";
    static inline const std::string USBEntry = "USB Game Devices";
    static inline const std::string TestCaption = "Click to Test";
    static inline const std::string TestingCaption = "Testing...";
    static inline const std::string InterruptedCaption = "Testing Interrupted!  Click to Test";

    struct Controls {
        QComboBox* cboControllerType;
        QTabWidget* sstControlSetup;
        std::array<QGroupBox*, 4> judgeFrames;  // the key frames of judges 1 to 4
        std::array<QPushButton*, 4> cmdRecalAsc;
        QWidget* cboASCIIInputDefault;
        QWidget* cboLoadASCIIProfile;
        QPushButton* cmdCalibrateAll;
        QPushButton* cmdSaveASCIIProfile;
        QPushButton* cmdTestASC;
    };

    // `intControllerType` is the console's field; `eventParent` owns the test button's key and
    // focus watcher.
    ControllerType(QObject* eventParent, const Controls& controls, std::int16_t& intControllerType);

    // What the choice and the test use of the rest of the console.
    std::function<void()> ReleaseUSBDevices;
    std::function<void()> FillASCIIProfileList;
    std::function<std::int16_t(std::int16_t)> TranslateASCIIKey;
    std::function<void(std::int16_t)> ToggleTestIndicator;

    // Choosing an entry of the list (also the same one again).
    void cboControllerType_Click();
    // The list as start-up leaves it: no entry chosen, the set-up tabs and the keyboard set-up
    // disabled until a type is chosen, and the keyboard judges scoring (type 1). Nothing is released.
    void ShowNoChoice();
    // The keyboard test button.
    void cmdTestASC_Click();
    void cmdTestASC_KeyPress(std::int16_t intKeyAscii);
    void cmdTestASC_LostFocus();

private:
    void SetKeyboardControlsEnabled(bool enabled);
    // Every set-up tab and the keyboard set-up disabled.
    void DisableSetup();

    Controls m_controls;
    std::int16_t& m_intControllerType;
};

}  // namespace judges
