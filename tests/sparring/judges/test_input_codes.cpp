// Device events and input codes: each new activation of a button, axis or hat becomes one code.
#include "ControllerFixture.h"

namespace {

class InputCodes : public ControllerTest {
protected:
    std::vector<std::string> codes;
    std::vector<double> times;
    int pad1 = -1, pad2 = -1;

    void SetUp() override {
        ControllerTest::SetUp();
        pad1 = Pad(1);
        pad2 = Pad(2);
        devices.DetectUSBDevices();
        devices.HandleDeviceButton = [this](int, const std::string& code, double ms) {
            codes.push_back(code);
            times.push_back(ms);
        };
    }
    std::vector<std::string> Take() { return std::exchange(codes, {}); }
};

TEST_F(InputCodes, AHeldButtonGivesOneCodeUntilReleasedOrReArmed) {
    services.ticks.Set(48000);
    Press(pad1, 7);
    EXPECT_EQ(Take(), std::vector<std::string>{"C1B7"});
    EXPECT_EQ(times, std::vector<double>{48000});
    Press(pad1, 2);  // 7 still held: only the new button
    EXPECT_EQ(Take(), std::vector<std::string>{"C1B2"});
    Release(pad1, 2);
    EXPECT_EQ(Take(), std::vector<std::string>{});
    // Re-armed while held: the next notification reports it again.
    devices.ResetControllerPositions();
    pads.SetButton(pad1, 3, true);
    pads.SetButton(pad1, 0, true);
    pads.Pump();
    EXPECT_EQ(Take(), (std::vector<std::string>{"C1B0", "C1B3", "C1B7"}));
    // A press and a release between two reads are never seen.
    pads.SetButton(pad1, 5, true);
    pads.SetButton(pad1, 5, false);
    pads.Pump();
    EXPECT_EQ(Take(), std::vector<std::string>{});
}

TEST_F(InputCodes, AxesReportEachSideOfRestPastTheDeadZone) {
    pads.SetAxis(pad1, 0, 32000);  // within the dead zone of X: still its centre
    pads.Pump();
    EXPECT_EQ(Take(), std::vector<std::string>{});
    pads.SetAxis(pad1, 0, 32767);
    pads.Pump();
    pads.SetAxis(pad1, 0, 32767);
    pads.Pump();
    EXPECT_EQ(Take(), std::vector<std::string>{"C1A1G"});
    pads.SetAxis(pad1, 0, -32768);  // straight across: the other side is new, the first re-armed
    pads.Pump();
    pads.SetAxis(pad1, 0, 32767);
    pads.Pump();
    EXPECT_EQ(Take(), (std::vector<std::string>{"C1A1L", "C1A1G"}));
    pads.SetAxis(pad1, 0, 0);
    pads.SetAxis(pad1, 1, 32767);
    pads.SetAxis(pad1, 3, 400);  // Rx has no dead zone: any push counts
    pads.Pump();
    EXPECT_EQ(Take(), (std::vector<std::string>{"C1A2G", "C1A4G"}));
}

TEST_F(InputCodes, HatsReportTheFirstDirectionAfterRest) {
    using P = judges::FakeGameDevices;
    struct Step { std::int32_t hat; std::vector<std::string> codes; };
    const Step steps[] = {
        {P::HatUp, {"C1H00"}},    {P::HatRight, {}},         {P::HatCentred, {}},
        {P::HatDown, {"C1H018000"}}, {P::HatCentred, {}},   {P::HatLeft, {"C1H027000"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.hat);
        pads.SetHat(pad1, 0, s.hat);
        pads.Pump();
        EXPECT_EQ(Take(), s.codes);
    }
}

TEST_F(InputCodes, AHatHeldAtDetectionReportsOnlyValuesAboveIt) {
    const int held = Pad(3, "Held Pad");
    pads.SetHat(held, 0, judges::FakeGameDevices::HatRight);
    devices.DetectUSBDevices();
    for (std::int32_t value : {0, 4500, 9000, 13500}) {
        pads.SetHat(held, 0, judges::FakeGameDevices::HatCentred);
        pads.Pump();
        pads.SetHat(held, 0, value);
        pads.Pump();
    }
    EXPECT_EQ(Take(), std::vector<std::string>{"C3H013500"});
}

TEST_F(InputCodes, ANotificationScansOnlyItsOwnController) {
    pads.SetButton(pad1, 1, true);
    pads.SetButton(pad2, 4, true);
    devices.DXCallback(devices.Judge(2).lngDeviceEvent);
    EXPECT_EQ(Take(), std::vector<std::string>{"C2B4"});
    devices.DXCallback(devices.Judge(1).lngDeviceEvent);
    EXPECT_EQ(Take(), std::vector<std::string>{"C1B1"});
    devices.DXCallback(0);
    devices.DXCallback(devices.Judge(2).lngDeviceEvent + 1000);
    EXPECT_EQ(Take(), std::vector<std::string>{});
}

TEST_F(InputCodes, ANestedNotificationReportsNothingTwice) {
    // The press of button 0 yields (as recording a press can), and button 1 goes down meanwhile.
    devices.HandleDeviceButton = [this](int, const std::string& code, double) {
        codes.push_back(code);
        if (code == "C1B0") {
            pads.SetButton(pad1, 1, true);
            devices.DXCallback(devices.Judge(1).lngDeviceEvent);
        }
    };
    pads.SetButton(pad1, 0, true);
    devices.DXCallback(devices.Judge(1).lngDeviceEvent);
    EXPECT_EQ(Take(), (std::vector<std::string>{"C1B0", "C1B1"}));
}

TEST_F(InputCodes, AFailingPressIsDroppedAndTheScanGoesOn) {
    devices.HandleDeviceButton = [this](int, const std::string& code, double) {
        codes.push_back(code);
        if (code == "C1B0") throw platform::RuntimeError(platform::errTypeMismatch);
    };
    pads.SetButton(pad1, 0, true);
    pads.SetButton(pad1, 9, true);
    pads.Pump();
    EXPECT_EQ(Take(), (std::vector<std::string>{"C1B0", "C1B9"}));
    // A controller that is gone: the scan runs on the last state read and finds nothing new.
    pads.Detach(pad1);
    devices.DXCallback(devices.Judge(1).lngDeviceEvent);
    EXPECT_EQ(Take(), std::vector<std::string>{});
}

}  // namespace
