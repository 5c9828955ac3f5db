#pragma once
// The judges' game controllers over SDL2's joystick API. SDL's joystick events are taken by a short
// timer on the user-interface thread (so also while a modal box is open), and each opened device
// whose state changed gets one device event, posted to the event queue so that its handling can
// yield and let later events in.
//
// Identifiers: the product identifier comes from the USB vendor and product IDs; the instance
// identifier from the model and the physical port it is plugged into (the kernel's "phys" path of the
// device on Linux, else SDL's device path, else its name), so a controller pulled and plugged back
// into the same port is found again. Devices that share a port key are numbered (InstanceKeys), each
// keeping its number while it stays connected.
#include <memory>
#include <string>
#include <vector>

#include "GameDevices.h"

class QTimer;

namespace judges {

// Where each of a Linux input device's axes goes in the joystick layout (0-5 X, Y, Z, Rx, Ry, Rz, 6
// and 7 the sliders; -1 not read). SDL numbers a device's axes in the order of their input codes,
// hats left out; the input codes (the device's "capabilities/abs" bit mask as the kernel shows it)
// tell which axis is which, so a pad whose right stick is Z and Rz reads it there, with the dead
// zone those two axes have. When the mask does not account for the device's axes, axis i is read as
// axis i.
std::vector<int> EvdevAxisSlots(const std::string& absCapabilities, int axisCount);

class SdlGameDevices final : public GameDevices {
public:
    SdlGameDevices();
    ~SdlGameDevices() override;
    SdlGameDevices(const SdlGameDevices&) = delete;
    SdlGameDevices& operator=(const SdlGameDevices&) = delete;

    std::vector<DeviceInstance> EnumerateAttached() override;
    std::unique_ptr<GameDevice> CreateDevice(const std::string& instanceGuid) override;

    // One pass of the timer: takes SDL's pending joystick events and posts one device event per
    // opened device that changed. Public so tests can run it without waiting for the timer.
    void PumpEvents();
    // False when SDL's joystick subsystem cannot start (then no controller is ever attached).
    bool Available();

private:
    class Device;
    struct Attached {
        int index;  // SDL device index
        DeviceInstance instance;
        std::string portKey;
    };
    std::vector<Attached> Scan();
    void Opened(Device* d);
    void Closed(Device* d);

    InstanceKeys m_keys;
    bool m_initialised = false;
    bool m_failed = false;
    std::vector<Device*> m_open;
    std::unique_ptr<QTimer> m_pump;
};

}  // namespace judges
