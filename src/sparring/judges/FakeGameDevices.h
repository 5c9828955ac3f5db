#pragma once
// Scripted game controllers for tests: pads are attached, detached and pressed by the test, and a
// Pump() delivers one device event per opened pad whose state changed, as the real layer does on its
// timer. Installed as the layer in force while it lives.
#include <cstdint>
#include <string>
#include <vector>

#include "GameDevices.h"

namespace judges {

class FakeGameDevices final : public GameDevices {
public:
    FakeGameDevices();
    ~FakeGameDevices() override;
    FakeGameDevices(const FakeGameDevices&) = delete;
    FakeGameDevices& operator=(const FakeGameDevices&) = delete;

    // Hat positions in hundredths of a degree.
    static constexpr std::int32_t HatCentred = -1, HatUp = 0, HatRight = 9000, HatDown = 18000, HatLeft = 27000;

    // A new attached pad; the port names where it is plugged in (same port, same instance identifier;
    // pads that share a port are numbered as the real layer numbers them). Returns the pad's number,
    // used by the calls below.
    int Attach(const std::string& name, std::uint16_t vendorId, std::uint16_t productId, const std::string& port,
               int buttons = 12, int axes = 4, int hats = 1);
    void Detach(int pad);
    // Plugged back into the same port; its inputs at rest. A new connection: the devices opened on
    // the pad before it was pulled stay detached.
    void Reattach(int pad);

    void SetButton(int pad, int button, bool down);
    void SetAxis(int pad, int axis, std::int16_t raw);  // -32768 to 32767, 0 at rest
    void SetHat(int pad, int hat, std::int32_t hundredths);
    // Delivers one device event per opened, acquired pad with an event whose inputs changed since the
    // last pump.
    void Pump();

    const DeviceInstance& Instance(int pad) const;  // as last enumerated
    int OpenDevices() const;   // devices created and not yet released
    int Enumerations() const { return m_enumerations; }

    std::vector<DeviceInstance> EnumerateAttached() override;
    std::unique_ptr<GameDevice> CreateDevice(const std::string& instanceGuid) override;

private:
    class Device;
    struct Pad {
        DeviceInstance instance;
        std::string port;
        bool attached = true;
        std::int64_t connection = 0;  // a new one at every attachment
        bool changed = false;
        BasicGameDevice::RawState raw;
    };
    Pad& At(int pad);
    // The attached pads' numbers in enumeration order, their instance identifiers brought up to date.
    std::vector<int> Listed();
    std::vector<Pad> m_pads;
    std::vector<Device*> m_open;
    InstanceKeys m_keys;
    std::int64_t m_connections = 0;
    int m_enumerations = 0;
    GameDevices* m_previous = nullptr;
};

}  // namespace judges
