#include "frmOSDisp640_480.h"

namespace {
// Score fonts 160 pt, 120 pt once a score passed 99; 48 grid buttons.
const display::ScoreWindow::Layout& frmOSDisp640_480Layout() {
    static const display::ScoreWindow::Layout layout{"frmOSDisp640_480", "Tarnivel - Olympic Sparring - 640x480", 9510, 6765, true, 72, 72, 160, 120, 27.75, 48, 48, 255, 255, false};
    return layout;
}
}  // namespace

frmOSDisp640_480::frmOSDisp640_480(QWidget* parent) : ScoreWindow(frmOSDisp640_480Layout(), parent) {}
