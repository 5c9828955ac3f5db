#pragma once
// A countdown clock on the millisecond tick counter, shown as m:ss (minutes unpadded). It has no
// timer of its own: the owner starts, stops and polls it.
#include <cstdint>
#include <string>

#include "platform/Time.h"

class clsTimer {
public:
    // The console passes *platform::services().ticks.
    explicit clsTimer(const platform::TickSource& ticks);

    std::string DisplayTimeRemaining() const;
    bool Running() const;
    void SetRunning(bool value);           // the flag only; the times are not touched
    void SetCycleOnce(bool value);         // lets the next start succeed with no time left
    bool CycleOnce() const;
    std::int64_t CurrentMillisecondStartTime() const;  // tick count at the last start
    std::int64_t TimerNow() const;                     // the current tick count
    std::int32_t TotalMillisecondsRemaining() const;   // the bank as of the last reset or stop
    std::int32_t CurrentSecondsExpended() const;       // seconds since the last start, as of the last poll
    std::int32_t DisplayMillisecondsRemaining() const; // remaining time as of the last poll
    std::int32_t MillisecondsExpended() const;
    // Sets the bank and the polled time to lngSeconds x 1000 (display text unchanged); a value
    // whose milliseconds do not fit throws platform::RuntimeError 6 and changes nothing.
    void SetSecondsRemaining(std::int32_t lngSeconds);

    bool StartTimer();
    bool StopTimer();
    bool ResetTimer(std::int32_t lngTimerSeconds);
    bool EndTimer();
    bool SecondsRemaining();  // the poll
    bool TimeRemaining();     // rebuilds the display text from the polled time

private:
    std::int64_t ExpendedSinceStart() const;  // milliseconds since the last start, as of now

    const platform::TickSource& m_ticks;
    std::int32_t m_totalMillisecondsRemaining = 0;
    std::int64_t m_currentMillisecondStartTime = 0;
    std::int32_t m_millisecondsExpended = 0;
    std::int32_t m_displayMillisecondsRemaining = 0;
    std::string m_displayTimeRemaining;
    bool m_running = false;
    bool m_cycleOnce = false;
};
