#pragma once
// The judges' game controllers as the program sees them: a small device layer of our own, with the
// real one over SDL2's joystick API (SdlGameDevices.h) and a scripted one for tests (FakeGameDevices.h).
//
// A device is read in the standard joystick layout: axes X, Y, Z, Rx, Ry, Rz and two sliders rescaled
// to a range (0 to 65535 until one is set) with an optional dead zone per axis, up to four POV hats
// in hundredths of a degree clockwise from up (centred -1), up to 32 buttons. A device whose state
// changes signals the event id set on it; the layer hands that id to the one device-event sink on the
// user-interface thread, once per change that it sees.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace judges {

// One state read: axes 0-7 are X, Y, Z, Rx, Ry, Rz, slider 1, slider 2.
struct JoystickState {
    std::array<std::int32_t, 8> Axes{};
    std::array<std::int32_t, 4> POV{};
    std::array<std::uint8_t, 32> Buttons{};  // 0 up, anything else down
    bool operator==(const JoystickState&) const = default;
};

struct DeviceCapabilities {
    std::int32_t Axes = 0;
    std::int32_t Buttons = 0;
    std::int32_t POVs = 0;
};

// One attached game controller as enumeration lists it.
struct DeviceInstance {
    std::string InstanceGuid;  // "{...}": the same for the same controller in the same port
    std::string ProductGuid;   // "{PPPPVVVV-0000-0000-0000-504944564944}" from the USB product and vendor IDs
    std::string ProductName;
};

// An opened device. Every call may throw platform::RuntimeError; the callers skip failing steps.
class GameDevice {
public:
    virtual ~GameDevice() = default;
    virtual DeviceCapabilities GetCapabilities() = 0;
    // The event id signalled on every change of the device's state while it is acquired; 0 for none.
    virtual void SetEventNotification(std::int32_t eventId) = 0;
    // Dead zone of one axis (0-7) in hundredths of a percent of its travel from the centre.
    virtual void SetDeadZone(int axis, std::int32_t value) = 0;
    // Range of every axis.
    virtual void SetRange(std::int32_t minimum, std::int32_t maximum) = 0;
    // Throws when the device is no longer attached.
    virtual void Acquire() = 0;
    virtual void Unacquire() = 0;
    // The immediate state. Throws when the device is not acquired or no longer attached.
    virtual JoystickState GetDeviceState() = 0;
};

class GameDevices {
public:
    virtual ~GameDevices() = default;
    // The attached game controllers, in a stable order (by the port they are plugged into).
    virtual std::vector<DeviceInstance> EnumerateAttached() = 0;
    // Opens the attached controller with this instance identifier; throws when none is attached.
    virtual std::unique_ptr<GameDevice> CreateDevice(const std::string& instanceGuid) = 0;
};

// The layer in force: the one installed, or one with no controller attached when none is.
GameDevices& InstalledGameDevices();
// main() installs the SDL layer, tests a fake; nullptr goes back to no controllers.
void InstallGameDevices(GameDevices* devices);

// Device events: a new id per created event (never 0, never used twice while the program runs), and
// the one sink that receives the id of every device whose state changed (the console's callback).
std::int32_t CreateDeviceEvent();
void SetDeviceEventSink(std::function<void(std::int32_t eventId)> sink);
void DeliverDeviceEvent(std::int32_t eventId);

// Identifiers written the way controller profiles are named: product ID then vendor ID in hex.
std::string ProductGuidFor(std::uint16_t vendorId, std::uint16_t productId);
// A stable instance identifier for the controller model plugged into one port (the key names it).
std::string InstanceGuidFor(const std::string& portKey);

// The instance keys of the attached controllers, kept by a layer from one enumeration to the next.
// Controllers whose port keys are equal (two inputs of one port, pads without a port of their own)
// are told apart by a number: the first keeps the port key, the others get "#1", "#2" and so on. A
// controller keeps its key for as long as it stays connected, whatever leaves or arrives around it,
// so no key ever passes from one connected controller to another; a controller that arrives takes
// the lowest number that no connected one holds, that is the key a controller just like it left.
class InstanceKeys {
public:
    struct Connected {
        std::int64_t Connection;  // the layer's id of one controller while it stays plugged in
        std::string PortKey;
    };
    // The key of each attached controller, in the list's order; controllers no longer in the list
    // give up their keys.
    std::vector<std::string> Assign(const std::vector<Connected>& attached);

private:
    struct Kept {
        std::string PortKey, Key;
    };
    std::map<std::int64_t, Kept> m_kept;
};

// What the real and the fake device share: acquisition, the event id, range and dead zones, and the
// rescaling of raw readings into the joystick layout.
class BasicGameDevice : public GameDevice {
public:
    // A raw reading: axes as signed 16-bit values (-32768 to 32767), hats already in hundredths of a
    // degree (-1 centred), buttons 0 or 1.
    struct RawState {
        int AxisCount = 0, ButtonCount = 0, HatCount = 0;
        std::array<std::int16_t, 8> Axes{};
        std::array<std::int32_t, 4> Hats{-1, -1, -1, -1};
        std::array<std::uint8_t, 32> Buttons{};
    };

    DeviceCapabilities GetCapabilities() override;
    void SetEventNotification(std::int32_t eventId) override { m_eventId = eventId; }
    void SetDeadZone(int axis, std::int32_t value) override;
    void SetRange(std::int32_t minimum, std::int32_t maximum) override;
    void Acquire() override;
    void Unacquire() override { m_acquired = false; }
    JoystickState GetDeviceState() override;

    // The event to signal for a change, or 0 while nothing is to be signalled.
    std::int32_t NotificationEvent() const { return m_acquired ? m_eventId : 0; }
    // One raw axis value in the current range and dead zone.
    std::int32_t ScaleAxis(int axis, std::int16_t raw) const;

protected:
    virtual bool Attached() = 0;
    // Counts of the device's inputs (beyond 8 axes, 32 buttons and 4 hats they are not read).
    virtual DeviceCapabilities RawCapabilities() = 0;
    virtual RawState ReadRaw() = 0;

private:
    std::int32_t m_eventId = 0;
    bool m_acquired = false;
    std::int32_t m_minimum = 0, m_maximum = 65535;
    std::array<std::int32_t, 8> m_deadZone{};
};

}  // namespace judges
