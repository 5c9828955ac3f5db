#include "ControllerWatchdog.h"

#include "JudgeDevices.h"
#include "platform/Guard.h"
#include "platform/RuntimeError.h"
#include "platform/Services.h"

namespace judges {

void ControllerWatchdog::timDeviceDetect_Timer(std::int16_t intControllerType) {
    platform::RunReporting(
        [&] {
            if (intControllerType != 2) return;
            MonitorControllers();
        },
        [](const platform::RuntimeError& e) {
            platform::services().dialogs->MsgBox("Error " + std::to_string(e.Number()) + " : " + e.Description() +
                                                 " occurred while monitoring the Judge's controller.");
        });
}

void ControllerWatchdog::MonitorControllers() {
    for (int n = 1; n <= 4; ++n) {
        JudgeDevice& judge = m_devices.Judge(n);
        // A judge without a device fails at once, so its reconnection runs on every tick.
        const bool read = judge.objJudgeDevice && platform::SkipOnFailure([&] {
                              judge.JoyState = judge.objJudgeDevice->GetDeviceState();
                          });
        if (read) {
            if (SetLamp) SetLamp(n - 1, true);
        } else {
            ReconnectController(n);
        }
    }
}

void ControllerWatchdog::ReconnectController(int n) {
    JudgeDevice& judge = m_devices.Judge(n);
    std::int16_t& failures = intReconnectFailures[static_cast<std::size_t>(n - 1)];
    m_devices.EnumerateDevices();
    m_devices.ReleaseDevice(n);
    const std::int16_t atStart = DevicesAtStart ? DevicesAtStart() : 0;
    const auto failed = [&] {
        if (failures < INT16_MAX) ++failures;
        if (failures > 1 && SetLamp) SetLamp(n - 1, false);
    };
    if (static_cast<int>(m_devices.objDeviceList.size()) < atStart) {
        failed();
        return;
    }
    // Every entry is tried, without stopping at a match. The judge's map is not emptied first. A
    // controller that another judge holds is never taken as well (the judge may have been left with
    // that judge's identifier by a reordering): one press would count for both.
    const std::vector<DeviceInstance> list = m_devices.objDeviceList;
    bool found = false;
    for (const DeviceInstance& entry : list)
        if (entry.InstanceGuid == judge.strInstanceGuid && !m_devices.HeldByAnotherJudge(n, entry.InstanceGuid) &&
            m_devices.ConfigureJudgeDevice(n, entry))
            found = true;
    // Green only for a controller that is really back; a judge whose controller is still missing
    // counts a failed attempt, whatever else is plugged in. A judge without a controller has nothing
    // to miss: its attempts count nothing, so a controller it gets later starts from no failures.
    if (found) {
        failures = 0;
        if (SetLamp) SetLamp(n - 1, true);
    } else if (judge.strInstanceGuid == NoInstanceGuid) {
        failures = 0;
    } else {
        failed();
    }
}

}  // namespace judges
