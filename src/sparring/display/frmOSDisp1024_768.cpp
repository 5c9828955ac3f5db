#include "frmOSDisp1024_768.h"

namespace {
// Score fonts 280 pt, 200 pt once a score passed 99; 24 grid buttons.
const display::ScoreWindow::Layout& frmOSDisp1024_768Layout() {
    static const display::ScoreWindow::Layout layout{"frmOSDisp1024_768", "Tarnivel 2023 - Sparring", 15060, 10710, true, 99.75, 90, 280, 200, 48, 72, 24, 495, 1095, true};
    return layout;
}
}  // namespace

frmOSDisp1024_768::frmOSDisp1024_768(QWidget* parent) : ScoreWindow(frmOSDisp1024_768Layout(), parent) {}
