/*
 * Counts down a coroutine's wait and resumes it once the time is up and its condition, if any,
 * holds.
 */
#include "engine/time/routine.hpp"

#include "engine/time/scheduler.hpp"

namespace lw {

bool Routine::Advance(double seconds) {
    promise_type& wait = handle_.promise();
    wait.secondsLeft -= seconds;
    if (wait.secondsLeft > Scheduler::Tolerance || (wait.condition && !wait.condition())) return true;
    // Cleared before resuming, as the next co_await stores its wait in the same promise.
    wait = {};
    handle_.resume();
    return !handle_.done();
}

}  // namespace lw
