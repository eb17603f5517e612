#include <benchmark/benchmark.h>

#include "app/main_scene_installer.hpp"
#include "floor/rocket/minion_spawner.hpp"
#include "frame_meter.hpp"
#include "playtest/driver.hpp"
#include "playtest/veteran.hpp"

namespace lw {
namespace {

constexpr int Frames = 7200;
/// The wheel takes this long to reach the last line.
constexpr int FramesDown = 600;

/// Two minutes of a floor on which at least so many minions are about.
void Floor(benchmark::State& state, int lines, int minions, bool scrolling) {
    Driver driver;
    StartOnTheFloor(driver, {.lines = lines, .rocketStages = 8});

    Stage& stage = driver.Game().GetStage();
    MinionSpawner& spawner = driver.Game().GetMainScene()->WorldMinions();
    float deepest = 0;
    MeasureFrames(state, driver, [&, count = 0]() mutable {
        if (std::ssize(spawner.Minions()) < minions) spawner.SpawnMinions(1);
        if (scrolling) stage.pointer.Wheel(stage.Size() / 2, count++ / FramesDown % 2 == 0 ? -0.2F : 0.2F);
        deepest = std::max(deepest, stage.CameraCenter().y);
    });
    state.counters["minions"] = static_cast<double>(spawner.Minions().size());
    state.counters["deepest"] = deepest;
}
BENCHMARK_CAPTURE(Floor, TwoLines, 2, 0, false)->Iterations(Frames)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Floor, ThirtyLines, 30, 60, false)->Iterations(Frames)->Unit(benchmark::kMicrosecond);
/// A beginner scrolls past the soil of every line to come, down to the cave and back.
BENCHMARK_CAPTURE(Floor, ScrollingTheSoil, 1, 0, true)->Iterations(Frames)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Floor, Scrolling, 30, 60, true)->Iterations(Frames)->Unit(benchmark::kMicrosecond);

/// The popup that a line's level opens, the one most often seen, over that floor.
void PopupOverTheFloor(benchmark::State& state) {
    Driver driver;
    StartOnTheFloor(driver, {.lines = 30, .rocketStages = 8});
    MainScene& scene = *driver.Game().GetMainScene();
    scene.hub.ShowUpgradeModelPopup(scene.mining.Generators().front());
    driver.Wait(1);
    MeasureFrames(state, driver, [] {});
}
BENCHMARK(PopupOverTheFloor)->Iterations(Frames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lw
