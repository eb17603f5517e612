#include <benchmark/benchmark.h>

#include "app/main_scene_installer.hpp"
#include "frame_meter.hpp"
#include "playtest/driver.hpp"
#include "playtest/veteran.hpp"
#include "screens/hud/ads_reward_spawner.hpp"

namespace lw {
namespace {

/// A floor of thirty lines under a rain that starts anew every two seconds.
void RewardRain(benchmark::State& state) {
    Driver driver;
    StartOnTheFloor(driver, {.lines = 30, .rocketStages = 10});

    MainScene& scene = *driver.Game().GetMainScene();
    AdsRewardSpawner rain(scene.services, scene.layers);
    MeasureFrames(state, driver, [&, count = 0]() mutable {
        if (count++ % 120 == 0) rain.SpawnItems(RewardItemType::X2);
    });
}
BENCHMARK(RewardRain)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lw
