#pragma once
// The four judges' game controllers: detection and release, the set-up of one judge's device, and
// the device-event callback that turns a controller's state change into input codes.
//
// Every step of a detection, a release or a set-up is tried on its own: a step that fails is passed
// over without a message and the next one runs, so the outcome shows only in the description boxes,
// the judge numbers and, at Start Match, the status lamps.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "JudgeDevice.h"

class QLineEdit;
class QPlainTextEdit;

namespace judges {

class JudgeDevices {
public:
    JudgeDevices();
    ~JudgeDevices();
    JudgeDevices(const JudgeDevices&) = delete;
    JudgeDevices& operator=(const JudgeDevices&) = delete;

    // The controls of the "USB Game Devices" tab that detection writes (any may be null in tests).
    std::array<QPlainTextEdit*, 4> txtUSB{};         // txtC1USB to txtC4USB
    std::array<QLineEdit*, 4> txtJudgeNumber{};

    // Where each new activation goes: judge 1-4, input code, time of the notification (ms).
    std::function<void(int judge, const std::string& code, double milliseconds)> HandleDeviceButton;

    JudgeDevice& Judge(int n);  // n 1 to 4
    // The attached game controllers of the last detection, release or reconnection (from entry 0).
    std::vector<DeviceInstance> objDeviceList;

    // Every button, axis and hat of every judge armed again (rest states are not read again).
    void ResetControllerPositions();
    // "Detect Devices": every input armed, the description boxes emptied, then the detection.
    void cmdUSBDetect_Click();
    // Gives the first four attached controllers to judges 1 to 4, sets each one up and describes it;
    // "No devices found." when none is attached. Every judge's mode becomes "Testing".
    void DetectUSBDevices();
    // Releases every judge's controller and empties every map; names back to their placeholders.
    void ReleaseUSBDevices();
    // Empties the description and judge-number boxes: no judge shows a controller.
    void ClearDeviceBoxes();
    // Sets judge n's controller up from one enumeration entry. True when the device was opened and
    // acquired (the set-up goes on past every failing step either way).
    bool ConfigureJudgeDevice(int n, const DeviceInstance& entry);
    // Enumerates the attached controllers into objDeviceList; its failure leaves an empty list.
    void EnumerateDevices();
    // Unacquires and releases judge n's device (when it has one); nothing else changes.
    void ReleaseDevice(int n);
    // True when a judge other than n holds an opened device of the controller with this instance
    // identifier: a controller serves one judge at a time.
    bool HeldByAnotherJudge(int n, const std::string& instanceGuid) const;
    // The device-event callback: the judge whose event this is reads its controller once and hands
    // every new activation on with the time of the notification.
    void DXCallback(std::int32_t lngEventId);
    // The description of an enumeration entry in judge n's box.
    static std::string Description(int n, const DeviceInstance& entry);

private:
    // Every judge's device name and GUIDs back to their placeholders.
    void ForgetDeviceNames();
    // Every judge's device released and every map emptied.
    void ReleaseAllDevices();

    std::array<JudgeDevice, 4> m_judges;
};

}  // namespace judges
