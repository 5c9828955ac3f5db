#pragma once
// The blue and red sides of the current match, as the bracket window and its display both show them:
// a frame in the side's colour holding the athlete's name in large text.
class QColor;
class QPlainTextEdit;
class QWidget;

namespace bracket_window {

// The read-only box of a side's frame that shows the athlete's name.
QPlainTextEdit* NameBox(QWidget* frame, const char* name);
// Paints a side's frame and its name box in `back` and the name in `fore`.
void PaintSide(QWidget* frame, QWidget* box, const QColor& back, const QColor& fore);

}  // namespace bracket_window
