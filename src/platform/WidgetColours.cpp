/*
 * Sets and reads a widget's fill and text colours through its palette, writing both the role the
 * widget uses and the window role.
 */
#include "WidgetColours.h"

#include <QPalette>
#include <QWidget>

namespace platform {

void SetBackColor(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    // Nothing is written when the colour is already there and the widget already fills its own
    // background.
    if (p.color(w->backgroundRole()) == c && w->autoFillBackground()) return;
    p.setColor(w->backgroundRole(), c);
    if (w->backgroundRole() != QPalette::Window) p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void SetForeColor(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    if (p.color(w->foregroundRole()) == c) return;
    p.setColor(w->foregroundRole(), c);
    if (w->foregroundRole() != QPalette::WindowText) p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

QColor BackColor(const QWidget* w) { return w->palette().color(w->backgroundRole()); }
QColor ForeColor(const QWidget* w) { return w->palette().color(w->foregroundRole()); }

}  // namespace platform
