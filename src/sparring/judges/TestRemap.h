#pragma once
// "Test / Remap" and "Return to Match": the official takes every judge out of scoring in the middle of
// a match (the clock stopped) to test, recalibrate or reorder the controllers on the "Controller
// Setup" tab, and puts them back. Nothing of the match itself is touched.
class QPushButton;
class QTabWidget;
class QTimer;

namespace judges {

class JudgeDevices;

class TestRemap {
public:
    TestRemap(JudgeDevices& devices, QPushButton* cmdReturnToMatch, QTimer* timDeviceDetect,
              QTabWidget* sstOlympicSparring)
        : m_devices(devices), m_return(cmdReturnToMatch), m_watchdog(timDeviceDetect), m_tabs(sstOlympicSparring) {}

    void mnuTestRemap_Click();
    void cmdReturnToMatch_Click();

private:
    void SetModes(const char* mode);
    JudgeDevices& m_devices;
    QPushButton* m_return;
    QTimer* m_watchdog;
    QTabWidget* m_tabs;
};

}  // namespace judges
