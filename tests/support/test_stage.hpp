#pragma once

#include "engine/base/source_tree.hpp"
#include "engine/scene/stage.hpp"
#include "support/fake_graphics.hpp"

namespace lw {

/// A stage with the game's real assets and no platform under it. Hold one, or derive a fixture from it.
struct TestStage {
    static constexpr double FrameSeconds = 1.0 / 60;

    void Frame() { stage.Tick(FrameSeconds); }

    void Wait(double seconds) {
        for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames) Frame();
    }

    /// Presses and lifts at the node's centre, so whatever covers it takes the tap. No time passes.
    void Tap(const Node& node) { Tap(node.CanvasBounds().Center()); }
    void Tap(Vec2 point) {
        stage.pointer.Down(point);
        stage.pointer.Up(point);
    }

    const DrawList& Draw(float density = 0.5F) {
        painter.BeginFrame(density);
        stage.Draw(painter);
        return painter.List();
    }

    FakeFont font;
    FakeGraphicsDevice device;
    Scheduler scheduler;
    Assets assets{SourceAssetsFolder(), font};
    Painter painter{device};
    Stage stage{scheduler, assets};
};

}  // namespace lw
