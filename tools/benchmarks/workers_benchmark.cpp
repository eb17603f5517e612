#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/application.hpp"
#include "engine/graphics/painter.hpp"
#include "engine/scene/stage.hpp"
#include "playtest/driver.hpp"
#include "playtest/veteran.hpp"
#include "support/fake_graphics.hpp"

namespace lw {
namespace {

/// Whole frames of the game, up to the draw list, while the wheel runs through the forty slots and back.
void ScrollingTheWorkers(benchmark::State& state) {
    FakeGraphicsDevice device;
    Painter painter(device);
    Driver driver;
    WriteVeteranSave(driver, {});
    driver.Start();
    EnterMainScene(driver);
    DismissPopups(driver);
    driver.Tap("workersUpgradeButton");
    driver.Wait(1);

    Stage& stage = driver.Game().GetStage();
    auto frame = [&, count = 0]() mutable {
        stage.pointer.Wheel(stage.Size() / 2, ++count % 240 < 120 ? -0.2F : 0.2F);
        driver.Frame();
        painter.BeginFrame(0.5F);
        stage.Draw(painter);
    };
    for (int warmUp = 0; warmUp < 240; ++warmUp) frame();
    std::vector<double> microseconds;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        microseconds.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(microseconds);
    state.counters["budget_us"] = 500;
    state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
    state.counters["quads"] = static_cast<double>(painter.List().quads.size());
    state.counters["draw_calls"] = static_cast<double>(painter.List().batches.size());
}
BENCHMARK(ScrollingTheWorkers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lw
