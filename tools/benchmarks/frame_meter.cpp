#include "frame_meter.hpp"

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/graphics/painter.hpp"
#include "engine/scene/stage.hpp"
#include "playtest/driver.hpp"
#include "support/fake_graphics.hpp"

namespace lw {

void MeasureFrames(benchmark::State& state, Driver& driver, const std::function<void()>& act) {
    FakeGraphicsDevice device;
    Painter painter(device);
    const auto frame = [&] {
        act();
        driver.Frame();
        painter.BeginFrame(0.5F);
        driver.Game().GetStage().Draw(painter);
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

}  // namespace lw
