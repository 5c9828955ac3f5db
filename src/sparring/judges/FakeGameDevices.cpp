/*
 * Stands in for the game-device layer: the constructor installs it in place of the current layer
 * and the destructor puts that one back. Pads are attached with a name, vendor, product and port,
 * then driven by setting buttons, axes and hats. Each Device created for a listed pad reads that
 * pad's raw state and stays in the open list while it lives. Pump turns pad changes into
 * notification events for open, connected devices. Every attach or reattach takes a new connection
 * number, which is how an old device tells that its pad was pulled.
 */
#include "FakeGameDevices.h"

#include <algorithm>

#include "platform/RuntimeError.h"

namespace judges {

class FakeGameDevices::Device final : public BasicGameDevice {
public:
    // The pad's connection number is copied here, once, and Connected compares the pad's current
    // number against it.
    Device(FakeGameDevices& owner, int pad)
        : m_owner(owner), m_pad(pad), m_connection(owner.m_pads[static_cast<std::size_t>(pad)].connection) {
        m_owner.m_open.push_back(this);
    }
    // Leaving the open list here keeps Pump from reaching a destroyed device.
    ~Device() override { std::erase(m_owner.m_open, this); }
    int Pad() const { return m_pad; }
    // False once the pad was pulled, also after it was plugged back in.
    bool Connected() const {
        const FakeGameDevices::Pad& p = m_owner.m_pads[static_cast<std::size_t>(m_pad)];
        // Example: a device opened at connection 3 whose pad is detached and reattached sees
        // connection 4, and 4 differs from 3, so it stays disconnected.
        return p.attached && p.connection == m_connection;
    }

protected:
    bool Attached() override { return Connected(); }
    DeviceCapabilities RawCapabilities() override {
        const RawState& raw = m_owner.m_pads[static_cast<std::size_t>(m_pad)].raw;
        return {raw.AxisCount, raw.ButtonCount, raw.HatCount};
    }
    RawState ReadRaw() override { return m_owner.m_pads[static_cast<std::size_t>(m_pad)].raw; }

private:
    FakeGameDevices& m_owner;
    int m_pad;
    std::int64_t m_connection;
};

FakeGameDevices::FakeGameDevices() : m_previous(&InstalledGameDevices()) { InstallGameDevices(this); }

// The devices it creates must be released before it goes (a test's console before its fake).
FakeGameDevices::~FakeGameDevices() { InstallGameDevices(m_previous); }

int FakeGameDevices::Attach(const std::string& name, std::uint16_t vendorId, std::uint16_t productId,
                            const std::string& port, int buttons, int axes, int hats) {
    Pad pad;
    pad.instance = {InstanceGuidFor(port), ProductGuidFor(vendorId, productId), name};
    pad.port = port;
    pad.connection = ++m_connections;
    pad.raw.AxisCount = axes;
    pad.raw.ButtonCount = buttons;
    pad.raw.HatCount = hats;
    m_pads.push_back(pad);
    // Pads are never removed, so the returned index stays valid for the fake's whole life.
    return static_cast<int>(m_pads.size()) - 1;
}

FakeGameDevices::Pad& FakeGameDevices::At(int pad) {
    // Only indexes returned by Attach pass; any other index throws subscript out of range.
    if (pad < 0 || pad >= static_cast<int>(m_pads.size())) throw platform::RuntimeError(platform::errSubscriptOutOfRange);
    return m_pads[static_cast<std::size_t>(pad)];
}

void FakeGameDevices::Detach(int pad) { At(pad).attached = false; }

void FakeGameDevices::Reattach(int pad) {
    Pad& p = At(pad);
    p.attached = true;
    p.connection = ++m_connections;
    // A returning pad reads as idle (axes 0, buttons up, hats -1), not as it was when pulled.
    p.raw.Axes.fill(0);
    p.raw.Hats.fill(-1);
    p.raw.Buttons.fill(0);
}

void FakeGameDevices::SetButton(int pad, int button, bool down) {
    Pad& p = At(pad);
    p.raw.Buttons.at(static_cast<std::size_t>(button)) = down ? 1 : 0;
    p.changed = true;
}

void FakeGameDevices::SetAxis(int pad, int axis, std::int16_t raw) {
    Pad& p = At(pad);
    p.raw.Axes.at(static_cast<std::size_t>(axis)) = raw;
    p.changed = true;
}

void FakeGameDevices::SetHat(int pad, int hat, std::int32_t hundredths) {
    Pad& p = At(pad);
    p.raw.Hats.at(static_cast<std::size_t>(hat)) = hundredths;
    p.changed = true;
}

void FakeGameDevices::Pump() {
    // The events are taken first: a sink may yield, and a nested pump must not deliver them again.
    std::vector<std::int32_t> events;
    for (Device* d : m_open) {
        Pad& p = m_pads[static_cast<std::size_t>(d->Pad())];
        // A pad changed while detached, or whose device has no notification event, sends nothing,
        // yet its flag is still cleared below.
        if (p.changed && d->Connected() && d->NotificationEvent() != 0) events.push_back(d->NotificationEvent());
    }
    for (auto& p : m_pads) p.changed = false;
    for (std::int32_t id : events) DeliverDeviceEvent(id);
}

const DeviceInstance& FakeGameDevices::Instance(int pad) const { return m_pads.at(static_cast<std::size_t>(pad)).instance; }

int FakeGameDevices::OpenDevices() const { return static_cast<int>(m_open.size()); }

std::vector<int> FakeGameDevices::Listed() {
    std::vector<int> attached;
    for (std::size_t i = 0; i < m_pads.size(); ++i)
        if (m_pads[i].attached) attached.push_back(static_cast<int>(i));
    // The same order and the same identifiers as the real layer: by port, pads of one port numbered.
    const auto pad = [this](int i) -> Pad& { return m_pads[static_cast<std::size_t>(i)]; };
    // The stable sort keeps attach order among pads on one port.
    std::stable_sort(attached.begin(), attached.end(), [&](int a, int b) { return pad(a).port < pad(b).port; });
    std::vector<InstanceKeys::Connected> connected;
    for (int i : attached) connected.push_back({pad(i).connection, pad(i).port});
    // Assign returns one key per entry, in the order given; each key then becomes that pad's
    // instance identifier.
    const std::vector<std::string> keys = m_keys.Assign(connected);
    std::vector<std::pair<std::string, int>> byKey;
    for (std::size_t k = 0; k < attached.size(); ++k) {
        pad(attached[k]).instance.InstanceGuid = InstanceGuidFor(keys[k]);
        byKey.emplace_back(keys[k], attached[k]);
    }
    // Ordering by key gives the list the same order that EnumerateAttached reports.
    std::stable_sort(byKey.begin(), byKey.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> list;
    for (const auto& [key, i] : byKey) list.push_back(i);
    return list;
}

std::vector<DeviceInstance> FakeGameDevices::EnumerateAttached() {
    ++m_enumerations;
    std::vector<DeviceInstance> list;
    for (int i : Listed()) list.push_back(m_pads[static_cast<std::size_t>(i)].instance);
    return list;
}

std::unique_ptr<GameDevice> FakeGameDevices::CreateDevice(const std::string& instanceGuid) {
    // Only attached pads are searched, and Listed refreshes their identifiers first, so a detached
    // pad can never be opened.
    for (int i : Listed())
        if (m_pads[static_cast<std::size_t>(i)].instance.InstanceGuid == instanceGuid) return std::make_unique<Device>(*this, i);
    throw platform::RuntimeError(platform::errInvalidCall, "No game controller is attached with this identifier.");
}

}  // namespace judges
