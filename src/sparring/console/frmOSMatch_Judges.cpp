// The keyboard judges' set-up on the "Controller Setup" tab: the console owns the objects that do
// the work (src/sparring/judges) and hands them its controls' events.
#include <QLabel>
#include <QPushButton>

#include "frmOSMatch.h"

void frmOSMatch::InitKeyboardJudges() {
    objTestLamps = std::make_unique<judges::TestLamps>(shpPresses);
    connect(cmdClearAll, &QPushButton::clicked, this, [this] { objTestLamps->cmdClearAll_Click(); });
}

void frmOSMatch::ToggleTestIndicator(std::int16_t intFunctionCode) {
    objTestLamps->ToggleTestIndicator(intFunctionCode);
}
