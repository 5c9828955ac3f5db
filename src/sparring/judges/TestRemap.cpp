/*
 * Moves all four judges between "Testing" and "Active", stops or restarts the device watchdog
 * timer, and leaves only the tab that fits the mode enabled and current.
 */
#include "TestRemap.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "JudgeDevices.h"

namespace judges {

void TestRemap::SetModes(const char* mode) {
    for (int n = 1; n <= 4; ++n) m_devices.Judge(n).strJudgeDeviceMode = mode;
}

void TestRemap::mnuTestRemap_Click() {
    m_return->setVisible(true);
    m_watchdog->stop();
    SetModes("Testing");  // a press now only lights its test lamp
    // The setup tab is enabled and made current before tab 2 is disabled, so the tab being
    // disabled is no longer the current one.
    m_tabs->setTabEnabled(0, true);
    m_tabs->setTabEnabled(1, false);
    m_tabs->setCurrentIndex(0);
    m_tabs->setTabEnabled(2, false);
}

void TestRemap::cmdReturnToMatch_Click() {
    m_return->setVisible(false);
    // start() with no argument reuses the interval already set on the timer.
    m_watchdog->start();  // the interval Start Match set
    SetModes("Active");
    // Tab 2 is made current before tabs 0 and 1 are disabled, for the same reason as in
    // mnuTestRemap_Click.
    m_tabs->setTabEnabled(2, true);
    m_tabs->setCurrentIndex(2);
    m_tabs->setTabEnabled(0, false);
    m_tabs->setTabEnabled(1, false);
}

}  // namespace judges
