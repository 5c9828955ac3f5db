#pragma once
// "Reorder Judges": the official types beside each detected controller the judge it is to serve; the
// controllers' identifiers and descriptions move to their new judges and each judge's device is set
// up again through the watchdog's reconnection, which also loads the map of the controller's model.
#include <array>
#include <memory>

class QLineEdit;
class QObject;
class QPlainTextEdit;

namespace judges {

class ControllerWatchdog;
class JudgeDevices;

class JudgeReorder {
public:
    JudgeReorder(JudgeDevices& devices, ControllerWatchdog& watchdog);
    ~JudgeReorder();

    // The judge-number boxes txtJudgeNumber(0-3) and the description boxes txtC1USB to txtC4USB. A
    // judge-number box that gets the focus selects its whole text, so a typed digit replaces it.
    void Attach(const std::array<QLineEdit*, 4>& txtJudgeNumber, const std::array<QPlainTextEdit*, 4>& txtUSB);

    // Failures of the device steps are absorbed; a wrong or repeated number is told in a message
    // asking for a new detection, and the positions after it are left alone.
    void cmdReorderJudges_Click();

private:
    JudgeDevices& m_devices;
    ControllerWatchdog& m_watchdog;
    std::array<QLineEdit*, 4> m_numbers{};
    std::array<QPlainTextEdit*, 4> m_descriptions{};
    std::unique_ptr<QObject> m_focusSelect;
};

}  // namespace judges
