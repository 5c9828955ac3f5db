#pragma once
// Calibration of the keyboard judges' keys on the "Keyboard or ASCII Controllers" tab: the official
// empties the key boxes of one judge or of all four, presses each controller button while its box
// has the focus, and saves, which locks the boxes again and rebuilds the key map from all forty.
// The buttons keep their state in their captions only.
#include <array>
#include <functional>
#include <string>

class QLineEdit;
class QObject;
class QPushButton;

namespace judges {

class KeyCalibration {
public:
    static inline const std::string CalibrateAllCaption = "Calibrate All -->";
    static inline const std::string SaveAllCaption = "Save All -->";
    static inline const std::string CalibrateJudgeCaption = "Calibrate Judge";
    static inline const std::string SaveJudgeCaption = "Save";

    // The boxes in visiting order (judge by judge, B1 B2 B3 B4 BT R1 R2 R3 R4 RT); the judges'
    // buttons for judges 1 to 4. `focusParent` owns the focus watcher of the boxes.
    KeyCalibration(QObject* focusParent, QPushButton* cmdCalibrateAll, const std::array<QPushButton*, 4>& cmdRecalAsc,
                   const std::array<QLineEdit*, 40>& keyBoxes);

    // Rebuilds the key map from the forty boxes (the console's BuildASCIIKeyMap).
    std::function<void()> BuildASCIIKeyMap;

    // The Clicks; each reports its own failure with the standard message.
    void cmdCalibrateAll_Click();
    void cmdRecalAsc_Click(int judge);  // judge 1 to 4
    // A key box taking the focus: its one character is selected, so the next key replaces it.
    void KeyBox_GotFocus(QLineEdit* box);

    // Ends every calibration without saving: idle captions, judges' buttons enabled, all forty boxes
    // locked. Failures go to the caller.
    void EndCalibration();
    // True while all judges are being calibrated ("Save All -->").
    bool CalibratingAll() const;

private:
    QLineEdit* Box(int judge, int slot) const;  // slot 0 to 9 in visiting order
    void UnlockAndEmpty(int judge);
    void Lock(int judge);

    QPushButton* m_cmdCalibrateAll;
    std::array<QPushButton*, 4> m_cmdRecalAsc;
    const std::array<QLineEdit*, 40>& m_keyBoxes;
};

}  // namespace judges
