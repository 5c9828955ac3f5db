#include <QApplication>
#include <QDir>

#include "platform/Services.h"
#include "shell/frmWelcome.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::InstallRealServices(QDir(QCoreApplication::applicationDirPath()).absolutePath().toStdString());
    auto* welcome = new frmWelcome;
    welcome->setAttribute(Qt::WA_DeleteOnClose);
    welcome->show();
    return app.exec();
}
