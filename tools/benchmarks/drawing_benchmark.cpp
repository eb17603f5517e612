/*
 * Times a frame of a crowded stage, from the tick to the finished draw list, and fails if a
 * warmed-up frame allocates. Construction fills the stage and subscribes the movement to the
 * scheduler; each call of `Frame` then ticks the stage and draws it into the same painter.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "allocation_guard.hpp"
#include "engine/base/random.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "platform/video/game_font.hpp"
#include "support/test_stage.hpp"

namespace lw {
namespace {

constexpr std::array SpriteNames{"currency/cash", "currency/bill", "icons/star",  "icons/gift",
                                 "eggs/rare",     "fx/sparkle",    "props/crate", "minions/earth-rare/body"};

/// Every sprite moves and turns in each frame, and ten of the outlined labels change their text.
class BusyScene {
public:
    BusyScene() {
        for (int i = 0; i < 1000; ++i) {
            const Place place{.at = AnyPoint(), .scale = random_.Range(0.5F, 1.2F)};
            sprites_.push_back(&stage_.Canvas().Add<Image>(place, random_.Pick(SpriteNames)));
        }
        for (int i = 0; i < 100; ++i) {
            labels_.push_back(
                &stage_.Canvas().Add<Label>({.at = AnyPoint()}, "", TextStyle{.outline = Color::Rgb(0x2B1B3D)}));
        }
        moving_ = scheduler_.EveryFrame([this] { Move(); });
    }

    const DrawList& Frame() {
        stage_.Tick(TestStage::FrameSeconds);
        painter_.BeginFrame(0.5F);
        stage_.Draw(painter_);
        return painter_.List();
    }

private:
    Vec2 AnyPoint() { return {random_.Range(-500.0F, 500.0F), random_.Range(-1100.0F, 1100.0F)}; }

    void Move() {
        const Transform orbit = Transform::Of({}, 1);
        for (Node* sprite : sprites_) {
            const Vec2 next = orbit(sprite->position);
            // A sprite about to leave sideways reappears mirrored: at x = 499 with a next x of 501
            // it goes to -499, its height unchanged.
            sprite->position = std::abs(next.x) < 500 ? next : Vec2{-sprite->position.x, sprite->position.y};
            sprite->rotation = std::fmod(sprite->rotation + 2, 360.0F);
        }
        // `changes_` runs on between frames, so ten frames reach all hundred labels. The texts run
        // from 100.5K/s to 999.5K/s and so keep one length.
        for (int i = 0; i < 10; ++i, ++changes_) {
            labels_[changes_ % labels_.size()]->SetText(fmt::format("{}.5K/s", 100 + changes_ % 900));
        }
    }

    Random random_{1};
    std::unique_ptr<Font> font_ = OpenGameFont();
    FakeGraphicsDevice device_;
    Scheduler scheduler_;
    Assets assets_{SourceAssetsFolder(), *font_};
    Painter painter_{device_};
    Stage stage_{scheduler_, assets_};
    std::vector<Node*> sprites_;
    std::vector<Label*> labels_;
    std::size_t changes_ = 0;
    // Declared last and so destroyed first: the callback uses `this` and must end before the
    // members it touches.
    Subscription moving_;
};

void ThousandSpritesAndHundredLabels(benchmark::State& state) {
    BusyScene scene;
    // 120 frames make 1,200 text changes, more than the 900 after which labels and texts repeat.
    for (int warmUp = 0; warmUp < 120; ++warmUp) scene.Frame();
    state.counters["quads"] = static_cast<double>(scene.Frame().quads.size());
    state.counters["draw_calls"] = static_cast<double>(scene.Frame().batches.size());
    // Comes after the counters, because adding one to their map allocates.
    const AllocationGuard guard(state);
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(scene.Frame().quads.data());
}
BENCHMARK(ThousandSpritesAndHundredLabels)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lw
