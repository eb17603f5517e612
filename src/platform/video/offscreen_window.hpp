#pragma once

#include "engine/graphics/painter.hpp"
#include "platform/video/drawing.hpp"
#include "platform/video/renderer.hpp"

namespace lw {

/// Draws a stage as the window would, with no display. It must not outlive the stage's assets.
class OffscreenWindow {
public:
    explicit OffscreenWindow(PixelSize size)
        : window_(OwnOrThrow(SDL_CreateWindow("", 0, 0, size.width, size.height, 0), "cannot draw off screen")) {}

    /// As the window shows the stage as it stands, once it has drawn it for a while: the still layers that moved since
    /// this window last drew them settle, and are drawn again, a few rows a frame, until none is.
    Bitmap Capture(Stage& stage, Drawing drawing = Drawing::AsTheWindow) {
        painter_.DrawPlainly(drawing == Drawing::Plainly);
        renderer_.CutCovered(drawing != Drawing::AsOnAGraphicsCard && renderer_.FillsInSoftware());
        const int frames = drawing == Drawing::Plainly ? 1 : static_cast<int>(StillCache::SettlingFrames) + 1;
        for (int frame = 0; frame < frames; ++frame) renderer_.Draw(stage, painter_);
        constexpr int MostFrames = 256;
        for (int frame = 0; frame < MostFrames && !painter_.Compositions().empty(); ++frame) {
            renderer_.Draw(stage, painter_);
        }
        renderer_.CutCovered(renderer_.FillsInSoftware());
        painter_.DrawPlainly(false);
        return renderer_.ReadPixels();
    }

private:
    VideoSystem video_{VideoSystem::Output::Offscreen};
    SdlPtr<SDL_Window> window_;
    Renderer renderer_{*window_};
    Painter painter_{renderer_};
};

}  // namespace lw
