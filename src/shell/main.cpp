#include <QApplication>
#include <QDir>

#include "platform/Services.h"
#include "shell/ProgramIcon.h"
#include "shell/frmWelcome.h"
#include "sparring/judges/SdlGameDevices.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InstallProgramIcon();  // every window, dialog and the task bar show the program's icon
    platform::InstallRealServices(QDir(QCoreApplication::applicationDirPath()).absolutePath().toStdString());
    // The judges' USB game controllers, read through SDL.
    judges::SdlGameDevices gameControllers;
    judges::InstallGameDevices(&gameControllers);
    auto* welcome = new frmWelcome;
    welcome->setAttribute(Qt::WA_DeleteOnClose);
    welcome->show();
    return app.exec();
}
