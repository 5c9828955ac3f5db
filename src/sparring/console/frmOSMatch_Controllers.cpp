// The console's game-controller judges: its controls' events forwarded to objGameControllers.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "frmOSMatch.h"
#include "platform/Guard.h"

// Hands the game-controller judges object the form's controls through Attach and gives it
// callbacks back into the form for recording scores, toggling and darkening test lamps and
// colouring the controller status lamps. Button clicks and the Test / Remap item are then routed
// to its Devices, Recalibration, Reorder and Remap parts inside platform::RunGuarded.
// objGameControllers and every control named here must already exist, because they are
// dereferenced or connected at once.
void frmOSMatch::InitGameControllers() {
    judges::GameControllers& controllers = *objGameControllers;
    controllers.Attach({{txtC1USB, txtC2USB, txtC3USB, txtC4USB},
                        txtJudgeNumber,
                        cmdReturnToMatch,
                        timDeviceDetect,
                        sstOlympicSparring});
    controllers.Dispatch.RecordJudgeScore = [this](std::int16_t intCode, double dblMilliseconds) {
        RecordJudgeScore(intCode, dblMilliseconds);
    };
    controllers.Dispatch.ToggleTestIndicator = [this](std::int16_t intCode) { ToggleTestIndicator(intCode); };
    // For each profile label, the label and judge give a function code and that code gives a lamp
    // index; a negative index means that code has no lamp, so it is skipped.
    controllers.Recalibration.DarkenJudgeLamps = [this](int judge) {
        for (const char* label : judges::ProfileLabels()) {
            const int lamp = judges::TestLamps::LampIndex(judges::LabelFunctionCode(label, judge));
            if (lamp >= 0) SetBackColor(shpPresses[static_cast<std::size_t>(lamp)], judges::TestLamps::Off);
        }
    };
    controllers.Watchdog.DevicesAtStart = [this] { return intDevicesAtStart; };
    controllers.Watchdog.SetLamp = [this](int lamp, bool green) {
        SetBackColor(lblControllerStatus.at(static_cast<std::size_t>(lamp)), green ? RGB(0, 255, 0) : RGB(255, 0, 0));
    };

    // Wraps a handler in a no-argument lambda that runs it through platform::RunGuarded. The click
    // lambdas below hold the object objGameControllers points to now, not the pointer itself.
    const auto guarded = [](auto handler) { return [handler] { platform::RunGuarded(handler); }; };
    connect(cmdUSBDetect, &QPushButton::clicked, this, guarded([&controllers] { controllers.Devices.cmdUSBDetect_Click(); }));
    QPushButton* const recalibrate[4] = {cmdRecalDevA, cmdRecalDevB, cmdRecalDevC, cmdRecalDevD};
    for (int n = 1; n <= 4; ++n)
        connect(recalibrate[n - 1], &QPushButton::clicked, this,
                guarded([&controllers, n] { controllers.Recalibration.Recalibrate(n); }));
    connect(cmdReorderJudges, &QPushButton::clicked, this, guarded([&controllers] { controllers.Reorder.cmdReorderJudges_Click(); }));
    connect(mnuTestRemap, &QAction::triggered, this, guarded([&controllers] { controllers.Remap->mnuTestRemap_Click(); }));
    connect(cmdReturnToMatch, &QPushButton::clicked, this,
            guarded([&controllers] { controllers.Remap->cmdReturnToMatch_Click(); }));
    // This handler is not guarded, and it reads objGameControllers and intControllerType at each
    // tick, so it always uses their current values.
    connect(timDeviceDetect, &QTimer::timeout, this, [this] { objGameControllers->Watchdog.timDeviceDetect_Timer(intControllerType); });
}
