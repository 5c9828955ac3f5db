/*
 * Keeps the process-wide device layer, falling back to one with nothing attached, and routes
 * device event ids to the single sink. It also builds the product and instance identifier strings
 * and assigns each connected controller its instance key across enumerations. BasicGameDevice
 * holds the checks and settings shared by every device: the event id, acquisition, range and dead
 * zones. It turns a subclass's raw reading into the joystick layout.
 */
#include "GameDevices.h"

#include <QString>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <set>

#include "platform/RuntimeError.h"

namespace judges {

namespace {

// With nothing attached no instance identifier can match, so opening any device throws.
class NoGameDevices final : public GameDevices {
public:
    std::vector<DeviceInstance> EnumerateAttached() override { return {}; }
    std::unique_ptr<GameDevice> CreateDevice(const std::string&) override {
        throw platform::RuntimeError(platform::errInvalidCall, "No game controller is attached.");
    }
};

// Shared by every caller: the installed layer, the last event id handed out, and the one sink.
GameDevices* g_installed = nullptr;
std::int32_t g_lastEvent = 0;
std::function<void(std::int32_t)> g_sink;

}  // namespace

GameDevices& InstalledGameDevices() {
    // The fallback lives for the whole run, so the reference returned stays valid when no layer is
    // installed.
    static NoGameDevices none;
    return g_installed ? *g_installed : none;
}

void InstallGameDevices(GameDevices* devices) { g_installed = devices; }

// Starts from 0 and is incremented first, so the first id is 1.
std::int32_t CreateDeviceEvent() { return ++g_lastEvent; }

void SetDeviceEventSink(std::function<void(std::int32_t)> sink) { g_sink = std::move(sink); }

void DeliverDeviceEvent(std::int32_t eventId) {
    // Id 0 means no event and is dropped; with no sink set, nothing happens.
    if (eventId != 0 && g_sink) g_sink(eventId);
}

std::string ProductGuidFor(std::uint16_t vendorId, std::uint16_t productId) {
    // Product ID first, then vendor ID, each as four upper-case hex digits: vendor 0x1234 with
    // product 0xABCD gives "{ABCD1234-0000-0000-0000-504944564944}".
    return QString::asprintf("{%04X%04X-0000-0000-0000-504944564944}", productId, vendorId).toStdString();
}

std::string InstanceGuidFor(const std::string& portKey) {
    // A name-based identifier: the same key gives the same text on every run and every machine.
    static const QUuid kNamespace("{6f1c2a9e-3b57-4d0e-9a64-52d8c1e7b340}");
    return QUuid::createUuidV5(kNamespace, QString::fromStdString(portKey)).toString().toUpper().toStdString();
}

// Example: B held "p" and A arrives on the same port, listed first; B keeps "p", A tries "p" then
// "p#1", and the result is {"p#1", "p"}.
std::vector<std::string> InstanceKeys::Assign(const std::vector<Connected>& attached) {
    std::map<std::int64_t, Kept> kept;
    std::set<std::string> taken;
    // The controllers still connected keep their keys first ...
    for (const Connected& c : attached) {
        const auto it = m_kept.find(c.Connection);
        // A kept key is dropped if its port changed or an earlier entry with the same connection
        // already claimed it.
        if (it == m_kept.end() || it->second.PortKey != c.PortKey || taken.count(it->second.Key)) continue;
        kept.emplace(c.Connection, it->second);
        taken.insert(it->second.Key);
    }
    // ... then the new ones take the lowest free number, in the order listed.
    std::vector<std::string> keys;
    for (const Connected& c : attached) {
        auto it = kept.find(c.Connection);
        if (it == kept.end()) {
            std::string key = c.PortKey;
            for (int n = 1; taken.count(key); ++n) key = c.PortKey + "#" + std::to_string(n);
            taken.insert(key);
            it = kept.emplace(c.Connection, Kept{c.PortKey, key}).first;
        }
        keys.push_back(it->second.Key);
    }
    // Connections missing from the list are not copied over, so their keys become free.
    m_kept = std::move(kept);
    return keys;
}

// ---- BasicGameDevice --------------------------------------------------------------------------------

DeviceCapabilities BasicGameDevice::GetCapabilities() {
    if (!Attached()) throw platform::RuntimeError(platform::errInvalidCall, "The game controller is not attached.");
    return RawCapabilities();
}

void BasicGameDevice::SetDeadZone(int axis, std::int32_t value) {
    // Only axes 0-7 and values 0-10000 are accepted.
    if (axis < 0 || axis >= 8 || value < 0 || value > 10000) throw platform::RuntimeError(platform::errInvalidCall);
    m_deadZone[static_cast<std::size_t>(axis)] = value;
}

void BasicGameDevice::SetRange(std::int32_t minimum, std::int32_t maximum) {
    // An empty or reversed range is refused, so the span is always positive.
    if (minimum >= maximum) throw platform::RuntimeError(platform::errInvalidCall);
    m_minimum = minimum;
    m_maximum = maximum;
}

void BasicGameDevice::Acquire() {
    if (!Attached()) throw platform::RuntimeError(platform::errInvalidCall, "The game controller is not attached.");
    m_acquired = true;
}

std::int32_t BasicGameDevice::ScaleAxis(int axis, std::int16_t raw) const {
    // Deflection from the centre, -1 to 1. Inside the dead zone the axis reads its centre; beyond it
    // the rest of the travel is spread over the whole half range, so the ends still reach the limits.
    const double r = raw < 0 ? raw / 32768.0 : raw / 32767.0;
    const double zone = m_deadZone[static_cast<std::size_t>(axis)] / 10000.0;
    double d = 0;
    // The zone < 1 test avoids dividing by zero: a full dead zone keeps the axis at its centre.
    if (std::fabs(r) > zone && zone < 1.0) d = std::copysign((std::fabs(r) - zone) / (1.0 - zone), r);
    const double span = static_cast<double>(m_maximum) - m_minimum;
    // With dead zone 9900 and range 0-10000: raw 32767 gives 10000, raw 16384 gives 5000 (inside
    // the zone), and raw -32768 gives 0.
    return static_cast<std::int32_t>(std::lround(m_minimum + (d + 1.0) / 2.0 * span));
}

JoystickState BasicGameDevice::GetDeviceState() {
    // Acquisition is checked before attachment.
    if (!m_acquired) throw platform::RuntimeError(platform::errInvalidCall, "The game controller is not acquired.");
    if (!Attached()) throw platform::RuntimeError(platform::errInvalidCall, "The game controller is not attached.");
    const RawState raw = ReadRaw();
    JoystickState s;
    // Hats past the device's count read centred; axes past its count stay 0.
    s.POV.fill(-1);
    for (int i = 0; i < std::min(raw.AxisCount, 8); ++i)
        s.Axes[static_cast<std::size_t>(i)] = ScaleAxis(i, raw.Axes[static_cast<std::size_t>(i)]);
    for (int i = 0; i < std::min(raw.HatCount, 4); ++i) s.POV[static_cast<std::size_t>(i)] = raw.Hats[static_cast<std::size_t>(i)];
    for (int i = 0; i < std::min(raw.ButtonCount, 32); ++i)
        s.Buttons[static_cast<std::size_t>(i)] = raw.Buttons[static_cast<std::size_t>(i)] ? 128 : 0;
    return s;
}

}  // namespace judges
