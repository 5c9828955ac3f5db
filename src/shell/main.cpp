#include <QApplication>
#include <QDir>

#include "platform/Services.h"
#include "shell/frmWelcome.h"
#include "sparring/judges/SdlGameDevices.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::InstallRealServices(QDir(QCoreApplication::applicationDirPath()).absolutePath().toStdString());
    // The judges' USB game controllers, read through SDL.
    judges::SdlGameDevices gameControllers;
    judges::InstallGameDevices(&gameControllers);
    auto* welcome = new frmWelcome;
    welcome->setAttribute(Qt::WA_DeleteOnClose);
    welcome->show();
    return app.exec();
}
