#include "CloseGuard.h"

#include <QCloseEvent>
#include <QWidget>

namespace platform {

CloseGuard::Running::~Running() {
    if (--m_guard.m_intRunning == 0 && m_guard.m_blnDeletePending) {
        m_guard.m_blnDeletePending = false;
        // Deleted when control is back in the event loop, after whatever delivered the handler.
        m_guard.m_window.deleteLater();
    }
}

void CloseGuard::Accept(QCloseEvent* event) {
    event->accept();
    if (m_intRunning > 0 && m_window.testAttribute(Qt::WA_DeleteOnClose)) {
        // Qt would delete the window at the next pass of the event queue; the last running handler
        // does it instead.
        m_window.setAttribute(Qt::WA_DeleteOnClose, false);
        m_blnDeletePending = true;
    }
}

}  // namespace platform
