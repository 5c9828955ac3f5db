// The countdown clock: m:ss texts, the last-second rule, banking, CycleOnce and refusals.
#include <gtest/gtest.h>

#include <limits>

#include "platform/Time.h"
#include "sparring/engine/clsTimer.h"

namespace {

// The fake tick source starts at 50,000 ms. Every elapsed time the timer measures comes from this
// source, so the tests move time only through ticks.
struct TimerTest : ::testing::Test {
    platform::FakeTickSource ticks{50'000};
    clsTimer timer{ticks};

    // One pass of the owner's loop.
    void Poll() {
        // The clock reaches 0:00 and stops inside this pass. TimeRemaining is called only while
        // the clock still runs, as in the owner's loop.
        timer.SecondsRemaining();
        if (timer.Running()) timer.TimeRemaining();
    }

    // A clock with less than a second left starts, and its first poll stops it at 0:00.
    void ExpectOnePassOnly() {
        EXPECT_TRUE(timer.StartTimer());
        EXPECT_TRUE(timer.Running());
        Poll();
        EXPECT_FALSE(timer.Running());
        EXPECT_EQ(timer.DisplayMillisecondsRemaining(), 0);
        EXPECT_EQ(timer.DisplayTimeRemaining(), "0:00");
    }
};

// With nothing loaded, the text is empty rather than "0:00". StartTimer reports success but the
// clock does not run.
TEST_F(TimerTest, NewClockIsEmpty) {
    EXPECT_FALSE(timer.Running());
    EXPECT_EQ(timer.DisplayTimeRemaining(), "");
    EXPECT_EQ(timer.TotalMillisecondsRemaining(), 0);
    EXPECT_TRUE(timer.StartTimer());
    EXPECT_FALSE(timer.Running());  // nothing left and no CycleOnce
}

// A reset loads seconds × 1000 + 999 ms, so 1:30 stays on show for the whole first second. At
// 89,100 ms elapsed, 1,899 ms are left and the text reads "0:01". At exactly 90,000 ms, 999 ms
// remain, which is under a second, so the poll stops the clock and empties it to 0:00.
TEST_F(TimerTest, NinetySecondsRunOutExactlyOnTime) {
    ASSERT_TRUE(timer.ResetTimer(90));
    EXPECT_EQ(timer.TotalMillisecondsRemaining(), 90'999);
    EXPECT_EQ(timer.DisplayMillisecondsRemaining(), 90'999);
    EXPECT_EQ(timer.DisplayTimeRemaining(), "1:30");

    ASSERT_TRUE(timer.StartTimer());
    EXPECT_EQ(timer.CurrentMillisecondStartTime(), 50'000);
    ticks.Advance(500);
    Poll();
    EXPECT_EQ(timer.DisplayTimeRemaining(), "1:30");
    EXPECT_EQ(timer.MillisecondsExpended(), 500);
    EXPECT_EQ(timer.CurrentSecondsExpended(), 0);  // 0.5 rounds to even

    ticks.Set(50'000 + 89'100);
    Poll();
    EXPECT_EQ(timer.DisplayTimeRemaining(), "0:01");
    EXPECT_TRUE(timer.Running());

    ticks.Set(50'000 + 90'000);
    Poll();
    EXPECT_FALSE(timer.Running());
    EXPECT_EQ(timer.DisplayMillisecondsRemaining(), 0);
    EXPECT_EQ(timer.TotalMillisecondsRemaining(), 0);
    EXPECT_EQ(timer.DisplayTimeRemaining(), "0:00");
}

// Resetting to the whole seconds loads c.ms / 1000 × 1000 + 999 ms, and running off 999 − c.ms %
// 1000 ms leaves exactly c.ms. For example, 5,000 loads 5,999 and runs 999 off, while 7,999 needs
// no run. Minutes are not wrapped into hours: 125:59 is shown as is. TimeRemaining rebuilds the
// text even though the clock is stopped.
TEST_F(TimerTest, DisplayTexts) {
    struct Case {
        std::int32_t ms;
        const char* text;
    };
    const Case cases[] = {{600'000, "10:00"}, {7'999, "0:07"}, {59'999, "0:59"}, {60'000, "1:00"},
                          {5'000, "0:05"},   {0, "0:00"},     {125 * 60'000 + 59'999, "125:59"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        // Load exactly c.ms: reset to the whole seconds, then run off the spare milliseconds.
        ASSERT_TRUE(timer.ResetTimer(c.ms / 1000));
        if (c.ms >= 1000) {
            timer.StartTimer();
            ticks.Advance(999 - (c.ms % 1000));
            timer.StopTimer();
            ASSERT_EQ(timer.DisplayMillisecondsRemaining(), c.ms);
        }
        timer.TimeRemaining();
        EXPECT_EQ(timer.DisplayTimeRemaining(), std::string(c.text));
    }
}

// ResetTimer(0) still adds the 999 ms spare. That is under a second, so the text already reads
// 0:00.
TEST_F(TimerTest, ResetToZeroStartsAndStopsAtFirstPoll) {
    ASSERT_TRUE(timer.ResetTimer(0));
    EXPECT_EQ(timer.DisplayMillisecondsRemaining(), 999);
    EXPECT_EQ(timer.DisplayTimeRemaining(), "0:00");
    ExpectOnePassOnly();
}

// An emptied clock ignores StartTimer. With CycleOnce set, it runs for exactly one poll.
TEST_F(TimerTest, RunOutClockStartsOnlyWithCycleOnce) {
    timer.ResetTimer(1);
    timer.StartTimer();
    ticks.Advance(1000);
    Poll();
    ASSERT_FALSE(timer.Running());

    EXPECT_TRUE(timer.StartTimer());
    EXPECT_FALSE(timer.Running());

    timer.SetCycleOnce(true);
    ExpectOnePassOnly();
    EXPECT_FALSE(timer.CycleOnce());  // cleared by the start it allowed
}

// 90,999 − 45,599 leaves 45,400 ms, which stopping banks. The 10,000 ms spent stopped are not
// counted. After another 400 ms running, 45,000 ms remain and the text reads "0:45".
TEST_F(TimerTest, StopBanksTheRestAndResumes) {
    timer.ResetTimer(90);
    timer.StartTimer();
    ticks.Advance(45'599);  // 45,400 ms left
    Poll();
    const std::string shown = timer.DisplayTimeRemaining();
    ticks.Advance(0);
    timer.StopTimer();
    EXPECT_FALSE(timer.Running());
    EXPECT_EQ(timer.TotalMillisecondsRemaining(), 45'400);
    EXPECT_EQ(timer.DisplayMillisecondsRemaining(), 45'400);
    EXPECT_EQ(timer.DisplayTimeRemaining(), shown);  // not rebuilt by the stop

    ticks.Advance(10'000);  // time while stopped does not count
    timer.StartTimer();
    ticks.Advance(400);
    Poll();
    EXPECT_EQ(timer.DisplayMillisecondsRemaining(), 45'000);
    EXPECT_EQ(timer.DisplayTimeRemaining(), "0:45");
}

// 1,999 − 1,399 leaves 600 ms, under a second, so stopping empties the bank instead of keeping it.
TEST_F(TimerTest, StopInTheLastSecondEmptiesTheClock) {
    timer.ResetTimer(1);
    timer.StartTimer();
    ticks.Advance(1'399);  // 600 ms left
    timer.StopTimer();
    EXPECT_EQ(timer.TotalMillisecondsRemaining(), 0);
    EXPECT_EQ(timer.DisplayTimeRemaining(), "0:00");
}

// While running, both calls return true but leave the bank at 90,999 and the start at 50,000.
// After 2,000 ms, 88,999 ms remain, shown as "1:28".
TEST_F(TimerTest, ResetAndStartChangeNothingWhileRunning) {
    timer.ResetTimer(90);
    timer.StartTimer();
    ticks.Advance(2'000);
    EXPECT_TRUE(timer.ResetTimer(30));
    EXPECT_TRUE(timer.StartTimer());  // a second start does not restart the count either
    EXPECT_TRUE(timer.Running());
    EXPECT_EQ(timer.TotalMillisecondsRemaining(), 90'999);
    EXPECT_EQ(timer.CurrentMillisecondStartTime(), 50'000);
    Poll();
    EXPECT_EQ(timer.DisplayTimeRemaining(), "1:28");
}

// seconds × 1000 + 999 must fit a signed 32-bit value: 2,147,483 gives 2,147,483,999, above
// 2,147,483,647, so that reset is refused. A refused reset leaves the start time, bank and text
// exactly as they were after the stop.
TEST_F(TimerTest, ResetWithDurationThatDoesNotFitChangesNothing) {
    timer.ResetTimer(90);
    timer.StartTimer();
    ticks.Advance(5'000);
    timer.StopTimer();
    const auto start = timer.CurrentMillisecondStartTime();
    const auto bank = timer.TotalMillisecondsRemaining();
    const auto text = timer.DisplayTimeRemaining();

    // 2,147,483,999 ms and -2,147,484,000 ms do not fit a Long
    for (const std::int32_t seconds : {2'147'483, -2'147'484}) {
        SCOPED_TRACE(seconds);
        EXPECT_FALSE(timer.ResetTimer(seconds));
        EXPECT_EQ(timer.CurrentMillisecondStartTime(), start);
        EXPECT_EQ(timer.TotalMillisecondsRemaining(), bank);
        EXPECT_EQ(timer.DisplayMillisecondsRemaining(), bank);
        EXPECT_EQ(timer.DisplayTimeRemaining(), text);
    }

    // 2,147,482 gives 2,147,482,999 ms, which fits. Its minute count does not fit 16 bits, so the
    // text is left empty and TimeRemaining returns false. 32,767 × 60 + 59 seconds is the largest
    // load whose text can be built.
    EXPECT_TRUE(timer.ResetTimer(2'147'482));  // the largest that fits
    EXPECT_EQ(timer.TotalMillisecondsRemaining(), 2'147'482'999);
    EXPECT_EQ(timer.DisplayTimeRemaining(), "");  // 35,791 minutes do not fit a 16-bit integer
    EXPECT_FALSE(timer.TimeRemaining());

    EXPECT_TRUE(timer.ResetTimer(32'767 * 60 + 59));
    EXPECT_EQ(timer.DisplayTimeRemaining(), "32767:59");
}

// EndTimer empties the bank and the display, sets the text to "0:00" and stops the clock. It
// leaves CycleOnce (set again after the start cleared it) and the start time untouched. With
// CycleOnce then off, the empty clock will not start.
TEST_F(TimerTest, EndTimerEmptiesWhateverTheState) {
    timer.ResetTimer(90);
    timer.SetCycleOnce(true);
    timer.StartTimer();
    timer.SetCycleOnce(true);
    ticks.Advance(3'000);
    EXPECT_TRUE(timer.EndTimer());
    EXPECT_FALSE(timer.Running());
    EXPECT_EQ(timer.TotalMillisecondsRemaining(), 0);
    EXPECT_EQ(timer.DisplayMillisecondsRemaining(), 0);
    EXPECT_EQ(timer.DisplayTimeRemaining(), "0:00");
    EXPECT_TRUE(timer.CycleOnce());  // kept
    EXPECT_EQ(timer.CurrentMillisecondStartTime(), 50'000);

    timer.SetCycleOnce(false);
    timer.StartTimer();
    EXPECT_FALSE(timer.Running());
}

// SetSecondsRemaining loads exactly 30,000 ms, with no 999 ms spare, and does not rebuild the
// text, which still reads "0:10". 3,000,000 seconds overflows 32-bit milliseconds and throws,
// leaving the 30,000 ms in place.
TEST_F(TimerTest, SetSecondsRemainingLoadsWithoutSpareAndKeepsText) {
    timer.ResetTimer(10);
    timer.SetSecondsRemaining(30);
    EXPECT_EQ(timer.TotalMillisecondsRemaining(), 30'000);
    EXPECT_EQ(timer.DisplayMillisecondsRemaining(), 30'000);
    EXPECT_EQ(timer.DisplayTimeRemaining(), "0:10");
    EXPECT_THROW(timer.SetSecondsRemaining(3'000'000), std::exception);
    EXPECT_EQ(timer.TotalMillisecondsRemaining(), 30'000);
}

// The count starts 2,000 ms below the signed 32-bit maximum, and 4,000 ms of running cross it,
// leaving 10,999 − 4,000 = 6,999 ms. After 6,000 ms more, 999 ms are left, under a second, so the
// clock stops.
TEST_F(TimerTest, ClockCountsRightAcrossThe32BitTickWrap) {
    // 24.9 days of uptime: a signed 32-bit count would jump to negative here.
    ticks.Set(std::int64_t{std::numeric_limits<std::int32_t>::max()} - 2'000);
    timer.ResetTimer(10);
    timer.StartTimer();
    ticks.Advance(4'000);
    Poll();
    EXPECT_TRUE(timer.Running());
    EXPECT_EQ(timer.DisplayMillisecondsRemaining(), 6'999);
    EXPECT_EQ(timer.DisplayTimeRemaining(), "0:06");
    ticks.Advance(6'000);
    Poll();
    EXPECT_FALSE(timer.Running());
}

}  // namespace
