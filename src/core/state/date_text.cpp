/*
 * Converts between UTC instants and date texts of fixed width. Parsing picks numbers from fixed
 * positions and lets `ToDateText` judge the result.
 */
#include "core/state/date_text.hpp"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

namespace lw {

using namespace std::chrono;

std::string ToDateText(UtcTime time) {
    // Rounds down, not towards zero, so half a second before 1970 gives 23:59:59 of the day
    // before.
    const auto whole = std::clamp(floor<seconds>(time), EarliestDate, LatestDate);
    const year_month_day date(floor<days>(whole));
    const hh_mm_ss clock(whole - floor<days>(whole));
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()), unsigned(date.day()),
                       int(date.year()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<UtcTime> ParseDateText(std::string_view text) {
    if (text.size() != std::string_view("MM/dd/yyyy HH:mm:ss").size()) return std::nullopt;
    // Without digits the value stays 0; the checks below sort that out.
    const auto number = [text](int start, int digits) {
        int value = 0;
        std::from_chars(text.data() + start, text.data() + start + digits, value);
        return value;
    };
    const year_month_day date = year(number(6, 4)) / number(0, 2) / number(3, 2);
    if (!date.ok()) return std::nullopt;
    // An hour of 24 rolls into the next day, so the text written back differs and is refused.
    const UtcTime time = sys_days(date) + hours(number(11, 2)) + minutes(number(14, 2)) + seconds(number(17, 2));
    // Only a well-formed text is written back as it was read.
    return ToDateText(time) == text ? std::optional(time) : std::nullopt;
}

}  // namespace lw
