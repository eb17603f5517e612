#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/clock.hpp"

namespace lw {

/// The form in which dates are stored, whatever the player's language: "07/04/2024 18:30:05". Fractions of a second are
/// dropped, and a time outside the years 1 to 9999 gives the nearest one inside.
std::string ToDateText(UtcTime time);

/// Nothing unless the text is exactly of that form and names a real date.
std::optional<UtcTime> ParseDateText(std::string_view text);

/// The first and the last second that a date text can hold.
inline constexpr std::chrono::sys_seconds EarliestDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
inline constexpr std::chrono::sys_seconds LatestDate =
    std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - std::chrono::seconds(1);

/// Brings stored Unix seconds between 1970 and the latest date, where arithmetic on them cannot overflow.
constexpr std::int64_t ClampUnixTime(std::int64_t time) {
    return std::clamp<std::int64_t>(time, 0, LatestDate.time_since_epoch().count());
}

}  // namespace lw
