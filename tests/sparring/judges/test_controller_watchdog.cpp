// The controller watchdog: controllers read on every tick, lost ones found again by their port.
#include <map>
#include <string>
#include <utility>

#include "ControllerFixture.h"

namespace {

class Watchdog : public ControllerTest {
protected:
    std::int16_t atStart = 0;
    std::map<int, bool> lamps;  // lamp index: green (true) or red, as last set
    int pad1 = -1, pad2 = -1;
    judges::ControllerWatchdog& watchdog = controllers.Watchdog;

    void SetUp() override {
        ControllerTest::SetUp();
        watchdog.DevicesAtStart = [this] { return atStart; };
        watchdog.SetLamp = [this](int lamp, bool green) { lamps[lamp] = green; };
        pad1 = Pad(1);
        pad2 = Pad(2);
        devices.DetectUSBDevices();
        atStart = 2;  // as Start Match counts them
        SetModes("Active");
    }
    void Tick() { watchdog.timDeviceDetect_Timer(2); }
    std::int16_t Failures(int n) const { return watchdog.intReconnectFailures[static_cast<std::size_t>(n - 1)]; }
};

TEST_F(Watchdog, APulledControllerTurnsRedAndGreenAgainWhenPluggedBackIn) {
    Tick();
    EXPECT_EQ(lamps, (std::map<int, bool>{{0, true}, {1, true}}));
    lamps.clear();

    pads.Detach(pad2);
    Tick();
    EXPECT_EQ(Failures(2), 1);
    EXPECT_FALSE(devices.Judge(2).objJudgeDevice);
    EXPECT_EQ(lamps.count(1), 0u);  // one failed attempt changes no lamp
    Tick();
    EXPECT_EQ(Failures(2), 2);
    EXPECT_EQ(lamps[1], false);
    Tick();
    EXPECT_EQ(lamps[1], false);
    EXPECT_EQ(lamps[0], true);  // judge 1 read normally all along

    // Back in the same port: found by its identifier, set up again, its map loaded again.
    devices.Judge(2).Map.Clear();
    devices.Judge(2).Map.SetRow(1, "C2B0", "103");
    devices.Judge(2).Map.SetRow(14, "C2B11", "104");
    pads.Reattach(pad2);
    Tick();
    EXPECT_EQ(Failures(2), 0);
    EXPECT_EQ(lamps[1], true);
    ASSERT_TRUE(devices.Judge(2).objJudgeDevice);
    EXPECT_EQ(devices.Judge(2).Map.InputCode(1), "C2B7");   // the built-in map over the recorded one
    EXPECT_EQ(devices.Judge(2).Map.InputCode(14), "C2B11");  // rows it does not reach stay
    Press(pad2, 7);
    EXPECT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].code, 103);
    const int enumerations = pads.Enumerations();
    Tick();
    EXPECT_EQ(pads.Enumerations(), enumerations + 2);  // only the two judges without a controller look again
}

TEST_F(Watchdog, APadPluggedBackInAmongPadsJustLikeItScoresForItsJudgeAlone) {
    // Three pads of one name and model in one port (as pads without a port of their own are), and
    // no other.
    pads.Detach(pad1);
    pads.Detach(pad2);
    int alike[3];
    for (int& pad : alike) pad = pads.Attach("Game Pad", kVendor, kProduct, "usb-hub");
    devices.DetectUSBDevices();
    atStart = 3;
    SetModes("Active");
    const auto blue1 = [&](int pad) {  // button 7 of the built-in map: the judges' codes recorded
        Press(pad, 7);
        Release(pad, 7);
        std::string log;
        for (const JudgePress& p : std::exchange(recorded, {})) log += static_cast<char>(p.code);
        return log;
    };
    EXPECT_EQ(blue1(alike[0]) + blue1(alike[1]) + blue1(alike[2]), "agm");

    pads.Detach(alike[1]);
    Tick();
    Tick();
    EXPECT_EQ(lamps[1], false);
    pads.Reattach(alike[1]);
    Tick();
    EXPECT_EQ(lamps[1], true);
    EXPECT_EQ(blue1(alike[2]), "m");
    EXPECT_EQ(blue1(alike[1]), "g");
    EXPECT_EQ(blue1(alike[0]), "a");
}

TEST_F(Watchdog, OnlyTheJudgesOwnControllerTurnsItsLampGreen) {
    pads.Detach(pad2);
    Tick();
    Tick();
    ASSERT_EQ(lamps[1], false);
    // Another controller in another port brings the count back to what Start Match saw.
    const int other = Pad(7, "Other Pad");
    Tick();
    EXPECT_EQ(lamps[1], false);
    EXPECT_FALSE(devices.Judge(2).objJudgeDevice);
    EXPECT_EQ(Failures(2), 3);
    pads.Detach(other);
    pads.Reattach(pad2);
    Tick();
    EXPECT_EQ(lamps[1], true);
    EXPECT_EQ(Failures(2), 0);
}

TEST_F(Watchdog, TheCountersOutliveAMatch) {
    pads.Detach(pad2);
    Tick();
    ASSERT_EQ(Failures(2), 1);
    devices.DetectUSBDevices();  // a new detection between matches keeps the counters
    Tick();
    EXPECT_EQ(Failures(2), 2);
    EXPECT_EQ(lamps[1], false);
}

TEST_F(Watchdog, AJudgeWithoutAControllerCountsNoFailuresForItsNextOne) {
    // Judges 3 and 4 have no controller: their reconnection runs on every tick and finds nothing to
    // look for, which is no failed attempt.
    for (int tick = 0; tick < 3; ++tick) Tick();
    EXPECT_EQ(Failures(3), 0);
    EXPECT_EQ(lamps.count(2), 0u);
    // The next match has a controller for judge 3; the first tick that misses it is one failed attempt.
    const int pad3 = Pad(3);
    devices.DetectUSBDevices();
    atStart = 3;
    pads.Detach(pad3);
    Tick();
    EXPECT_EQ(Failures(3), 1);
    EXPECT_EQ(lamps.count(2), 0u);
    Tick();
    EXPECT_EQ(lamps[2], false);
}

TEST_F(Watchdog, KeyboardJudgesLeaveEverythingAlone) {
    pads.Detach(pad1);
    const int enumerations = pads.Enumerations();
    watchdog.timDeviceDetect_Timer(1);
    EXPECT_EQ(pads.Enumerations(), enumerations);
    EXPECT_TRUE(lamps.empty());
    EXPECT_TRUE(devices.Judge(1).objJudgeDevice);
}

TEST_F(Watchdog, AFailureOfATickIsReportedAndTheNextTickRuns) {
    pads.Detach(pad1);
    watchdog.DevicesAtStart = []() -> std::int16_t { throw platform::RuntimeError(platform::errOverflow); };
    Tick();
    EXPECT_EQ(services.dialogs.Messages(),
              std::vector<std::string>{"Error 6 : Overflow occurred while monitoring the Judge's controller."});
    watchdog.DevicesAtStart = [this] { return atStart; };
    pads.Reattach(pad1);
    Tick();
    EXPECT_EQ(lamps[0], true);
    EXPECT_TRUE(devices.Judge(1).objJudgeDevice);
}

}  // namespace
