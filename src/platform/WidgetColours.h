#pragma once
// Colours the way the windows use them: a control's background (its fill) and its text colour.
#include <QColor>

class QWidget;

namespace platform {

// Background colour of a control; the control then fills its background itself.
void SetBackColor(QWidget* w, const QColor& c);
// Text colour of a control.
void SetForeColor(QWidget* w, const QColor& c);
QColor BackColor(const QWidget* w);
QColor ForeColor(const QWidget* w);

}  // namespace platform
