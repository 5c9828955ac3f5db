#include "QtEventYield.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace platform {

void QtEventYield::Yield() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Wait for the next event, or for the 10 ms timer, whichever comes first: a loop built on this
    // costs almost nothing while the clock runs.
    QTimer bound;
    bound.setSingleShot(true);
    bound.start(10);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void DeliverPendingEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace platform
