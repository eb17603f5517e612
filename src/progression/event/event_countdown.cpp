/*
 * Counts the seconds to the end of the moon event while it is available, and otherwise to its next
 * start.
 */
#include "progression/event/event_countdown.hpp"

#include "core/player/event_timings.hpp"
#include "core/player/player_data.hpp"
#include "core/time/time_text.hpp"
#include "shell/services.hpp"

namespace lw {

std::int64_t EventCountdown(const Services& services) {
    const IEventTimings& timings = services.eventTimings;
    const LocalTime until = services.player.IsMoonEventAvailable() ? timings.GetNextEnd() : timings.GetNextStart();
    // The timings are local, so they become UTC before the subtraction. Flooring turns 59.9 s into
    // 59 and -0.5 s into -1.
    return std::chrono::floor<std::chrono::seconds>(services.clock.ToUtc(until) - services.clock.UtcNow()).count();
}

std::string EventCountdownText(const Services& services) {
    return Utils::GenerateLongTimeTextDays(EventCountdown(services));
}

}  // namespace lw
