#pragma once

#include "engine/graphics/painter.hpp"
#include "platform/video/renderer.hpp"

namespace lw {

/// Draws a stage as the window would, with no display. It must not outlive the stage's assets.
class OffscreenWindow {
public:
    explicit OffscreenWindow(PixelSize size)
        : window_(OwnOrThrow(SDL_CreateWindow("", 0, 0, size.width, size.height, 0), "cannot draw off screen")) {}

    /// Drawn plainly, the picture leaves out no shortcut of the painter's.
    Bitmap Capture(Stage& stage, bool plainly = false) {
        painter_.DrawPlainly(plainly);
        renderer_.Draw(stage, painter_);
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
