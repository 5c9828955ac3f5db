#pragma once
// The score window for a second monitor of 800 x 600.
#include "ScoreWindow.h"

class frmOSDisp800_600 : public display::ScoreWindow {
public:
    explicit frmOSDisp800_600(QWidget* parent = nullptr);
};
