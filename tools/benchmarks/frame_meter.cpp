#include "frame_meter.hpp"

#include <algorithm>
#include <ctime>
#include <map>
#include <numeric>

#include <benchmark/benchmark.h>

#include "engine/graphics/graphics_device.hpp"
#include "engine/graphics/painter.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/viewport.hpp"
#include "platform/video/pictures.hpp"
#include "playtest/driver.hpp"

namespace lw {
namespace {

/// Texts and nine-slices are skipped whole or not at all, so parts of them may lie this many canvas pixels outside.
constexpr float Overhang = 600;

double UnseenQuads(const DrawList& list, Vec2 canvas, float density) {
    const Rect near =
        Rect::Between(Vec2{-Overhang, -Overhang} * density, (canvas + Vec2{Overhang, Overhang}) * density);
    return static_cast<double>(std::ranges::count_if(list.quads, [&](const Quad& quad) {
        const auto [left, right] =
            std::ranges::minmax(quad, {}, [](const Vertex& corner) { return corner.position.x; });
        const auto [top, bottom] =
            std::ranges::minmax(quad, {}, [](const Vertex& corner) { return corner.position.y; });
        return !near.Overlaps(Rect::Between({left.position.x, top.position.y}, {right.position.x, bottom.position.y}));
    }));
}

/// Rasterises as the window does, but keeps every picture, so that a second painter over it need not wait.
class RasterizingDevice final : public GraphicsDevice {
public:
    Bitmap Rasterize(const Sprite& sprite, int width, int height) override {
        auto [kept, isNew] = pictures_.try_emplace({&sprite, width, height});
        if (isNew) kept->second = RasterizeSvg(sprite, width, height);
        return kept->second;
    }
    int PageSize() const override { return 4096; }
    void Upload(int /*page*/, int /*x*/, int /*y*/, const Bitmap& /*bitmap*/) override {}

private:
    std::map<std::tuple<const Sprite*, int, int>, Bitmap> pictures_;
};

/// The convex polygon's area within the rectangle.
double AreaWithin(const Quad& quad, const Rect& rect) {
    std::vector<Vec2> polygon;
    for (const Vertex& corner : quad) polygon.push_back(corner.position);
    std::vector<Vec2> kept;
    // Cuts away what lies on the outer side of one edge at a time.
    const auto cut = [&](auto inside, auto crossing) {
        kept.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 from = polygon[i];
            const Vec2 to = polygon[(i + 1) % polygon.size()];
            if (inside(from)) kept.push_back(from);
            if (inside(from) != inside(to)) kept.push_back(crossing(from, to));
        }
        std::swap(polygon, kept);
    };
    const auto alongX = [](float edge) {
        return [edge](Vec2 from, Vec2 to) {
            return Vec2{edge, from.y + (to.y - from.y) * (edge - from.x) / (to.x - from.x)};
        };
    };
    const auto alongY = [](float edge) {
        return [edge](Vec2 from, Vec2 to) {
            return Vec2{from.x + (to.x - from.x) * (edge - from.y) / (to.y - from.y), edge};
        };
    };
    cut([&](Vec2 p) { return p.x >= rect.x; }, alongX(rect.x));
    cut([&](Vec2 p) { return p.x <= rect.Right(); }, alongX(rect.Right()));
    cut([&](Vec2 p) { return p.y >= rect.y; }, alongY(rect.y));
    cut([&](Vec2 p) { return p.y <= rect.Bottom(); }, alongY(rect.Bottom()));
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        twice += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
    }
    return std::abs(twice) / 2;
}

/// Of the quads within the area, in pixels.
Fill AreaOf(const DrawList& list, const Rect& area) {
    Fill fill;
    for (const Batch& batch : list.batches) {
        const Rect clip = batch.clip.Intersection(area);
        double filled = 0;
        for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            filled += AreaWithin(list.quads[quad], clip);
        }
        fill.filled += filled;
        if (batch.blended) fill.blended += filled;
    }
    return fill;
}

}  // namespace

Fill FillOf(const DrawList& list, std::span<const Composition> compositions, Vec2 window) {
    Fill fill = AreaOf(list, {0, 0, window.x, window.y});
    for (const Composition& composition : compositions) {
        const auto whole = [](int pixels) { return static_cast<float>(pixels); };
        const Fill composed = AreaOf(composition.list, {whole(composition.x), whole(composition.y),
                                                        whole(composition.width), whole(composition.height)});
        fill.filled += composed.filled;
        fill.blended += composed.blended;
    }
    const double windowArea = static_cast<double>(window.x) * window.y;
    return {fill.filled / windowArea, fill.blended / windowArea};
}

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
    // As in the game, a frame goes on while the disk works. A frame that waited for it would sleep, and come back
    // to caches that other work had taken over, which no player's frame does.
    driver.waitsForFiles = false;
    RasterizingDevice device;
    // It meets each new picture first, so that none is rasterised in a timed frame.
    Painter scout(device);
    // As a window draws whose pixels a graphics card fills.
    Painter painter(device);
    // As a window draws that fills its pixels in software: it leaves out what opaque pictures cover, and keeps what
    // stands still of steady groups.
    Painter inSoftware(device);
    for (Painter* each : {&scout, &painter}) each->LeaveOutCoveredAtTheEnd(false);
    Stage& stage = driver.Game().GetStage();
    // As in the window that the driver plays in, the canvas lies on whole pixels.
    const float density = Viewport(driver.WindowSize()).Density();
    const auto draw = [&](Painter& into) {
        into.BeginFrame(density);
        stage.Draw(into);
    };
    struct Times {
        double frame = 0;
        double inSoftware = 0;
    };
    const auto frame = [&] {
        const double start = ThreadSeconds();
        act();
        driver.Frame();
        const double played = ThreadSeconds() - start;
        draw(scout);
        const double drawing = ThreadSeconds();
        draw(painter);
        const double drawn = ThreadSeconds();
        draw(inSoftware);
        return Times{played + drawn - drawing, played + ThreadSeconds() - drawn};
    };
    for (int warmUp = 0; warmUp < 240; ++warmUp) frame();
    std::vector<double> microseconds;
    std::vector<double> softwareMicroseconds;
    const auto keepMost = [&](const char* name, double value) {
        state.counters[name] = std::max(state.counters[name].value, value);
    };
    double totalFill = 0;
    for ([[maybe_unused]] auto _ : state) {
        const Times times = frame();
        microseconds.push_back(times.frame * 1e6);
        softwareMicroseconds.push_back(times.inSoftware * 1e6);
        const DrawList& list = inSoftware.List();
        keepMost("quads", static_cast<double>(list.quads.size()));
        keepMost("draw_calls", static_cast<double>(list.batches.size()));
        keepMost("unseen_quads", UnseenQuads(list, stage.Size(), density));
        const Fill fill = FillOf(list, inSoftware.Compositions(), stage.Size() * density);
        keepMost("fill", fill.filled);
        keepMost("blended_fill", fill.blended);
        totalFill += fill.filled;
    }
    state.counters["mean_fill"] = totalFill / static_cast<double>(state.iterations());
    state.counters["mean_us"] =
        std::reduce(microseconds.begin(), microseconds.end()) / static_cast<double>(state.iterations());
    state.counters["p99_us"] = Percentile(microseconds, 99);
    state.counters["software_mean_us"] =
        std::reduce(softwareMicroseconds.begin(), softwareMicroseconds.end()) / static_cast<double>(state.iterations());
    state.counters["software_p99_us"] = Percentile(softwareMicroseconds, 99);
}

}  // namespace lw
