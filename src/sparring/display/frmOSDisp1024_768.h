#pragma once
// The score window for a second monitor of 1024 x 768: names, rounds won, penalty bars, the round-winning message and the logo.
#include "ScoreWindow.h"

class frmOSDisp1024_768 : public display::ScoreWindow {
public:
    explicit frmOSDisp1024_768(QWidget* parent = nullptr);
};
