// Recalibrating one judge's controller: ten prompts, each closed by the judge's press, and the
// recorded map saved as the profile of the controller's model.
#include "ControllerFixture.h"

namespace {

using Call = platform::ScriptedDialogs::Call;

class Recalibration : public ControllerTest {
protected:
    int pad1 = -1, pad2 = -1;
    std::vector<int> darkened;
    // The buttons pressed for the prompts, in order (-1: the official closes the prompt instead).
    std::vector<int> presses;
    int pressFor = -1;  // the pad pressed while a prompt is open

    void SetUp() override {
        ControllerTest::SetUp();
        controllers.Recalibration.DarkenJudgeLamps = [this](int judge) { darkened.push_back(judge); };
        pad1 = Pad(1);
        pad2 = pads.Attach("Other Model", 0x045E, 0x028E, "usb-2");
        devices.DetectUSBDevices();
        services.dialogs.WhileOpen = [this](const Call& call) {
            if (!call.prompt || presses.empty()) return;
            const int button = presses.front();
            presses.erase(presses.begin());
            if (button < 0) return;
            Press(pressFor, button);
            Release(pressFor, button);
        };
    }
    std::vector<Call> Prompts() const {
        std::vector<Call> out;
        for (const Call& c : services.dialogs.Calls())
            if (c.prompt) out.push_back(c);
        return out;
    }
};

TEST_F(Recalibration, TenPromptsRecordTheMapAndYesSavesIt) {
    presses = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    pressFor = pad1;
    services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
    controllers.Recalibration.Recalibrate(1);

    const char* texts[10] = {"Press Blue 1.", "Press Blue 2.", "Press Blue 3.", "Press Blue 4.", "Press Blue Tech.",
                             "Press Red 1.",  "Press Red 2.",  "Press Red 3.",  "Press Red 4.",  "Press Red Tech."};
    const std::vector<Call> prompts = Prompts();
    ASSERT_EQ(prompts.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(prompts[i].text, texts[i]);
        EXPECT_EQ(prompts[i].title, "Calibrate Judge 1");
        EXPECT_EQ(prompts[i].icon, platform::MsgIcon::Exclamation);
        EXPECT_TRUE(prompts[i].closedByProgram);
    }
    EXPECT_EQ(services.dialogs.Last().text, "Do you want to save this configuration as the default for this type of gamepad?");
    EXPECT_EQ(services.dialogs.Last().title, "Save");
    EXPECT_EQ(services.dialogs.Last().buttons, platform::MsgButtons::YesNo);

    EXPECT_EQ(darkened, std::vector<int>{1});
    EXPECT_EQ(toggled, (std::vector<std::int16_t>{97, 98, 99, 49, 121, 100, 101, 102, 50, 122}));
    EXPECT_EQ(devices.Judge(1).strJudgeDeviceMode, "Testing");
    EXPECT_EQ(ReadProgramFile(kProfileFile),
              "Blue 1,B0\r\nBlue 2,B1\r\nBlue 3,B2\r\nBlue 4,B3\r\nBlue T,B4\r\n"
              "Red 1,B5\r\nRed 2,B6\r\nRed 3,B7\r\nRed 4,B8\r\nRed T,B9\r\n");
    // In use straight away, and for every controller of the model at its next detection.
    SetModes("Active");
    Press(pad1, 4);
    EXPECT_EQ(recorded.back().code, 121);
    devices.DetectUSBDevices();
    EXPECT_EQ(devices.Judge(1).Map.InputCode(10), "C1B9");
}

TEST_F(Recalibration, OtherJudgesPromptsHaveNoTitleAndOtherPadsCloseNothing) {
    presses = {3, -1, 3, 3, 3, 3, 3, 3, 3, 3};
    pressFor = pad2;
    devices.Judge(1).strJudgeDeviceMode = "Active";
    services.dialogs.WhileOpen = [this, inner = services.dialogs.WhileOpen](const Call& call) {
        if (!call.prompt) return;
        Press(pad1, 7);  // judge 1 scores meanwhile and closes no prompt
        Release(pad1, 7);
        inner(call);
    };
    controllers.Recalibration.Recalibrate(2);
    const std::vector<Call> prompts = Prompts();
    ASSERT_EQ(prompts.size(), 10u);
    EXPECT_EQ(prompts[0].text, "Press Blue 1");
    EXPECT_EQ(prompts[4].text, "Press Blue Tech");
    EXPECT_EQ(prompts[9].text, "Press Red Tech");
    EXPECT_EQ(prompts[0].title, "");
    EXPECT_EQ(prompts[0].icon, platform::MsgIcon::None);
    EXPECT_FALSE(prompts[1].closedByProgram);  // closed by the official: Blue 2 gets no row
    EXPECT_EQ(recorded.size(), 10u);
    EXPECT_EQ(recorded[0].code, 97);
    // The same input for every function: recorded in every row, the first wins in use.
    const judges::ControllerMap& map = devices.Judge(2).Map;
    EXPECT_EQ(map.FunctionCode(1), "103");
    EXPECT_EQ(map.FunctionCode(2), "105");
    EXPECT_EQ(map.FirstEmptyRow(), 10);
    // No answer to the save question: nothing written.
    EXPECT_FALSE(platform::FileExists(platform::ProgramPath("Controller_Profiles/028E045E-0000-0000-0000-504944564944.txt")));
}

TEST_F(Recalibration, TwoPressesInOneNotificationCloseOnlyTheirOwnPrompt) {
    services.dialogs.WhileOpen = [this](const Call& call) {
        if (call.text != "Press Blue 1.") return;
        pads.SetButton(pad1, 2, true);
        pads.SetButton(pad1, 5, true);
        pads.Pump();
    };
    controllers.Recalibration.Recalibrate(1);
    const std::vector<Call> prompts = Prompts();
    ASSERT_EQ(prompts.size(), 10u);
    EXPECT_TRUE(prompts[0].closedByProgram);
    EXPECT_FALSE(prompts[1].closedByProgram);  // "Press Blue 2." waits for a press of its own
    const judges::ControllerMap& map = devices.Judge(1).Map;
    EXPECT_EQ(map.InputCode(1), "C1B2");
    EXPECT_EQ(map.InputCode(2), "C1B5");
    EXPECT_EQ(map.FunctionCode(2), "97");
    EXPECT_EQ(toggled, (std::vector<std::int16_t>{97, 97}));
}

TEST_F(Recalibration, NothingRecordedNothingAskedNothingSaved) {
    platform::AtomicWriteFile(platform::ProgramPath(kProfileFile), "Blue 1,B3\r\n");
    controllers.Recalibration.Recalibrate(1);
    EXPECT_EQ(services.dialogs.Calls().size(), 10u);  // the ten prompts only
    EXPECT_EQ(ReadProgramFile(kProfileFile), "Blue 1,B3\r\n");
    EXPECT_TRUE(devices.Judge(1).Map.Empty());
}

TEST_F(Recalibration, TheProfileIsNamedAfterTheJudgesOwnController) {
    // Judge 1's own controller is the other model once the judges are swapped; the device list still
    // names the first model first.
    std::swap(devices.Judge(1).strInstanceGuid, devices.Judge(2).strInstanceGuid);
    controllers.Watchdog.ReconnectController(1);
    ASSERT_EQ(devices.Judge(1).strProductGuid, "{028E045E-0000-0000-0000-504944564944}");
    ASSERT_EQ(devices.objDeviceList[0].ProductGuid, "{00110079-0000-0000-0000-504944564944}");
    presses = {6};
    pressFor = pad2;
    services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
    controllers.Recalibration.Recalibrate(1);
    EXPECT_EQ(ReadProgramFile("Controller_Profiles/028E045E-0000-0000-0000-504944564944.txt"), "Blue 1,B6\r\n");
    EXPECT_FALSE(platform::FileExists(platform::ProgramPath(kProfileFile)));
}

TEST_F(Recalibration, AFailedSaveIsReportedAndTheRecordedMapStays) {
    devices.ReleaseUSBDevices();  // no controller: no model to name a profile after
    services.dialogs.WhileOpen = [this](const Call& call) {
        if (call.text == "Press Blue 1.") devices.Judge(1).Map.SetRow(1, "C1B1", "97");  // as a press would
    };
    services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
    controllers.Recalibration.Recalibrate(1);
    EXPECT_EQ(services.dialogs.Messages().back(), "Error 52 : Bad file name or number occurred.");
    EXPECT_EQ(devices.Judge(1).Map.InputCode(1), "C1B1");
}

}  // namespace
