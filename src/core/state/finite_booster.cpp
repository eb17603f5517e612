/*
 * Works out how long a booster still runs and publishes it in `timeLeft`.
 */
#include "core/state/finite_booster.hpp"

#include "core/time/dates.hpp"
#include "engine/time/scheduler.hpp"

namespace lw {

std::int64_t FiniteBooster::TimeBeforeFinish(std::int64_t currentTime) {
    const std::int64_t left = EndTime() - currentTime;
    timeLeft.Set(left);
    return left;
}

Subscription FiniteBooster::StartTicker(Scheduler& scheduler, const Clock& clock) {
    // The callback keeps `this` and a reference to the clock, so the booster must not move and the
    // clock must outlive the subscription.
    return scheduler.Every(1, [this, &clock] { TimeBeforeFinish(Utils::GetCurrentUtcTime(clock)); });
}

}  // namespace lw
