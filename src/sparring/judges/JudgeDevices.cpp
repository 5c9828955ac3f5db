#include "JudgeDevices.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/Guard.h"
#include "platform/RuntimeError.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"

namespace judges {

namespace {

GameDevice& Opened(JudgeDevice& judge) {
    if (!judge.objJudgeDevice) throw platform::RuntimeError(platform::errObjectNotSet);
    return *judge.objJudgeDevice;
}

// Axes of the joystick layout whose dead zone makes them on/off inputs: X, Y, Z and Rz.
constexpr int kDeadZoneAxes[4] = {0, 1, 2, 5};
constexpr std::int32_t kDeadZone = 9900;  // the centre until the stick is almost at the end of its travel
constexpr std::int32_t kRangeMaximum = 10000;

}  // namespace

JudgeDevices::JudgeDevices() = default;

// Devices go before the layer's event sink or anything else of the console.
JudgeDevices::~JudgeDevices() {
    for (JudgeDevice& j : m_judges) j.objJudgeDevice.reset();
}

JudgeDevice& JudgeDevices::Judge(int n) {
    if (n < 1 || n > 4) throw platform::RuntimeError(platform::errSubscriptOutOfRange);
    return m_judges[static_cast<std::size_t>(n - 1)];
}

std::string JudgeDevices::Description(int n, const DeviceInstance& entry) {
    return "Controller " + std::to_string(n) + ":   " + entry.ProductName + platform::CRLF + "P: " + entry.ProductGuid +
           platform::CRLF + "I: " + entry.InstanceGuid;
}

void JudgeDevices::ResetControllerPositions() {
    for (JudgeDevice& j : m_judges) j.ResetPositions();
}

void JudgeDevices::EnumerateDevices() {
    objDeviceList.clear();
    platform::SkipOnFailure([&] { objDeviceList = InstalledGameDevices().EnumerateAttached(); });
}

void JudgeDevices::ReleaseDevice(int n) {
    JudgeDevice& judge = Judge(n);
    platform::SkipOnFailure([&] { Opened(judge).Unacquire(); });
    judge.objJudgeDevice.reset();
}

bool JudgeDevices::HeldByAnotherJudge(int n, const std::string& instanceGuid) const {
    for (int m = 1; m <= 4; ++m) {
        const JudgeDevice& other = m_judges[static_cast<std::size_t>(m - 1)];
        if (m != n && other.objJudgeDevice && other.strInstanceGuid == instanceGuid) return true;
    }
    return false;
}

void JudgeDevices::cmdUSBDetect_Click() {
    ResetControllerPositions();
    for (QPlainTextEdit* box : txtUSB)
        if (box) box->clear();
    DetectUSBDevices();
}

void JudgeDevices::DetectUSBDevices() {
    ForgetDeviceNames();
    for (QLineEdit* box : txtJudgeNumber)
        if (box) box->clear();
    EnumerateDevices();
    if (objDeviceList.empty())
        // The old controllers are still released and every map emptied below.
        platform::SkipOnFailure([] { platform::services().dialogs->MsgBox("No devices found."); });
    ReleaseAllDevices();
    // A watchdog tick while the message box is open enumerates again: the set-up works on the list
    // this detection found.
    const std::vector<DeviceInstance> list = objDeviceList;
    for (std::size_t i = 0; i < list.size() && i < 4; ++i) {
        const int n = static_cast<int>(i) + 1;
        if (QPlainTextEdit* box = txtUSB[i]) box->setPlainText(QString::fromStdString(Description(n, list[i])));
        ConfigureJudgeDevice(n, list[i]);
        if (QLineEdit* box = txtJudgeNumber[i]) box->setText(QString::number(n));
    }
    for (JudgeDevice& j : m_judges) j.strJudgeDeviceMode = "Testing";
}

void JudgeDevices::ReleaseUSBDevices() {
    ForgetDeviceNames();
    EnumerateDevices();
    ReleaseAllDevices();
}

void JudgeDevices::ClearDeviceBoxes() {
    for (QPlainTextEdit* box : txtUSB)
        if (box) box->clear();
    for (QLineEdit* box : txtJudgeNumber)
        if (box) box->clear();
}

void JudgeDevices::ForgetDeviceNames() {
    for (JudgeDevice& j : m_judges) {
        j.strDeviceName = NoDeviceName;
        j.strProductGuid = NoProductGuid;
        j.strInstanceGuid = NoInstanceGuid;
    }
}

void JudgeDevices::ReleaseAllDevices() {
    for (int n = 1; n <= 4; ++n) ReleaseDevice(n);
    for (JudgeDevice& j : m_judges) j.Map.Clear();
}

bool JudgeDevices::ConfigureJudgeDevice(int n, const DeviceInstance& entry) {
    JudgeDevice& judge = Judge(n);
    judge.strDeviceName = entry.ProductName;
    judge.strInstanceGuid = entry.InstanceGuid;
    judge.strProductGuid = entry.ProductGuid;
    platform::SkipOnFailure([&] { judge.objJudgeDevice = InstalledGameDevices().CreateDevice(entry.InstanceGuid); });
    platform::SkipOnFailure([&] { judge.DeviceCaps = Opened(judge).GetCapabilities(); });
    // A new event for every set-up: events of a device released before can never reach this judge.
    judge.lngDeviceEvent = CreateDeviceEvent();
    platform::SkipOnFailure([&] { Opened(judge).SetEventNotification(judge.lngDeviceEvent); });
    for (int axis : kDeadZoneAxes) platform::SkipOnFailure([&] { Opened(judge).SetDeadZone(axis, kDeadZone); });
    platform::SkipOnFailure([&] { Opened(judge).SetRange(0, kRangeMaximum); });
    const bool acquired = platform::SkipOnFailure([&] { Opened(judge).Acquire(); });
    platform::SkipOnFailure([&] { judge.RestState = Opened(judge).GetDeviceState(); });
    platform::SkipOnFailure([&] { judge.Map.LoadControllerProfile(n, entry.ProductGuid); });
    return acquired;
}

void JudgeDevices::DXCallback(std::int32_t lngEventId) {
    const double dblMilliseconds = static_cast<double>(platform::services().ticks->Ticks());
    if (lngEventId == 0) return;
    for (int n = 1; n <= 4; ++n) {
        JudgeDevice& judge = Judge(n);
        if (judge.lngDeviceEvent != lngEventId) continue;
        // A failed read leaves the last state in place, and the scan runs on it.
        platform::SkipOnFailure([&] { judge.JoyState = Opened(judge).GetDeviceState(); });
        judge.ScanInputs(n, [&](const std::string& code) {
            if (HandleDeviceButton) HandleDeviceButton(n, code, dblMilliseconds);
        });
        return;
    }
}

}  // namespace judges
