#pragma once

#include <functional>

#include "engine/signals/subscription.hpp"

namespace lw {

class Button;

namespace Extension {

/// Runs the action on a click, and ignores the further clicks of the next 200 ms of game time.
Subscription ActionWithThrottle(Button& button, std::function<void()> action);

/// Repeats the action every `interval` seconds once the button has been held for `delay`, until it is let go.
Subscription ActionOnHold(Button& button, std::function<void()> action, float interval, float delay);

}  // namespace Extension
}  // namespace lw
