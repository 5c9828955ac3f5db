// The real device layer over SDL, driven through SDL's virtual joysticks, which enumerate like USB
// controllers with their vendor and product IDs.
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "sparring/judges/GameControllers.h"
#include "sparring/judges/SdlGameDevices.h"
#include "VirtualPad.h"

namespace {

class SdlControllers : public ::testing::Test {
protected:
    platform::TestServices services;
    judges::SdlGameDevices sdl;  // outlives the devices the judges open
    std::unique_ptr<judges::GameControllers> controllers;
    std::map<std::string, SDL_Joystick*> handles;  // the test's own handle of each virtual pad, by label
    std::vector<std::string> codes;

    void SetUp() override {
        ASSERT_TRUE(sdl.Available());
        if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a game controller is attached to this machine";
        judges::InstallGameDevices(&sdl);
        controllers = std::make_unique<judges::GameControllers>();
        controllers->Devices.HandleDeviceButton = [this](int, const std::string& code, double) { codes.push_back(code); };
    }
    void TearDown() override {
        controllers.reset();
        for (const auto& [name, joystick] : handles) Detach(name);
        judges::InstallGameDevices(nullptr);
    }

    // A virtual pad, known to the test by its label (its name unless pads share one).
    void Attach(const std::string& name, Uint16 vendor, Uint16 product) { Attach(name, name, vendor, product); }
    void Attach(const std::string& label, const std::string& name, Uint16 vendor, Uint16 product) {
        handles[label] = AttachVirtualPad(name.c_str(), vendor, product);
        ASSERT_NE(handles[label], nullptr) << SDL_GetError();
    }
    // Pulls the pad out: the test's handle closed and that one virtual pad detached.
    void Detach(const std::string& label) {
        SDL_Joystick* j = std::exchange(handles[label], nullptr);
        if (!j) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(j);
        SDL_JoystickClose(j);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickIsVirtual(i) && SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    // One pass of the layer's timer, then the device events it posted.
    void Deliver() {
        sdl.PumpEvents();
        QCoreApplication::processEvents();
    }
    std::vector<std::string> Take() { return std::exchange(codes, {}); }
};

TEST(SdlAxisLayout, ALinuxPadsAxesKeepTheirPlaceInTheJoystickLayout) {
    struct Case {
        const char* mask;  // the kernel's capabilities/abs of the pad
        int axes;          // the axes SDL counts
        std::vector<int> layout;
    };
    const Case cases[] = {
        {"30027", 4, {0, 1, 2, 5}},             // X Y and a right stick on Z Rz, one hat
        {"3003f", 6, {0, 1, 2, 3, 4, 5}},       // X Y Z Rx Ry Rz, one hat
        {"30063", 4, {0, 1, 5, 6}},             // X Y Rz and a throttle, the first slider
        {"1c3", 5, {0, 1, 6, 7, -1}},           // X Y throttle rudder wheel: two sliders only
        {"30027", 6, {0, 1, 2, 5, 6, 7}},       // a hat that SDL reads as two axes: the sliders
        {"30027", 3, {0, 1, 2}},                // a mask that does not fit: axis i is axis i
        {"", 2, {0, 1}},
        {"zz", 2, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " / " + std::to_string(c.axes));
        EXPECT_EQ(judges::EvdevAxisSlots(c.mask, c.axes), c.layout);
    }
}

TEST_F(SdlControllers, DetectsVirtualPadsInPortOrderWithTheirIdentifiers) {
    Attach("Judge Pad C", 0x0079, 0x0011);
    Attach("Judge Pad A", 0x0079, 0x0011);
    Attach("Judge Pad B", 0x045E, 0x028E);
    controllers->Devices.DetectUSBDevices();
    const char* names[3] = {"Judge Pad A", "Judge Pad B", "Judge Pad C"};
    const char* products[3] = {"{00110079-0000-0000-0000-504944564944}", "{028E045E-0000-0000-0000-504944564944}",
                               "{00110079-0000-0000-0000-504944564944}"};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const judges::JudgeDevice& judge = controllers->Judge(n);
        EXPECT_EQ(judge.strDeviceName, names[n - 1]);
        EXPECT_EQ(judge.strProductGuid, products[n - 1]);
        EXPECT_TRUE(judge.objJudgeDevice);
        EXPECT_EQ(judge.DeviceCaps.Buttons, 12);
        EXPECT_EQ(judge.DeviceCaps.POVs, 1);
        EXPECT_EQ(judge.RestState.Axes[0], 5000);  // centred in the range 0 to 10000
        EXPECT_EQ(judge.RestState.POV[0], -1);
    }
    EXPECT_EQ(controllers->Judge(4).strDeviceName, "Unknown USB");
    EXPECT_NE(controllers->Judge(1).strInstanceGuid, controllers->Judge(3).strInstanceGuid);
    // The same pads enumerate alike on every look.
    const auto again = sdl.EnumerateAttached();
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[2].InstanceGuid, controllers->Judge(3).strInstanceGuid);
}

TEST_F(SdlControllers, ButtonsAxesAndHatsGiveTheirCodes) {
    Attach("Judge Pad A", 0x0079, 0x0011);
    controllers->Devices.DetectUSBDevices();
    SDL_Joystick* pad = handles["Judge Pad A"];
    struct Step {
        std::function<void()> act;
        std::vector<std::string> codes;
    };
    const Step steps[] = {
        {[&] { SDL_JoystickSetVirtualButton(pad, 3, 1); }, {"C1B3"}},
        {[&] { SDL_JoystickSetVirtualAxis(pad, 2, 100); }, {}},  // Z barely moved: inside its dead zone
        {[&] { SDL_JoystickSetVirtualButton(pad, 3, 0); }, {}},
        {[&] {
             SDL_JoystickSetVirtualAxis(pad, 0, SDL_JOYSTICK_AXIS_MAX);
             SDL_JoystickSetVirtualAxis(pad, 1, SDL_JOYSTICK_AXIS_MIN);
         },
         {"C1A1G", "C1A2L"}},
        {[&] { SDL_JoystickSetVirtualAxis(pad, 3, 2000); }, {"C1A4G"}},  // Rx: no dead zone
        {[&] { SDL_JoystickSetVirtualHat(pad, 0, SDL_HAT_DOWN); }, {"C1H018000"}},
        {[&] { SDL_JoystickSetVirtualHat(pad, 0, SDL_HAT_LEFTDOWN); }, {}},
        {[&] { SDL_JoystickSetVirtualHat(pad, 0, SDL_HAT_CENTERED); }, {}},
        {[&] { SDL_JoystickSetVirtualHat(pad, 0, SDL_HAT_UP); }, {"C1H00"}},
    };
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        s.act();
        Deliver();
        EXPECT_EQ(Take(), s.codes);
    }
}

TEST_F(SdlControllers, TheWatchdogLosesAndRegainsAPulledPad) {
    Attach("Judge Pad A", 0x0079, 0x0011);
    Attach("Judge Pad B", 0x0079, 0x0011);
    controllers->Devices.DetectUSBDevices();
    std::map<int, bool> lamps;
    controllers->Watchdog.DevicesAtStart = [] { return std::int16_t{2}; };
    controllers->Watchdog.SetLamp = [&](int lamp, bool green) { lamps[lamp] = green; };
    const std::string instance = controllers->Judge(2).strInstanceGuid;

    Detach("Judge Pad B");
    controllers->Watchdog.timDeviceDetect_Timer(2);
    controllers->Watchdog.timDeviceDetect_Timer(2);
    EXPECT_EQ(lamps[1], false);
    EXPECT_FALSE(controllers->Judge(2).objJudgeDevice);

    Attach("Judge Pad B", 0x0079, 0x0011);  // back into its port
    controllers->Watchdog.timDeviceDetect_Timer(2);
    EXPECT_EQ(lamps[1], true);
    EXPECT_EQ(lamps[0], true);
    ASSERT_TRUE(controllers->Judge(2).objJudgeDevice);
    EXPECT_EQ(controllers->Judge(2).strInstanceGuid, instance);
    SDL_JoystickSetVirtualButton(handles["Judge Pad B"], 7, 1);
    Deliver();
    EXPECT_EQ(Take(), std::vector<std::string>{"C2B7"});
}

TEST_F(SdlControllers, APadPluggedBackInScoresForItsJudgeAloneAndNoPadForTwo) {
    // Three pads alike in name, vendor and product: no port tells them apart, only SDL's connection.
    for (const char* label : {"pad 1", "pad 2", "pad 3"}) Attach(label, "Judge Pad", 0x0079, 0x0011);
    controllers->Devices.DetectUSBDevices();
    std::map<int, bool> lamps;
    controllers->Watchdog.DevicesAtStart = [] { return std::int16_t{3}; };
    controllers->Watchdog.SetLamp = [&](int lamp, bool green) { lamps[lamp] = green; };
    std::string log;  // the judge presses recorded, as the console's press log shows them
    controllers->Dispatch.RecordJudgeScore = [&](std::int16_t code, double) { log += static_cast<char>(code); };
    controllers->Devices.HandleDeviceButton = [this](int judge, const std::string& code, double ms) {
        controllers->Dispatch.HandleDeviceButton(judge, code, ms);
    };
    for (int n = 1; n <= 4; ++n) controllers->Judge(n).strJudgeDeviceMode = "Active";
    const auto blue1 = [&](const char* label) {  // button 7 of the built-in map, pressed and released
        SDL_JoystickSetVirtualButton(handles[label], 7, 1);
        Deliver();
        SDL_JoystickSetVirtualButton(handles[label], 7, 0);
        Deliver();
        return std::exchange(log, {});
    };
    EXPECT_EQ(blue1("pad 1") + blue1("pad 2") + blue1("pad 3"), "agm");

    Detach("pad 2");
    controllers->Watchdog.timDeviceDetect_Timer(2);
    controllers->Watchdog.timDeviceDetect_Timer(2);
    EXPECT_EQ(lamps[1], false);
    Attach("pad 2", "Judge Pad", 0x0079, 0x0011);
    controllers->Watchdog.timDeviceDetect_Timer(2);
    EXPECT_EQ(lamps[1], true);
    EXPECT_EQ(blue1("pad 3"), "m");
    EXPECT_EQ(blue1("pad 2"), "g");
    EXPECT_EQ(blue1("pad 1"), "a");
    // The ticks after find every judge's own pad in place.
    controllers->Watchdog.timDeviceDetect_Timer(2);
    EXPECT_EQ(blue1("pad 1") + blue1("pad 2") + blue1("pad 3"), "agm");
}

TEST_F(SdlControllers, ThePadsOwnPressesCloseTheRealRecalibrationPrompts) {
    // The real prompt boxes and the layer's own timer: each press is taken while its modal prompt is
    // open, is stored for that prompt's function and closes that prompt, and nothing else.
    platform::QtDialogs boxes;
    platform::services().dialogs = &boxes;
    Attach("Judge Pad A", 0x0079, 0x0011);
    controllers->Devices.DetectUSBDevices();
    controllers->Devices.HandleDeviceButton = [this](int judge, const std::string& code, double ms) {
        controllers->Dispatch.HandleDeviceButton(judge, code, ms);
    };
    SDL_Joystick* pad = handles["Judge Pad A"];
    std::vector<std::string> prompts;
    int button = -1;
    bool saveAsked = false;
    QTimer judge;  // the judge at the controller, and the official at the save question
    QObject::connect(&judge, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        const std::string text = box->text().toStdString();
        if (text.starts_with("Press") && (prompts.empty() || prompts.back() != text)) {
            prompts.push_back(text);
            if (button >= 0) SDL_JoystickSetVirtualButton(pad, button, 0);
            SDL_JoystickSetVirtualButton(pad, ++button, 1);
        } else if (text.starts_with("Do you want to save")) {
            saveAsked = true;
            box->button(QMessageBox::Yes)->click();
        }
    });
    judge.start(20);
    // A safety net only: once it has run out, every box still open or opened later is closed, so a
    // prompt that no press closes fails the test instead of hanging it.
    bool timedOut = false;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        timedOut = true;
        guard.setInterval(20);
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    guard.start(10000);

    controllers->Recalibration.Recalibrate(1);
    judge.stop();
    guard.stop();
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(prompts, (std::vector<std::string>{"Press Blue 1.", "Press Blue 2.", "Press Blue 3.", "Press Blue 4.",
                                                 "Press Blue Tech.", "Press Red 1.", "Press Red 2.", "Press Red 3.",
                                                 "Press Red 4.", "Press Red Tech."}));
    EXPECT_TRUE(saveAsked);
    EXPECT_EQ(platform::ReadWholeFile(platform::ProgramPath("Controller_Profiles/00110079-0000-0000-0000-504944564944.txt")),
              "Blue 1,B0\r\nBlue 2,B1\r\nBlue 3,B2\r\nBlue 4,B3\r\nBlue T,B4\r\n"
              "Red 1,B5\r\nRed 2,B6\r\nRed 3,B7\r\nRed 4,B8\r\nRed T,B9\r\n");
    EXPECT_EQ(controllers->Judge(1).strJudgeDeviceMode, "Testing");
}

}  // namespace
