#pragma once
// What a judge's game-controller press does, by the judge's mode: while the controller is mapped the
// press's input code is stored in the judge's map, while it is tested the test lamp of its function
// switches, during a match its function is recorded as a judge press.
#include <cstdint>
#include <functional>
#include <string>

namespace judges {

class JudgeDevices;

class JudgeDispatch {
public:
    explicit JudgeDispatch(JudgeDevices& devices) : m_devices(devices) {}

    // The judge function code the open mapping prompt asks for (its character code).
    std::int16_t intMappingCode = 0;

    // The console's judge press (function code, time of the press in ms).
    std::function<void(std::int16_t intCode, double dblMilliseconds)> RecordJudgeScore;
    // Switches the test lamp of a judge function code (nothing for any other code).
    std::function<void(std::int16_t intCode)> ToggleTestIndicator;
    // Closes the open mapping prompt once the press is stored.
    std::function<void()> CloseMappingPrompt;

    // One new activation of judge n's controller. Failures go to the caller, which drops the press.
    void HandleDeviceButton(int judge, const std::string& inputCode, double dblMilliseconds);

private:
    JudgeDevices& m_devices;
};

}  // namespace judges
