// Reordering the judges' controllers by the numbers typed beside them.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ControllerFixture.h"

namespace {

// Detects two pads of different models into judges 1 and 2, with the number and description boxes
// shared by the device code and the reorder handler.
class Reorder : public ControllerTest {
protected:
    std::array<QPlainTextEdit, 4> descriptions;
    std::array<QLineEdit, 4> numbers;
    std::string guid1, guid2;

    void SetUp() override {
        ControllerTest::SetUp();
        std::array<QPlainTextEdit*, 4> d{};
        std::array<QLineEdit*, 4> n{};
        for (std::size_t i = 0; i < 4; ++i) {
            d[i] = &descriptions[i];
            n[i] = &numbers[i];
        }
        devices.txtUSB = d;
        devices.txtJudgeNumber = n;
        // The reorder handler reads the typed numbers from the same boxes that detection fills.
        controllers.Reorder.Attach(n, d);
        Pad(1, "Pad One");
        // This second model gets the profile file written next, so its map uses B5 where Pad One's
        // built-in map uses B7.
        pads.Attach("Pad Two", 0x045E, 0x028E, "usb-2");  // another model, with a profile of its own
        // The file name is the product identifier for 0x045E/0x028E without its braces.
        platform::AtomicWriteFile(platform::ProgramPath("Controller_Profiles/028E045E-0000-0000-0000-504944564944.txt"),
                                  "Red 1,B5\r\n");
        devices.DetectUSBDevices();
        // guid1 and guid2 record which controller sits at each position before any reordering.
        guid1 = devices.Judge(1).strInstanceGuid;
        guid2 = devices.Judge(2).strInstanceGuid;
    }
    std::string Text(int p) { return numbers[static_cast<std::size_t>(p - 1)].text().toStdString(); }
    // Returns the description's first line, which names the controller position and the device.
    std::string FirstLine(int p) {
        return descriptions[static_cast<std::size_t>(p - 1)].toPlainText().section('\n', 0, 0).toStdString();
    }
};

TEST_F(Reorder, TypedNumbersMoveControllersOrStopWithAMessage) {
    const std::string invalidOne = "Invalid value in the Judge one position.  Restart by clicking 'Detect' again.";
    const std::string invalidTwo = "Invalid value in the Judge two position.  Restart by clicking 'Detect' again.";
    struct Case {
        const char* first;
        const char* second;
        const char* message;       // nullptr: none
        const char* judge1;        // "1": judge 1 has position 1's controller, "2": position 2's, "": no device
        const char* judge2;
    };
    // When a number is rejected, judges handled before it keep their new controllers and the rest
    // have no device. For example, with 1 then 3, judge 1 keeps position 1's controller and judge
    // 2 has none.
    const Case cases[] = {
        {"2", "1", nullptr, "2", "1"},
        {"1", "2", nullptr, "1", "2"},
        {" 2 ", "1", nullptr, "2", "1"},
        {"1", "1", "Dupicate Judge 1.  Restart by clicking 'Detect' again.", "1", ""},
        {"1", "3", invalidTwo.c_str(), "1", ""},
        {"1", "", nullptr, "1", ""},  // N is 1: position 2 is passed over quietly
        {"x", "1", invalidOne.c_str(), "", ""},
        {"0", "1", invalidOne.c_str(), "", ""},
        {"-1", "1", invalidOne.c_str(), "", ""},
        {"01", "2", invalidOne.c_str(), "", ""},   // in range, but not a judge number
        {"1", "2.0", invalidTwo.c_str(), "1", ""},
        {"99999", "1", invalidOne.c_str(), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "/" + c.second);
        // Detecting again at the start of each round restores both judges before the typed numbers
        // are applied.
        devices.DetectUSBDevices();
        services.dialogs.Clear();
        numbers[0].setText(c.first);
        numbers[1].setText(c.second);
        controllers.Reorder.cmdReorderJudges_Click();
        EXPECT_EQ(services.dialogs.Messages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        const char* expected[2] = {c.judge1, c.judge2};
        for (int n = 1; n <= 2; ++n) {
            const judges::JudgeDevice& judge = devices.Judge(n);
            const std::string want = expected[n - 1];
            // A set objJudgeDevice means the judge holds an open controller; an empty expectation
            // means it holds none.
            EXPECT_EQ(static_cast<bool>(judge.objJudgeDevice), !want.empty()) << "judge " << n;
            if (want.empty()) continue;
            EXPECT_EQ(judge.strInstanceGuid, want == "1" ? guid1 : guid2) << "judge " << n;
            EXPECT_EQ(judge.strDeviceName, want == "1" ? "Pad One" : "Pad Two") << "judge " << n;
            EXPECT_EQ(FirstLine(n), "Controller " + want + ":   " + judge.strDeviceName) << "judge " << n;
            // The map follows the controller's model, with judge n's prefix and codes.
            EXPECT_EQ(judge.Map.InputCode(1), "C" + std::to_string(n) + (want == "1" ? "B7" : "B5")) << "judge " << n;
            // Function codes shift by 6 per judge: Blue 1 is 97 for judge 1 and 103 for judge 2,
            // and Red 1 is 100 and 106.
            EXPECT_EQ(judge.Map.FunctionCode(1), want == "1" ? (n == 1 ? "97" : "103") : (n == 1 ? "100" : "106"))
                << "judge " << n;
        }
        // Whatever was typed, the boxes are renumbered 1 and 2 afterwards, and the third stays
        // empty because only two controllers exist.
        EXPECT_EQ(Text(1), "1");
        EXPECT_EQ(Text(2), "2");
        EXPECT_EQ(Text(3), "");
    }
}

// After the duplicate stops the reordering, judge 2 has no device but keeps guid2. One watchdog
// tick with a start count of 2 reopens the controller by that identifier.
TEST_F(Reorder, AJudgeLeftWithoutADeviceKeepsItsControllerForTheWatchdog) {
    numbers[0].setText("1");
    numbers[1].setText("1");
    controllers.Reorder.cmdReorderJudges_Click();
    ASSERT_FALSE(devices.Judge(2).objJudgeDevice);
    EXPECT_EQ(devices.Judge(2).strInstanceGuid, guid2);
    controllers.Watchdog.DevicesAtStart = [] { return std::int16_t{2}; };
    controllers.Watchdog.timDeviceDetect_Timer(2);
    EXPECT_TRUE(devices.Judge(2).objJudgeDevice);
}

// Both judges end up with guid1, but only judge 2 holds the device. Two ticks still do not open
// that controller for judge 1.
TEST_F(Reorder, TheWatchdogNeverGivesAJudgeAControllerThatAnotherJudgeHolds) {
    // Judge 2 takes judge 1's controller, then the duplicate stops the reordering: judge 1 is left
    // without a device but with the identifier of the controller judge 2 now holds.
    numbers[0].setText("2");
    numbers[1].setText("2");
    controllers.Reorder.cmdReorderJudges_Click();
    ASSERT_EQ(devices.Judge(2).strInstanceGuid, guid1);
    ASSERT_EQ(devices.Judge(1).strInstanceGuid, guid1);
    controllers.Watchdog.DevicesAtStart = [] { return std::int16_t{2}; };
    controllers.Watchdog.timDeviceDetect_Timer(2);
    controllers.Watchdog.timDeviceDetect_Timer(2);
    EXPECT_FALSE(devices.Judge(1).objJudgeDevice);
    ASSERT_TRUE(devices.Judge(2).objJudgeDevice);
    SetModes("Active");
    // Pad 0 is Pad One. Only judge 2's code 103 is recorded, not judge 1's 97.
    Press(0, 7);  // Blue 1 of Pad One's built-in map: judge 2's alone
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].code, 103);
}

TEST_F(Reorder, NothingDetectedNothingTyped) {
    // The newly made fake has no pads, so detection finds nothing for any judge.
    judges::FakeGameDevices none;
    devices.DetectUSBDevices();
    services.dialogs.Clear();
    for (QLineEdit& box : numbers) box.clear();
    // With empty boxes and no devices, the reordering shows no message and gives no judge a
    // device.
    controllers.Reorder.cmdReorderJudges_Click();
    EXPECT_TRUE(services.dialogs.Messages().empty());
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(devices.Judge(n).objJudgeDevice);
}

}  // namespace
