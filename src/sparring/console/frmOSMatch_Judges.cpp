// The keyboard judges' set-up on the "Controller Setup" tab: the console owns the objects that do
// the work (src/sparring/judges) and hands them its controls' events.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "frmOSMatch.h"
#include "platform/Guard.h"
#include "sparring/judges/frmOSShortCuts.h"

// Builds the keyboard judges' helper objects and connects the Controller Setup tab's keyboard
// controls to them. Creation order matters: KeyboardProfiles takes the KeyCalibration object by
// reference, and ControllerType is given the same four Calibrate Judge buttons as KeyCalibration.
// Each helper gets std::function members that call back into the form, so key-map rebuilding, USB
// release and key translation stay with the form. The controls must be built first, because their
// pointers are copied or connected here.
void frmOSMatch::InitKeyboardJudges() {
    objTestLamps = std::make_unique<judges::TestLamps>(shpPresses);
    connect(cmdClearAll, &QPushButton::clicked, this, [this] { objTestLamps->cmdClearAll_Click(); });

    const std::array<QPushButton*, 4> recalibrate = {cmdRecalAscA, cmdRecalAscB, cmdRecalAscC, cmdRecalAscD};
    objKeyCalibration = std::make_unique<judges::KeyCalibration>(this, cmdCalibrateAll, recalibrate, KeyBoxes);
    objKeyCalibration->BuildASCIIKeyMap = [this] { BuildASCIIKeyMap(); };
    connect(cmdCalibrateAll, &QPushButton::clicked, this, [this] { objKeyCalibration->cmdCalibrateAll_Click(); });
    for (int judge = 1; judge <= 4; ++judge)
        connect(recalibrate[static_cast<std::size_t>(judge - 1)], &QPushButton::clicked, this,
                [this, judge] { objKeyCalibration->cmdRecalAsc_Click(judge); });

    objKeyboardProfiles = std::make_unique<judges::KeyboardProfiles>(cboLoadASCIIProfile, KeyBoxes, *objKeyCalibration);
    objKeyboardProfiles->BuildASCIIKeyMap = [this] { BuildASCIIKeyMap(); };
    connect(cboLoadASCIIProfile, &QComboBox::activated, this, [this] { objKeyboardProfiles->cboLoadASCIIProfile_Click(); });
    connect(cmdSaveASCIIProfile, &QPushButton::clicked, this, [this] { objKeyboardProfiles->cmdSaveASCIIProfile_Click(); });

    objControllerType = std::make_unique<judges::ControllerType>(
        this,
        judges::ControllerType::Controls{cboControllerType, sstControlSetup, {Frame1[1], Frame1[0], Frame1[3], Frame1[4]},
                                         recalibrate, cboASCIIInputDefault, cboLoadASCIIProfile, cmdCalibrateAll,
                                         cmdSaveASCIIProfile, cmdTestASC},
        intControllerType);
    objControllerType->ReleaseUSBDevices = [this] { ReleaseUSBDevices(); };
    // The lambda reads objKeyboardProfiles when it is called, not when it is set.
    objControllerType->FillASCIIProfileList = [this] { objKeyboardProfiles->FillASCIIProfileList(); };
    objControllerType->TranslateASCIIKey = [this](std::int16_t intKey) { return TranslateASCIIKey(intKey); };
    objControllerType->ToggleTestIndicator = [this](std::int16_t intCode) { ToggleTestIndicator(intCode); };
    connect(cboControllerType, &QComboBox::activated, this, [this] { objControllerType->cboControllerType_Click(); });
    connect(cmdTestASC, &QPushButton::clicked, this, [this] { objControllerType->cmdTestASC_Click(); });

    // The shortcut setup window answers only through shortcuts.ini, read at the next Start Match.
    connect(mnuShortcuts, &QAction::triggered, this, [this] {
        platform::RunGuarded([this] {
            // The dialog is shown modally on the stack; exec returns when the window closes, and
            // the dialog is destroyed with the scope.
            frmOSShortCuts dialog(this);
            dialog.exec();
        });
    });
}

void frmOSMatch::ToggleTestIndicator(std::int16_t intFunctionCode) {
    // This needs InitKeyboardJudges to have run first, because objTestLamps is created there.
    objTestLamps->ToggleTestIndicator(intFunctionCode);
}
