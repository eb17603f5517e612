/*
 * Reads the system's time and zone offset, and converts local time to UTC by trying offsets.
 */
#include "engine/time/clock.hpp"

#include <algorithm>
#include <ctime>

namespace lw {

std::chrono::seconds Clock::UtcOffset(UtcTime at) const {
    const std::time_t instant = std::chrono::floor<std::chrono::seconds>(at).time_since_epoch().count();
    std::tm fields{};
    return std::chrono::seconds(localtime_r(&instant, &fields) ? fields.tm_gmtoff : 0);
}

UtcTime Clock::ToUtc(LocalTime time) const {
    const UtcTime asIfUtc(time.time_since_epoch());
    const UtcTime first = asIfUtc - UtcOffset(asIfUtc);
    const UtcTime second = asIfUtc - UtcOffset(first);
    // When clocks go from +1 to +2 at 02:00, 02:30 does not exist: the guesses are 00:30 and 01:30
    // UTC, and the later one is given.
    return ToLocal(second) == time ? second : std::max(first, second);
}

UtcTime SystemClock::UtcNow() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

}  // namespace lw
