#pragma once

#include <functional>
#include <vector>

namespace benchmark {
class State;
}

namespace lw {

class Driver;

/// The processor time of the calling thread. Unlike the wall clock, it stands still while other programs have the core.
double ThreadSeconds();

double Percentile(std::vector<double> values, int percent);

/// Times whole frames of a running game, up to the draw list, after four seconds of warming up. `act` runs before each.
void MeasureFrames(benchmark::State& state, Driver& driver, const std::function<void()>& act);

}  // namespace lw
