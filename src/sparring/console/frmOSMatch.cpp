#include "frmOSMatch.h"

#include <QPointer>

namespace {
QPointer<frmOSMatch> g_console;
}

frmOSMatch::frmOSMatch(QWidget* parent) : QWidget(parent) {
    setObjectName("frmOSMatch");
    setAttribute(Qt::WA_DeleteOnClose);
    InitMatchOperation();
    InitOperatorScoring();
}

frmOSMatch* LoadedConsole() { return g_console.data(); }

frmOSMatch& ShowConsole() {
    if (!g_console) g_console = new frmOSMatch;
    g_console->show();
    g_console->raise();
    g_console->activateWindow();
    return *g_console;
}
