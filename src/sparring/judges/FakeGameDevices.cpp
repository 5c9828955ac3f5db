#include "FakeGameDevices.h"

#include <algorithm>

#include "platform/RuntimeError.h"

namespace judges {

class FakeGameDevices::Device final : public BasicGameDevice {
public:
    Device(FakeGameDevices& owner, int pad) : m_owner(owner), m_pad(pad) { m_owner.m_open.push_back(this); }
    ~Device() override { std::erase(m_owner.m_open, this); }
    int Pad() const { return m_pad; }

protected:
    bool Attached() override { return m_owner.m_pads[static_cast<std::size_t>(m_pad)].attached; }
    DeviceCapabilities RawCapabilities() override {
        const RawState& raw = m_owner.m_pads[static_cast<std::size_t>(m_pad)].raw;
        return {raw.AxisCount, raw.ButtonCount, raw.HatCount};
    }
    RawState ReadRaw() override { return m_owner.m_pads[static_cast<std::size_t>(m_pad)].raw; }

private:
    FakeGameDevices& m_owner;
    int m_pad;
};

FakeGameDevices::FakeGameDevices() : m_previous(&InstalledGameDevices()) { InstallGameDevices(this); }

// The devices it creates must be released before it goes (a test's console before its fake).
FakeGameDevices::~FakeGameDevices() { InstallGameDevices(m_previous); }

int FakeGameDevices::Attach(const std::string& name, std::uint16_t vendorId, std::uint16_t productId,
                            const std::string& port, int buttons, int axes, int hats) {
    Pad pad;
    pad.instance = {InstanceGuidFor(port), ProductGuidFor(vendorId, productId), name};
    pad.port = port;
    pad.raw.AxisCount = axes;
    pad.raw.ButtonCount = buttons;
    pad.raw.HatCount = hats;
    m_pads.push_back(pad);
    return static_cast<int>(m_pads.size()) - 1;
}

FakeGameDevices::Pad& FakeGameDevices::At(int pad) {
    if (pad < 0 || pad >= static_cast<int>(m_pads.size())) throw platform::RuntimeError(platform::errSubscriptOutOfRange);
    return m_pads[static_cast<std::size_t>(pad)];
}

void FakeGameDevices::Detach(int pad) { At(pad).attached = false; }

void FakeGameDevices::Reattach(int pad) {
    Pad& p = At(pad);
    p.attached = true;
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
        if (p.changed && p.attached && d->NotificationEvent() != 0) events.push_back(d->NotificationEvent());
    }
    for (auto& p : m_pads) p.changed = false;
    for (std::int32_t id : events) DeliverDeviceEvent(id);
}

const DeviceInstance& FakeGameDevices::Instance(int pad) const { return m_pads.at(static_cast<std::size_t>(pad)).instance; }

int FakeGameDevices::OpenDevices() const { return static_cast<int>(m_open.size()); }

std::vector<DeviceInstance> FakeGameDevices::EnumerateAttached() {
    ++m_enumerations;
    std::vector<const Pad*> attached;
    for (const Pad& p : m_pads)
        if (p.attached) attached.push_back(&p);
    // The same order as the real layer: by port.
    std::stable_sort(attached.begin(), attached.end(), [](const Pad* a, const Pad* b) { return a->port < b->port; });
    std::vector<DeviceInstance> list;
    for (const Pad* p : attached) list.push_back(p->instance);
    return list;
}

std::unique_ptr<GameDevice> FakeGameDevices::CreateDevice(const std::string& instanceGuid) {
    for (std::size_t i = 0; i < m_pads.size(); ++i)
        if (m_pads[i].attached && m_pads[i].instance.InstanceGuid == instanceGuid)
            return std::make_unique<Device>(*this, static_cast<int>(i));
    throw platform::RuntimeError(platform::errInvalidCall, "No game controller is attached with this identifier.");
}

}  // namespace judges
