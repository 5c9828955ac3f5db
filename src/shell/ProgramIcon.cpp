#include "ProgramIcon.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace shell {

QIcon ProgramIcon() {
    // Each size is drawn from the SVG itself rather than scaled from another size: the drawing sits on
    // a grid that keeps its edges on whole pixels at 16 x 16 and 32 x 32, which scaling would blur. The
    // renderer is linked in, so the icon needs no image plugin at run time.
    QSvgRenderer renderer(QStringLiteral(":/tarnivel.svg"));
    if (!renderer.isValid()) return {};
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

void InstallProgramIcon() { QApplication::setWindowIcon(ProgramIcon()); }

}  // namespace shell
