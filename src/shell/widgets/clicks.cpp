/*
 * Turns a button's signals into throttled clicks or a repeated action, timed by the stage's
 * scheduler, and returns the subscription to the caller.
 */
#include "shell/widgets/clicks.hpp"

#include <limits>

#include "engine/scene/stage.hpp"
#include "engine/ui/button.hpp"

namespace lw::Extension {
namespace {

constexpr double ThrottleSeconds = 0.2;

// The subscriptions of one press; the next press replaces both.
struct Hold {
    Subscription repeating;
    Subscription release;
};

}  // namespace

Subscription ActionWithThrottle(Button& button, std::function<void()> action) {
    const Scheduler& time = button.GetStage().scheduler;
    // Minus infinity lets the first click through. Only accepted clicks move `last`: of clicks at
    // 0, 0.15 and 0.25 seconds, the first and third act.
    return button.clicked.Subscribe(
        [&time, action = std::move(action), last = -std::numeric_limits<double>::infinity()]() mutable {
            if (time.Time() - last < ThrottleSeconds) return;
            last = time.Time();
            action();
        });
}

Subscription ActionOnHold(Button& button, std::function<void()> action, float interval, float delay) {
    return button.Events().pressed.Subscribe(
        [&button, action = std::move(action), interval, delay, hold = std::make_shared<Hold>()] {
            Scheduler& time = button.GetStage().scheduler;
            hold->release = button.Events().released.Subscribe([&repeating = hold->repeating] { repeating.Cancel(); });
            // Ticks count from the press, and the early ones are skipped: with interval 0.1 and
            // delay 0.5, the tick at 0.5 seconds is the first to act, and the tolerance keeps
            // rounding from losing it.
            hold->repeating = time.Every(interval, [&button, &time, action, from = time.Time() + delay] {
                if (time.Time() + Scheduler::Tolerance >= from && button.IsInteractable() && button.IsShown()) action();
            });
        });
}

}  // namespace lw::Extension
