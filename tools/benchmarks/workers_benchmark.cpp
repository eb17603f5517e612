#include <benchmark/benchmark.h>

#include "app/application.hpp"
#include "engine/scene/stage.hpp"
#include "frame_meter.hpp"
#include "playtest/driver.hpp"
#include "playtest/veteran.hpp"

namespace lw {
namespace {

/// Whole frames of the game, up to the draw list, while the wheel runs through the forty slots and back.
void ScrollingTheWorkers(benchmark::State& state) {
    Driver driver;
    StartOnTheFloor(driver, {});
    driver.Tap("workersUpgradeButton");
    driver.Wait(1);

    Stage& stage = driver.Game().GetStage();
    MeasureFrames(state, driver, [&, count = 0]() mutable {
        stage.pointer.Wheel(stage.Size() / 2, ++count % 240 < 120 ? -0.2F : 0.2F);
    });
}
BENCHMARK(ScrollingTheWorkers)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lw
