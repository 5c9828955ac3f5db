#include "clsTimer.h"

#include <cmath>
#include <limits>

#include "FalseOnFailure.h"
#include "platform/Conversions.h"
#include "platform/RuntimeError.h"

namespace {

constexpr std::int64_t kLastSecondMs = 1000;  // less than this left counts as none

// 32-bit Long arithmetic with the classic overflow failure.
std::int32_t ToLong(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw platform::RuntimeError(platform::errOverflow);
    return static_cast<std::int32_t>(value);
}

}  // namespace

clsTimer::clsTimer(const platform::TickSource& ticks) : m_ticks(ticks) {}

std::string clsTimer::DisplayTimeRemaining() const { return m_displayTimeRemaining; }
bool clsTimer::Running() const { return m_running; }
void clsTimer::SetRunning(bool value) { m_running = value; }
void clsTimer::SetCycleOnce(bool value) { m_cycleOnce = value; }
bool clsTimer::CycleOnce() const { return m_cycleOnce; }
std::int64_t clsTimer::CurrentMillisecondStartTime() const { return m_currentMillisecondStartTime; }
std::int64_t clsTimer::TimerNow() const { return m_ticks.Ticks(); }
std::int32_t clsTimer::TotalMillisecondsRemaining() const { return m_totalMillisecondsRemaining; }
std::int32_t clsTimer::CurrentSecondsExpended() const {
    return platform::CLng(static_cast<double>(m_millisecondsExpended) / 1000.0);
}
std::int32_t clsTimer::DisplayMillisecondsRemaining() const { return m_displayMillisecondsRemaining; }
std::int32_t clsTimer::MillisecondsExpended() const { return m_millisecondsExpended; }

void clsTimer::SetSecondsRemaining(std::int32_t lngSeconds) {
    const std::int32_t ms = ToLong(static_cast<std::int64_t>(lngSeconds) * 1000);
    m_totalMillisecondsRemaining = ms;
    m_displayMillisecondsRemaining = ms;
}

bool clsTimer::ResetTimer(std::int32_t lngTimerSeconds) {
    return FalseOnFailure([&] {
        if (m_running) return true;
        // Work the duration out before touching anything: a duration that does not fit leaves the
        // clock exactly as it was instead of half reset.
        // The seconds in milliseconds must fit a Long before the 999 are added, or a large negative
        // duration would be taken with a negative bank.
        const std::int32_t ms = ToLong(ToLong(static_cast<std::int64_t>(lngTimerSeconds) * 1000) + std::int64_t{999});
        m_currentMillisecondStartTime = 0;
        m_totalMillisecondsRemaining = ms;
        m_displayMillisecondsRemaining = ms;
        m_millisecondsExpended = 0;
        TimeRemaining();  // catches its own failure (minutes beyond 16 bits leave the text empty)
        return true;
    });
}

bool clsTimer::StartTimer() {
    return FalseOnFailure([this] {
        if (m_running) return true;
        if (m_displayMillisecondsRemaining <= 0 && !m_cycleOnce) return true;
        m_cycleOnce = false;
        m_running = true;
        m_currentMillisecondStartTime = m_ticks.Ticks();
        return true;
    });
}

std::int64_t clsTimer::ExpendedSinceStart() const {
    // On the 64-bit monotonic count the difference is right however long the system has been up.
    return m_ticks.Ticks() - m_currentMillisecondStartTime;
}

bool clsTimer::SecondsRemaining() {
    return FalseOnFailure([this] {
        if (!m_running) return true;
        const std::int64_t expended = ExpendedSinceStart();
        const std::int64_t remaining = m_totalMillisecondsRemaining - expended;
        if (remaining < kLastSecondMs) {
            m_displayMillisecondsRemaining = 0;
            m_millisecondsExpended = 0;
            m_displayTimeRemaining = "0:00";
            return StopTimer();
        }
        m_millisecondsExpended = ToLong(expended);
        m_displayMillisecondsRemaining = ToLong(remaining);
        return true;
    });
}

bool clsTimer::StopTimer() {
    return FalseOnFailure([this] {
        if (!m_running) return true;
        m_running = false;  // first, so a failure below still leaves the clock stopped
        const std::int64_t remaining = m_totalMillisecondsRemaining - ExpendedSinceStart();
        if (remaining < kLastSecondMs) {
            m_totalMillisecondsRemaining = 0;
            m_displayMillisecondsRemaining = 0;
            m_displayTimeRemaining = "0:00";
            return true;
        }
        m_totalMillisecondsRemaining = ToLong(remaining);
        m_displayMillisecondsRemaining = m_totalMillisecondsRemaining;
        return true;
    });
}

bool clsTimer::EndTimer() {
    m_running = false;
    m_totalMillisecondsRemaining = 0;
    m_millisecondsExpended = 0;
    m_displayMillisecondsRemaining = 0;
    m_displayTimeRemaining = "0:00";
    return true;
}

bool clsTimer::TimeRemaining() {
    return FalseOnFailure([this] {
        m_displayTimeRemaining.clear();
        const double ms = static_cast<double>(m_displayMillisecondsRemaining);
        const double minutes = std::floor(ms / 60000.0);
        if (minutes < -32768.0 || minutes > 32767.0) throw platform::RuntimeError(platform::errOverflow);
        const double seconds = std::floor((ms - minutes * 60000.0) / 1000.0);
        std::string secondsText = std::to_string(static_cast<int>(seconds));
        if (secondsText.size() < 2) secondsText.insert(0, 1, '0');
        m_displayTimeRemaining = std::to_string(static_cast<int>(minutes)) + ":" + secondsText;
        return true;
    });
}
