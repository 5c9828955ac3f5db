#pragma once
// The console's game-controller judges in one place: the four judges' devices, the press dispatch,
// the watchdog, reordering, test/remap and recalibration, wired to each other. The console owns one
// and forwards its controls' events to the parts; it receives every device event while it lives.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "ControllerRecalibration.h"
#include "ControllerWatchdog.h"
#include "JudgeDevices.h"
#include "JudgeDispatch.h"
#include "JudgeReorder.h"
#include "TestRemap.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;

namespace judges {

class GameControllers {
public:
    GameControllers();
    ~GameControllers();
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    // The console's controls these parts write.
    struct Controls {
        std::array<QPlainTextEdit*, 4> txtUSB{};  // txtC1USB to txtC4USB
        std::array<QLineEdit*, 4> txtJudgeNumber{};
        QPushButton* cmdReturnToMatch = nullptr;
        QTimer* timDeviceDetect = nullptr;
        QTabWidget* sstOlympicSparring = nullptr;
    };
    void Attach(const Controls& controls);

    JudgeDevice& Judge(int n) { return Devices.Judge(n); }
    void ResetControllerPositions() { Devices.ResetControllerPositions(); }
    void ReleaseUSBDevices() { Devices.ReleaseUSBDevices(); }
    // Every judge's device let go; names, identifiers and maps stay (the console closing).
    void ReleaseDevices() {
        for (int n = 1; n <= 4; ++n) Devices.ReleaseDevice(n);
    }

    JudgeDevices Devices;
    JudgeDispatch Dispatch{Devices};
    ControllerWatchdog Watchdog{Devices};
    JudgeReorder Reorder{Devices, Watchdog};
    ControllerRecalibration Recalibration{Devices, Dispatch};
    std::unique_ptr<TestRemap> Remap;  // made by Attach
};

}  // namespace judges
