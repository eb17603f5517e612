#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "engine/time/clock.hpp"

namespace lw::Extension {

/// Unix seconds, truncated towards zero.
inline std::int64_t TotalSeconds(UtcTime time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

/// Takes away the seconds of the minute. Their fraction stays.
template <class Time>
Time DropSeconds(Time time) {
    using namespace std::chrono;
    return time - (floor<seconds>(time) - floor<minutes>(time));
}

}  // namespace lw::Extension

namespace lw::Utils {

/// Unix seconds.
inline std::int64_t GetCurrentUtcTime(const Clock& clock) {
    return Extension::TotalSeconds(clock.UtcNow());
}

/// A time outside the years 1 to 9999 gives the nearest one inside them.
inline UtcTime GetDate(std::int64_t unixTime) {
    return UtcTime(std::chrono::seconds(std::clamp<std::int64_t>(unixTime, -62'135'596'800, 253'402'300'799)));
}

inline LocalTime UnixTimeStampToDateTime(const Clock& clock, std::int64_t unixTime) {
    return clock.ToLocal(GetDate(unixTime));
}

/// Midnight of the first day of the month that lies `monthsLater` after the date's. Takes UTC or local time.
template <class Time>
Time GetStartOfMonth(Time date, int monthsLater = 0) {
    using namespace std::chrono;
    const year_month_day day{floor<days>(date)};
    const sys_days first{(day.year() / day.month() + months(monthsLater)) / 1};
    return Time(first.time_since_epoch());
}

/// The month's last second.
template <class Time>
Time GetEndOfMonth(Time date) {
    return GetStartOfMonth(date, 1) - std::chrono::seconds(1);
}

}  // namespace lw::Utils
