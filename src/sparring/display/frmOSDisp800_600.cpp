#include "frmOSDisp800_600.h"

namespace {
// Score fonts 200 pt, 150 pt once a score passed 99; 48 grid buttons.
const display::ScoreWindow::Layout& frmOSDisp800_600Layout() {
    static const display::ScoreWindow::Layout layout{"frmOSDisp800_600", "Tarnivel - Olympic Sparring - 800x600", 11925, 8580, false, 90, 90, 200, 150, 48, 48, 48, 255, 255, false};
    return layout;
}
}  // namespace

frmOSDisp800_600::frmOSDisp800_600(QWidget* parent) : ScoreWindow(frmOSDisp800_600Layout(), parent) {}
