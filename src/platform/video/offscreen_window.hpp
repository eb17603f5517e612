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

    Bitmap Capture(Stage& stage, Drawing drawing = Drawing::AsTheWindow) {
        painter_.DrawPlainly(drawing == Drawing::Plainly);
        renderer_.CutCovered(drawing != Drawing::AsOnAGraphicsCard && renderer_.FillsInSoftware());
        renderer_.Draw(stage, painter_);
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
