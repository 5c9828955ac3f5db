#pragma once
// The controller watchdog: every tick of the console's timDeviceDetect (5,000 ms from Start Match)
// each judge's controller is read; a controller that cannot be read is looked for again among the
// attached ones by its instance identifier and set up again as detection does. The status lamps on
// the "Match" tab show green once a judge's controller was read or found and set up again, red from
// the second attempt in a row that could not bring it back.
#include <array>
#include <cstdint>
#include <functional>

namespace judges {

class JudgeDevices;

class ControllerWatchdog {
public:
    explicit ControllerWatchdog(JudgeDevices& devices) : m_devices(devices) {}

    // The number of judges with a controller at Start Match.
    std::function<std::int16_t()> DevicesAtStart;
    // Colours status lamp lblControllerStatus(lamp) green or red.
    std::function<void(int lamp, bool green)> SetLamp;

    // Consecutive attempts per judge (index 0 for judge 1) that could not bring its controller back;
    // kept across matches and detections.
    std::array<std::int16_t, 4> intReconnectFailures{};

    // The timer event: one pass while the judges use game controllers (type 2), nothing otherwise.
    // A failure is reported and the tick ends; the timer keeps running.
    void timDeviceDetect_Timer(std::int16_t intControllerType);
    // One pass over judges 1 to 4: read each controller, reconnect the ones that cannot be read.
    void MonitorControllers();
    // Looks for judge n's controller by its instance identifier and sets it up again when attached.
    void ReconnectController(int n);

private:
    JudgeDevices& m_devices;
};

}  // namespace judges
