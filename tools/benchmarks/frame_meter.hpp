#pragma once

#include <functional>

namespace benchmark {
class State;
}

namespace lw {

class Driver;

/// Times whole frames of a running game, up to the draw list, after four seconds of warming up. `act` runs before each.
void MeasureFrames(benchmark::State& state, Driver& driver, const std::function<void()>& act);

}  // namespace lw
