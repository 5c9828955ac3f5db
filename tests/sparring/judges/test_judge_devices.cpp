// Detection and release of the judges' game controllers, and the identifiers they are known by.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ControllerFixture.h"

namespace {

// Gives the device code four real description and number widgets, so the tests can read what
// detection writes into them.
class Detection : public ControllerTest {
protected:
    // The device code holds pointers into these fixture-owned arrays, so they stay valid for as
    // long as the test runs.
    std::array<QPlainTextEdit, 4> descriptions;
    std::array<QLineEdit, 4> numbers;

    void SetUp() override {
        ControllerTest::SetUp();
        for (std::size_t i = 0; i < 4; ++i) {
            devices.txtUSB[i] = &descriptions[i];
            devices.txtJudgeNumber[i] = &numbers[i];
        }
    }
    // Judges are numbered from 1, so n - 1 indexes the arrays.
    std::string Description(int n) { return descriptions[static_cast<std::size_t>(n - 1)].toPlainText().toStdString(); }
    std::string Number(int n) { return numbers[static_cast<std::size_t>(n - 1)].text().toStdString(); }
};

TEST(ControllerIdentifiers, ProductFromTheUsbIdsInstanceFromModelAndPort) {
    // The product identifier puts the product id and then the vendor id, each as four hex digits,
    // before a fixed tail: 0x045E with 0x028E gives {028E045E-...}.
    EXPECT_EQ(judges::ProductGuidFor(0x045E, 0x028E), "{028E045E-0000-0000-0000-504944564944}");
    EXPECT_EQ(judges::ProductGuidFor(0x0079, 0x0011), "{00110079-0000-0000-0000-504944564944}");
    // The instance identifier depends on the port string alone: the same port gives the same
    // value, and different ports give different values.
    const std::string a = judges::InstanceGuidFor("usb-1"), b = judges::InstanceGuidFor("usb-2");
    EXPECT_EQ(a, judges::InstanceGuidFor("usb-1"));
    EXPECT_NE(a, b);
    ASSERT_EQ(a.size(), 38u);
    EXPECT_EQ(a.front(), '{');
    EXPECT_EQ(a.back(), '}');
}

TEST_F(Detection, TheFirstFourControllersByPortBecomeJudgesOneToFour) {
    // Runs with 0 to 5 pads; only the first four ports are opened and given to judges 1 to 4.
    for (int count = 0; count <= 5; ++count) {
        SCOPED_TRACE(count);
        services.dialogs.Clear();
        // The pads are attached from the last port to the first, so the check shows that
        // assignment follows port and not order of attachment.
        judges::FakeGameDevices fresh;  // this count of pads, plugged in from the last port to the first
        for (int p = count; p >= 1; --p) fresh.Attach("Pad " + std::to_string(p), kVendor, kProduct, "usb-" + std::to_string(p));
        SetModes("Active");
        // Detecting through the button puts every judge in Testing mode, even after
        // SetModes("Active"). It reports "No devices found." only when there are none.
        devices.cmdUSBDetect_Click();
        EXPECT_EQ(services.dialogs.Messages(), count == 0 ? std::vector<std::string>{"No devices found."}
                                                          : std::vector<std::string>{});
        // With five pads one stays closed: min(5, 4) is 4.
        EXPECT_EQ(fresh.OpenDevices(), std::min(count, 4));
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(n);
            const judges::JudgeDevice& judge = devices.Judge(n);
            EXPECT_EQ(judge.strJudgeDeviceMode, "Testing");
            if (n <= count) {
                EXPECT_EQ(judge.strDeviceName, "Pad " + std::to_string(n));
                EXPECT_EQ(judge.strInstanceGuid, judges::InstanceGuidFor("usb-" + std::to_string(n)));
                EXPECT_EQ(judge.strProductGuid, "{00110079-0000-0000-0000-504944564944}");
                EXPECT_EQ(Number(n), std::to_string(n));
                // The description gives the position and name on its first line, then the product
                // (P) and instance (I) identifiers.
                EXPECT_EQ(Description(n), "Controller " + std::to_string(n) + ":   Pad " + std::to_string(n) +
                                              "\nP: {00110079-0000-0000-0000-504944564944}\nI: " + judge.strInstanceGuid);
                EXPECT_EQ(judge.Map.InputCode(1), "C" + std::to_string(n) + "B7");  // the built-in map
                EXPECT_TRUE(judge.objJudgeDevice);
            } else {
                EXPECT_EQ(judge.strDeviceName, "Unknown USB");
                EXPECT_EQ(judge.strInstanceGuid, "Unknown Instance");
                EXPECT_EQ(judge.strProductGuid, "Unknown Product");
                EXPECT_EQ(Number(n), "");
                EXPECT_EQ(Description(n), "");
                EXPECT_TRUE(judge.Map.Empty());
                EXPECT_FALSE(judge.objJudgeDevice);
            }
        }
        // Releases the devices while this round's fake still exists; it goes out of scope when the
        // round ends.
        devices.ReleaseUSBDevices();  // before this round's pads go
    }
}

// Detecting again reopens the pad, so its event number changes, and replaces the unsaved recorded
// row with the model's profile.
TEST_F(Detection, DetectingAgainReplacesDevicesAndReloadsEveryMap) {
    Pad(1);
    devices.DetectUSBDevices();
    const std::int32_t firstEvent = devices.Judge(1).lngDeviceEvent;
    devices.Judge(1).Map.Clear();
    devices.Judge(1).Map.SetRow(1, "C1B0", "97");  // recorded and not saved
    // The profile line gives a function and a button without the judge prefix. Loading it for
    // judge 1 yields row 1 with C1B2 and function 100, and no row 2.
    platform::AtomicWriteFile(platform::ProgramPath(kProfileFile), "Red 1,B2\r\n");
    devices.DetectUSBDevices();
    EXPECT_EQ(pads.OpenDevices(), 1);
    EXPECT_NE(devices.Judge(1).lngDeviceEvent, firstEvent);
    EXPECT_EQ(devices.Judge(1).Map.InputCode(1), "C1B2");
    EXPECT_EQ(devices.Judge(1).Map.FunctionCode(1), "100");
    EXPECT_TRUE(devices.Judge(1).Map.InputCode(2).empty());
}

TEST_F(Detection, ReleaseLeavesTheBoxesButNoDeviceAndNoMap) {
    const int pad = Pad(1);
    devices.DetectUSBDevices();
    // Release clears the device, the identifiers and the map, but leaves the typed number, the
    // description and the single entry in objDeviceList.
    devices.ReleaseUSBDevices();
    EXPECT_EQ(pads.OpenDevices(), 0);
    EXPECT_EQ(devices.Judge(1).strDeviceName, "Unknown USB");
    EXPECT_EQ(devices.Judge(1).strInstanceGuid, "Unknown Instance");
    EXPECT_TRUE(devices.Judge(1).Map.Empty());
    EXPECT_EQ(Number(1), "1");
    EXPECT_NE(Description(1), "");
    EXPECT_EQ(devices.objDeviceList.size(), 1u);
    // A released controller's presses reach no judge.
    std::vector<std::string> codes;
    devices.HandleDeviceButton = [&](int, const std::string& code, double) { codes.push_back(code); };
    // The pad is still attached, yet its press reaches no judge because judge 1 holds no device.
    Press(pad, 7);
    EXPECT_TRUE(codes.empty());
}

TEST_F(Detection, SetUpRecordsTheRestPositionInTheScoringRange) {
    const int pad = Pad(1);
    // Rest is recorded in the scoring range: centred axis 0 reads 5000, and axis 1 held at -32768
    // reads 0.
    pads.SetAxis(pad, 1, -32768);  // stick held up while it is detected
    devices.DetectUSBDevices();
    const judges::JoystickState& rest = devices.Judge(1).RestState;
    EXPECT_EQ(rest.Axes[0], 5000);
    EXPECT_EQ(rest.Axes[1], 0);
    EXPECT_EQ(rest.Axes[4], 0);  // an axis the pad does not have
    // -1 records a centred hat.
    EXPECT_EQ(rest.POV[0], -1);
    EXPECT_EQ(devices.Judge(1).DeviceCaps.Buttons, 12);
    EXPECT_EQ(devices.Judge(1).DeviceCaps.POVs, 1);
    // Compared with that rest, letting go of the stick is a push "above rest".
    std::vector<std::string> codes;
    devices.HandleDeviceButton = [&](int, const std::string& code, double) { codes.push_back(code); };
    // Letting the stick return to centre moves axis 1 above its recorded rest of 0. Axes are
    // numbered from 1 in codes, so index 1 reports A2G.
    pads.SetAxis(pad, 1, 0);
    pads.Pump();
    EXPECT_EQ(codes, std::vector<std::string>{"C1A2G"});
}

}  // namespace
