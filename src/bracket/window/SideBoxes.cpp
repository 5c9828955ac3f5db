/*
 * Builds the name box that sits inside a side's frame and paints a side. The box is placed in
 * twips at a fixed spot in the frame, is read-only and takes no focus, frame or scroll bars, so it
 * reads as part of the coloured area.
 */
#include "SideBoxes.h"

#include <QPlainTextEdit>

#include "platform/FormLayout.h"
#include "platform/WidgetColours.h"

namespace bracket_window {

using namespace platform::layout;

QPlainTextEdit* NameBox(QWidget* frame, const char* name) {
    auto* box = Make<QPlainTextEdit>(frame, name, 120, 600, 6975, 4575);
    box->setReadOnly(true);
    box->setFrameShape(QFrame::NoFrame);
    box->setFont(ControlsFont(36));
    box->setFocusPolicy(Qt::NoFocus);
    // The side colours are the colours of the text area itself.
    box->setBackgroundRole(QPalette::Base);
    box->setForegroundRole(QPalette::Text);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return box;
}

// Frame and box get the same back colour, so the whole side shows as one colour around the name.
void PaintSide(QWidget* frame, QWidget* box, const QColor& back, const QColor& fore) {
    platform::SetBackColor(frame, back);
    platform::SetBackColor(box, back);
    platform::SetForeColor(box, fore);
}

}  // namespace bracket_window
