// One short match on the real clock and the real event-queue yield: timers fire inside the clock
// loop, the loop ends when the time is up, and the result is announced. Nothing here is timed; the
// round is one second long so the test stays quick.
#include <QTimer>
#include <SDL.h>

#include "RunFixture.h"
#include "platform/QtEventYield.h"
#include "sparring/judges/SdlGameDevices.h"
#include "../judges/VirtualPad.h"

namespace {

class RealTimeConsole : public RunConsole {
protected:
    platform::SteadyTickSource realTicks;
    platform::QtEventYield realYield;

    void SetUp() override {
        platform::services().ticks = &realTicks;
        platform::services().yield = &realYield;
        console = new frmOSMatch;
    }
};

TEST_F(RealTimeConsole, AOneSecondMatchRunsOutOnTheRealClockWithAPressInTheMiddle) {
    MatchSetup setup;
    setup.rounds = '1';
    setup.duration = '1';
    StartMatch(setup);

    bool pressedWhileRunning = false;
    QTimer::singleShot(300, console, [&] {
        pressedWhileRunning = MainButton() == "Timeout";
        AddPoints(1, 2);
    });
    PressMain();  // returns when the clock has run out

    EXPECT_TRUE(pressedWhileRunning);
    EXPECT_EQ(Caption(console->lblMainTimer), "0:00");
    EXPECT_TRUE(console->blnRegulationOver);
    EXPECT_EQ(console->dblMatchWinnerCode, 1);
    EXPECT_EQ(frmOSMatch::Text(console->txtWinningMessage), "Winner is Blue by Superiority. ");
    EXPECT_EQ(MainButton(), "Resume Match");
    EXPECT_TRUE(platform::FileExists(platform::ProgramPath("matchhistory/CurrentMatch/CurrentMatch.txt")));
    console->timWinner->stop();
}

TEST_F(RealTimeConsole, TwoJudgesPadsScoreWhileTheClockRuns) {
    // The real device layer with two SDL virtual pads: their presses reach the console through the
    // layer's own timer inside the clock loop and are confirmed on the same clock as the match.
    judges::SdlGameDevices sdl;
    ASSERT_TRUE(sdl.Available());
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a game controller is attached to this machine";
    judges::InstallGameDevices(&sdl);
    SDL_Joystick* pads[2] = {};
    // The console lets go of its devices before the pads and the layer go, whatever the test found.
    const struct Cleanup {
        frmOSMatch*& console;
        SDL_Joystick** pads;
        ~Cleanup() {
            delete console;
            console = nullptr;
            for (int i = 0; i < 2; ++i)
                if (pads[i]) SDL_JoystickClose(pads[i]);
            for (int i = SDL_NumJoysticks() - 1; i >= 0; --i)
                if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
            judges::InstallGameDevices(nullptr);
        }
    } cleanup{console, pads};
    const char* names[2] = {"Judge Pad A", "Judge Pad B"};
    for (int i = 0; i < 2; ++i) {
        pads[i] = AttachVirtualPad(names[i], 0x0079, 0x0011);
        ASSERT_NE(pads[i], nullptr) << SDL_GetError();
    }
    QComboBox* type = console->cboControllerType;
    type->setCurrentIndex(type->findText("USB Game Devices"));
    emit type->activated(type->currentIndex());
    console->cmdUSBDetect->click();
    console->txtNumberOfJudges->setText("2");
    console->txtJudgesToConfirm->setText("2");
    MatchSetup setup;
    setup.rounds = '1';
    setup.duration = '1';
    StartMatch(setup);

    // Both judges press Blue 1 (button 7 in the built-in map) in the middle of the round.
    QTimer::singleShot(300, console, [&] {
        for (SDL_Joystick* pad : pads) SDL_JoystickSetVirtualButton(pad, 7, 1);
    });
    PressMain();  // returns when the clock has run out

    EXPECT_EQ(Caption(console->lblBlueScore), "1");
    EXPECT_EQ(Caption(console->lblRedScore), "0");
    console->timWinner->stop();
}

}  // namespace
