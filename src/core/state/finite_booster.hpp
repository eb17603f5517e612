#pragma once

#include <cstdint>

#include "core/state/enums.hpp"
#include "engine/signals/property.hpp"

namespace lw {

class Clock;
class Scheduler;

/// A boost that runs for a fixed span of wall-clock time. Instants are Unix seconds.
struct FiniteBooster {
    std::int64_t EndTime() const { return startTime + duration; }

    /// Stores the answer in `timeLeft`. It is negative once the end has passed.
    std::int64_t TimeBeforeFinish(std::int64_t currentTime);

    /// Keeps `timeLeft` up to date once a second. The subscription must end before the booster does.
    Subscription StartTicker(Scheduler& scheduler, const Clock& clock);

    BoosterType type = BoosterType::Profit;
    int id = 0;
    float coof = 0;  ///< The multiplier.
    std::int64_t startTime = 0;
    std::int64_t duration = 0;
    bool is_profit_booster = true;
    Property<std::int64_t> timeLeft{300};
};

}  // namespace lw
