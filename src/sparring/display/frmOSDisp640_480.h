#pragma once
// The score window for a second monitor of 640 x 480.
#include "ScoreWindow.h"

class frmOSDisp640_480 : public display::ScoreWindow {
public:
    explicit frmOSDisp640_480(QWidget* parent = nullptr);
};
