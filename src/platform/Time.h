#pragma once
// Time bases: a monotonic millisecond tick counter and the date and time of day, each replaceable.
#include <cstdint>
#include <string>

namespace platform {

class TickSource {
public:
    virtual ~TickSource() = default;
    // Milliseconds on a monotonic 64-bit count; never wraps in practice.
    virtual std::int64_t Ticks() const = 0;
};

class SteadyTickSource final : public TickSource {
public:
    std::int64_t Ticks() const override;
};

class FakeTickSource final : public TickSource {
public:
    explicit FakeTickSource(std::int64_t start = 1000) : m_now(start) {}
    std::int64_t Ticks() const override { return m_now; }
    void Advance(std::int64_t ms) { m_now += ms; }
    void Set(std::int64_t ms) { m_now = ms; }

private:
    std::int64_t m_now;
};

struct DateTimeValue {
    int Year = 2000, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
};

class DateTimeSource {
public:
    virtual ~DateTimeSource() = default;
    virtual DateTimeValue Now() const = 0;
};

class SystemDateTimeSource final : public DateTimeSource {
public:
    DateTimeValue Now() const override;
};

class FakeDateTimeSource final : public DateTimeSource {
public:
    DateTimeValue Value;
    DateTimeValue Now() const override { return Value; }
};

// "YYYY_MM_DD_HH_NN_SS": the stamp in history and progress file names.
std::string FileStamp(const DateTimeValue& t);

}  // namespace platform
