/*
 * Supplies the real clock sources behind TickSource and DateTimeSource, and formats a date and
 * time as the underscore-separated stamp used in file names.
 */
#include "Time.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace platform {

std::int64_t SteadyTickSource::Ticks() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

DateTimeValue SystemDateTimeSource::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // std::tm counts years from 1900 and months from 0, hence the two offsets.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string FileStamp(const DateTimeValue& t) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d_%02d_%02d_%02d_%02d_%02d", t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second);
    return buf;
}

}  // namespace platform
