#include <benchmark/benchmark.h>

#include "core/state/game_state.hpp"
#include "frame_meter.hpp"
#include "playtest/driver.hpp"
#include "playtest/veteran.hpp"

namespace lw {
namespace {

/// Thirty lines may cost at most twice what two do, also at the level at which their cycles are shortest.
void ProductionLinesFrame(benchmark::State& state) {
    const auto lines = static_cast<int>(state.range(0));
    const auto raiseLevels = [&](GameState& game) {
        for (int id = 0; id < lines; ++id) game.catwalkStates.at(id).levelCount = static_cast<int>(state.range(1));
    };
    Driver driver;
    StartOnTheFloor(driver, {.lines = lines, .rocketStages = 10, .adjust = raiseLevels});
    MeasureFrames(state, driver, [] {});
}
BENCHMARK(ProductionLinesFrame)
    ->ArgNames({"lines", "level"})
    ->ArgsProduct({{2, 30}, {1, 800}})
    ->Iterations(3600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lw
