#pragma once
// One judge's game controller: the opened device and what the set-up recorded of it, the judge's
// button map and mode, and the edge tables that turn state reads into new presses.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ControllerMap.h"
#include "GameDevices.h"

namespace judges {

// Texts of a judge without a controller.
inline constexpr const char* NoDeviceName = "Unknown USB";
inline constexpr const char* NoProductGuid = "Unknown Product";
inline constexpr const char* NoInstanceGuid = "Unknown Instance";

// Controller input codes: "C" slot "B" button (from 0); "C" slot "A" axis (1-8) "G" or "L" (above or
// below rest); "C" slot "H" hat (from 0) then its value in hundredths of a degree, simply joined.
std::string ButtonCode(int slot, int button);
std::string AxisCode(int slot, int axis, bool above);
std::string HatCode(int slot, int hat, std::int32_t hundredths);

struct JudgeDevice {
    std::unique_ptr<GameDevice> objJudgeDevice;  // none while the judge has no opened controller
    std::string strDeviceName = NoDeviceName;
    std::string strProductGuid = NoProductGuid;
    std::string strInstanceGuid = NoInstanceGuid;
    // "Mapping", "Testing" or "Active" (compared exactly); any other text makes presses do nothing.
    std::string strJudgeDeviceMode = "Testing";
    std::int32_t lngDeviceEvent = 0;  // the event id the device signals; 0 before the first set-up
    DeviceCapabilities DeviceCaps;
    JoystickState RestState;  // read right after acquisition: axes and hats are compared with it
    JoystickState JoyState;   // the last state read
    ControllerMap Map;        // ControllerMap<n>

    // Edge states of the inputs: false armed (the next activation is new), true reported. Button i
    // is row i, axis i (1-8) row i with column 1 above rest and column 2 below, hat i row i.
    std::array<bool, 101> ButtonState{};
    std::array<std::array<bool, 3>, 101> AxisState{};
    std::array<bool, 101> HatState{};

    // Every input armed again: one that is held is reported again by the next scan.
    void ResetPositions();
    // Compares JoyState with the edge tables and RestState and hands every input that has just become
    // active to handOn, in the order buttons, axes 1-8 ("G" before "L"), hats. Each table row is set
    // before its code is handed on, and the scan reads the record again after each hand-on, so a
    // nested scan (handOn may yield to the event queue) reports no activation twice. A failing
    // hand-on skips that code only.
    void ScanInputs(int slot, const std::function<void(const std::string& code)>& handOn);
};

}  // namespace judges
