// One short match on the real clock and the real event-queue yield: timers fire inside the clock
// loop, the loop ends when the time is up, and the result is announced. Nothing here is timed; the
// round is one second long so the test stays quick.
#include <QTimer>

#include "RunFixture.h"
#include "platform/QtEventYield.h"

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
    setup.rounds = "1";
    setup.duration = "1";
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

}  // namespace
