#include "SdlGameDevices.h"

#include <QFile>
#include <QStringList>
#include <QMetaObject>
#include <QTimer>
#include <SDL.h>
#include <algorithm>

#include "platform/RuntimeError.h"

namespace judges {

namespace {

// SDL's hat bits as hundredths of a degree clockwise from up; centred (and any impossible mix) -1.
std::int32_t HatHundredths(Uint8 bits) {
    switch (bits) {
    case SDL_HAT_UP: return 0;
    case SDL_HAT_RIGHTUP: return 4500;
    case SDL_HAT_RIGHT: return 9000;
    case SDL_HAT_RIGHTDOWN: return 13500;
    case SDL_HAT_DOWN: return 18000;
    case SDL_HAT_LEFTDOWN: return 22500;
    case SDL_HAT_LEFT: return 27000;
    case SDL_HAT_LEFTUP: return 31500;
    default: return -1;
    }
}

std::string FirstLine(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readLine().trimmed().toStdString();
}

// The physical port of a Linux input or hidraw device node ("usb-0000:00:14.0-2/input0"): it stays
// the same when the controller is plugged back into the same socket, while the node's number does not.
std::string PhysicalPort(const char* devicePath) {
    if (!devicePath) return {};
    const QString path = QString::fromUtf8(devicePath);
    const QString node = path.section('/', -1);
    if (node.startsWith("event") || node.startsWith("js"))
        return FirstLine("/sys/class/input/" + node + "/device/phys");
    if (node.startsWith("hidraw")) {
        QFile f("/sys/class/hidraw/" + node + "/device/uevent");
        if (!f.open(QIODevice::ReadOnly)) return {};
        while (!f.atEnd()) {
            const QByteArray line = f.readLine().trimmed();
            if (line.startsWith("HID_PHYS=")) return line.mid(9).toStdString();
        }
    }
    return {};
}

// The axis slots of an opened joystick: by its input codes when it is a Linux input device.
std::vector<int> AxisSlots(SDL_Joystick* joystick) {
    const int count = std::max(SDL_JoystickNumAxes(joystick), 0);
    const char* path = SDL_JoystickPath(joystick);
    const QString node = path ? QString::fromUtf8(path).section('/', -1) : QString();
    const std::string mask = node.startsWith("event") ? FirstLine("/sys/class/input/" + node + "/device/capabilities/abs")
                                                      : std::string();
    return EvdevAxisSlots(mask, count);
}

}  // namespace

std::vector<int> EvdevAxisSlots(const std::string& absCapabilities, int axisCount) {
    std::vector<int> identity;
    for (int i = 0; i < axisCount; ++i) identity.push_back(i < 8 ? i : -1);

    // The mask: words of the platform's long, most significant first.
    constexpr int kWordBits = static_cast<int>(sizeof(long) * 8);
    constexpr int kAbsMax = 0x3f, kHatFirst = 0x10, kHatLast = 0x17;
    const QStringList words = QString::fromStdString(absCapabilities).split(' ', Qt::SkipEmptyParts);
    if (words.isEmpty()) return identity;
    std::vector<bool> present(kAbsMax, false);
    for (int w = 0; w < words.size(); ++w) {
        bool ok = false;
        const qulonglong bits = words[words.size() - 1 - w].toULongLong(&ok, 16);
        if (!ok) return identity;
        for (int b = 0; b < kWordBits && b < 64; ++b) {
            const int code = w * kWordBits + b;
            if (code < kAbsMax && ((bits >> b) & 1u)) present[static_cast<std::size_t>(code)] = true;
        }
    }
    // The device's axes in SDL's order: the codes without the hats, or (hats read as axes) with them.
    for (const bool withHats : {false, true}) {
        std::vector<int> codes;
        for (int code = 0; code < kAbsMax; ++code)
            if (present[static_cast<std::size_t>(code)] && (withHats || code < kHatFirst || code > kHatLast))
                codes.push_back(code);
        if (static_cast<int>(codes.size()) != axisCount) continue;
        // X to Rz keep their place; any other axis (throttle, rudder, wheel ...) is the next slider.
        std::vector<int> placed;
        int slider = 6;
        for (int code : codes) placed.push_back(code <= 5 ? code : (slider <= 7 ? slider++ : -1));
        return placed;
    }
    return identity;
}

class SdlGameDevices::Device final : public BasicGameDevice {
public:
    Device(SdlGameDevices& owner, SDL_Joystick* joystick)
        : m_owner(&owner), m_joystick(joystick), m_axisSlots(AxisSlots(joystick)) {
        m_owner->Opened(this);
    }
    ~Device() override {
        if (m_owner) m_owner->Closed(this);
        SDL_JoystickClose(m_joystick);
    }
    void Orphan() { m_owner = nullptr; }
    SDL_JoystickID Id() const { return SDL_JoystickInstanceID(m_joystick); }

protected:
    bool Attached() override {
        // The immediate state: SDL brings every joystick up to date and notices a removal.
        SDL_JoystickUpdate();
        return SDL_JoystickGetAttached(m_joystick) == SDL_TRUE;
    }
    DeviceCapabilities RawCapabilities() override {
        return {SDL_JoystickNumAxes(m_joystick), SDL_JoystickNumButtons(m_joystick), SDL_JoystickNumHats(m_joystick)};
    }
    RawState ReadRaw() override {
        RawState raw;
        raw.ButtonCount = std::clamp(SDL_JoystickNumButtons(m_joystick), 0, 32);
        raw.HatCount = std::clamp(SDL_JoystickNumHats(m_joystick), 0, 4);
        // Each axis in its slot of the layout; a slot between two that the device has reads its centre.
        for (std::size_t i = 0; i < m_axisSlots.size(); ++i) {
            const int slot = m_axisSlots[i];
            if (slot < 0) continue;
            raw.Axes[static_cast<std::size_t>(slot)] = SDL_JoystickGetAxis(m_joystick, static_cast<int>(i));
            raw.AxisCount = std::max(raw.AxisCount, slot + 1);
        }
        for (int i = 0; i < raw.ButtonCount; ++i)
            raw.Buttons[static_cast<std::size_t>(i)] = SDL_JoystickGetButton(m_joystick, i) ? 1 : 0;
        for (int i = 0; i < raw.HatCount; ++i)
            raw.Hats[static_cast<std::size_t>(i)] = HatHundredths(SDL_JoystickGetHat(m_joystick, i));
        return raw;
    }

private:
    SdlGameDevices* m_owner;  // null once the layer is gone before the device
    SDL_Joystick* m_joystick;
    std::vector<int> m_axisSlots;  // the layout slot of each SDL axis
};

SdlGameDevices::SdlGameDevices() = default;

SdlGameDevices::~SdlGameDevices() {
    m_pump.reset();
    // A device still held (a window not yet deleted at the end of the run) closes its own joystick
    // later, so SDL stays up for it.
    for (Device* d : m_open) d->Orphan();
    if (m_initialised && m_open.empty()) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

bool SdlGameDevices::Available() {
    if (m_initialised) return true;
    if (m_failed) return false;
    // Controllers are read whether or not a window of ours has the focus; and SDL must leave Ctrl+C
    // and the end-of-session signal to the program instead of turning them into its own quit event.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_initialised = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    m_failed = !m_initialised;
    return m_initialised;
}

std::vector<SdlGameDevices::Attached> SdlGameDevices::Scan() {
    std::vector<Attached> list;
    if (!Available()) return list;
    SDL_JoystickUpdate();  // notices controllers plugged in or pulled since the last look
    const int count = SDL_NumJoysticks();
    std::vector<InstanceKeys::Connected> connected;
    for (int i = 0; i < count; ++i) {
        const Uint16 vendor = SDL_JoystickGetDeviceVendor(i);
        const Uint16 product = SDL_JoystickGetDeviceProduct(i);
        const char* name = SDL_JoystickNameForIndex(i);
        const char* path = SDL_JoystickPathForIndex(i);
        const std::string phys = PhysicalPort(path);
        // The port first, so the list is in port order; the model after it, so another model plugged
        // into the same port is another controller.
        std::string key;
        if (!phys.empty()) key = "phys:" + phys;
        else if (path) key = std::string("path:") + path;
        else key = std::string("name:") + (name ? name : "");
        key += '|';
        key += ProductGuidFor(vendor, product);
        list.push_back({i, {{}, ProductGuidFor(vendor, product), name ? name : ""}, key});
        connected.push_back({SDL_JoystickGetDeviceInstanceID(i), key});
    }
    // Two devices that still look the same (two inputs of one port, two virtual pads of one name) are
    // told apart by SDL's instance of each, which lasts while the device stays connected: SDL's order
    // shifts whenever one of them leaves.
    const std::vector<std::string> keys = m_keys.Assign(connected);
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i].portKey = keys[i];
        list[i].instance.InstanceGuid = InstanceGuidFor(keys[i]);
    }
    std::stable_sort(list.begin(), list.end(), [](const Attached& a, const Attached& b) { return a.portKey < b.portKey; });
    return list;
}

std::vector<DeviceInstance> SdlGameDevices::EnumerateAttached() {
    std::vector<DeviceInstance> out;
    for (const Attached& a : Scan()) out.push_back(a.instance);
    return out;
}

std::unique_ptr<GameDevice> SdlGameDevices::CreateDevice(const std::string& instanceGuid) {
    for (const Attached& a : Scan()) {
        if (a.instance.InstanceGuid != instanceGuid) continue;
        SDL_Joystick* joystick = SDL_JoystickOpen(a.index);
        if (!joystick) throw platform::RuntimeError(platform::errInvalidCall, SDL_GetError());
        return std::make_unique<Device>(*this, joystick);
    }
    throw platform::RuntimeError(platform::errInvalidCall, "No game controller is attached with this identifier.");
}

void SdlGameDevices::Opened(Device* d) {
    m_open.push_back(d);
    if (!m_pump) {
        m_pump = std::make_unique<QTimer>();
        QObject::connect(m_pump.get(), &QTimer::timeout, m_pump.get(), [this] { PumpEvents(); });
    }
    if (!m_pump->isActive()) m_pump->start(10);
}

void SdlGameDevices::Closed(Device* d) {
    std::erase(m_open, d);
    if (m_open.empty() && m_pump) m_pump->stop();
}

void SdlGameDevices::PumpEvents() {
    if (!m_initialised) return;
    SDL_PumpEvents();
    std::vector<SDL_JoystickID> changed;
    SDL_Event events[64];
    int n;
    while ((n = SDL_PeepEvents(events, 64, SDL_GETEVENT, SDL_JOYAXISMOTION, SDL_JOYBUTTONUP)) > 0) {
        for (int i = 0; i < n; ++i) {
            const SDL_Event& e = events[i];
            SDL_JoystickID which = -1;
            switch (e.type) {
            case SDL_JOYAXISMOTION: which = e.jaxis.which; break;
            case SDL_JOYBALLMOTION: which = e.jball.which; break;
            case SDL_JOYHATMOTION: which = e.jhat.which; break;
            case SDL_JOYBUTTONDOWN:
            case SDL_JOYBUTTONUP: which = e.jbutton.which; break;
            default: break;
            }
            if (which >= 0 && std::find(changed.begin(), changed.end(), which) == changed.end()) changed.push_back(which);
        }
    }
    // Nothing else of SDL's queue is used: the rest is dropped so it never fills up.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (Device* d : m_open) {
        const std::int32_t eventId = d->NotificationEvent();
        if (eventId == 0 || std::find(changed.begin(), changed.end(), d->Id()) == changed.end()) continue;
        // Posted, not called: the handling of one press may yield to the event queue, and this timer
        // does not fire again until its own pass has returned.
        QMetaObject::invokeMethod(m_pump.get(), [eventId] { DeliverDeviceEvent(eventId); }, Qt::QueuedConnection);
    }
}

}  // namespace judges
