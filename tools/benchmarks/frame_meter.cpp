#include "frame_meter.hpp"

#include <algorithm>
#include <ctime>
#include <numeric>

#include <benchmark/benchmark.h>

#include "engine/graphics/painter.hpp"
#include "engine/scene/stage.hpp"
#include "playtest/driver.hpp"
#include "support/fake_graphics.hpp"

namespace lw {
namespace {

constexpr float Density = 0.5F;

/// Texts and nine-slices are skipped whole or not at all, so parts of them may lie this many canvas pixels outside.
constexpr float Overhang = 600;

double UnseenQuads(const DrawList& list, Vec2 canvas) {
    const Rect near =
        Rect::Between(Vec2{-Overhang, -Overhang} * Density, (canvas + Vec2{Overhang, Overhang}) * Density);
    return static_cast<double>(std::ranges::count_if(list.quads, [&](const Quad& quad) {
        const auto [left, right] =
            std::ranges::minmax(quad, {}, [](const Vertex& corner) { return corner.position.x; });
        const auto [top, bottom] =
            std::ranges::minmax(quad, {}, [](const Vertex& corner) { return corner.position.y; });
        return !near.Overlaps(Rect::Between({left.position.x, top.position.y}, {right.position.x, bottom.position.y}));
    }));
}

}  // namespace

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values.at((values.size() - 1) * percent / 100);
}

void MeasureFrames(benchmark::State& state, Driver& driver, const std::function<void()>& act) {
    FakeGraphicsDevice device;
    Painter painter(device);
    Stage& stage = driver.Game().GetStage();
    const auto frame = [&] {
        act();
        driver.Frame();
        painter.BeginFrame(Density);
        stage.Draw(painter);
    };
    for (int warmUp = 0; warmUp < 240; ++warmUp) frame();
    std::vector<double> microseconds;
    const auto keepMost = [&](const char* name, double value) {
        state.counters[name] = std::max(state.counters[name].value, value);
    };
    for ([[maybe_unused]] auto _ : state) {
        const double start = ThreadSeconds();
        frame();
        microseconds.push_back((ThreadSeconds() - start) * 1e6);
        keepMost("quads", static_cast<double>(painter.List().quads.size()));
        keepMost("draw_calls", static_cast<double>(painter.List().batches.size()));
        keepMost("unseen_quads", UnseenQuads(painter.List(), stage.Size()));
    }
    state.counters["mean_us"] =
        std::reduce(microseconds.begin(), microseconds.end()) / static_cast<double>(state.iterations());
    state.counters["p99_us"] = Percentile(microseconds, 99);
}

}  // namespace lw
