/*
 * Formats seconds as countdown text, dropping smaller units as the time grows. The long form hands
 * times under an hour to the short one, and the millisecond form truncates to whole seconds first.
 */
#include "core/time/time_text.hpp"

#include <fmt/core.h>

namespace lw::Utils {
namespace {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;

}  // namespace

std::string GenerateShotTimeTextHours(std::int64_t time) {
    if (time <= Minute) return fmt::format("{}s", time);
    if (time < Hour) return fmt::format("{}m {}s", time / Minute, time % Minute);
    // The operators apply left to right: 7384 % 3600 is 184, and 184 / 60 gives "2h 3m".
    return fmt::format("{}h {}m", time / Hour, time % Hour / Minute);
}

std::string GenerateLongTimeTextDays(std::int64_t time) {
    if (time < Hour) return GenerateShotTimeTextHours(time);
    if (time < Day) return fmt::format("{}h {}m {}s", time / Hour, time % Hour / Minute, time % Minute);
    return fmt::format("{}d {}h {}m", time / Day, time % Day / Hour, time % Hour / Minute);
}

std::string GenerateTimeTextFromTs(std::chrono::milliseconds time) {
    using namespace std::chrono_literals;
    // Truncation would turn 60.5 seconds into 60, which reads "60s". Exactly 60 seconds still
    // does.
    if (time > 60s && time < 61s) return "1m 0s";
    return GenerateLongTimeTextDays(std::chrono::duration_cast<std::chrono::seconds>(time).count());
}

}  // namespace lw::Utils
