#pragma once

#include <chrono>
#include <optional>

#include "engine/graphics/painter.hpp"
#include "engine/signals/signal.hpp"
#include "platform/video/renderer.hpp"

namespace lw {

/// The desktop window: shows one stage and feeds it the player's input.
class Window : Pinned {
public:
    /// Without a size it is a portrait that fits the desktop. It stays hidden until Show. Throws without a display.
    Window(const std::string& title, std::optional<PixelSize> size);

    /// Also starts to get the sprites ready, on other threads.
    void Show(const Sprite& icon, AssetLibrary<Sprite>& sprites);
    float CanvasHeight() const { return Viewport(renderer_.OutputSize()).CanvasHeight(); }

    /// Handles every event that is waiting. When there is none it sleeps up to `patience` for one.
    void HandleEvents(Stage& stage, std::chrono::milliseconds patience = {});
    void Draw(Stage& stage);

    /// Whether the picture was lost, to a resize or to another window, since it was last drawn, or was not yet sharp.
    bool NeedsRedraw() const { return needsRedraw_; }

    /// Set by the window's close button, and by an interrupt, a termination or a hang-up.
    bool IsCloseRequested() const { return closeRequested_; }

    Signal<bool> focusChanged;

private:
    void Handle(const SDL_Event& event, Stage& stage);
    void HandleWindowEvent(const SDL_WindowEvent& event, Stage& stage);
    Vec2 ToCanvas(int x, int y) const;

    VideoSystem video_{VideoSystem::Output::Desktop};
    SdlPtr<SDL_Window> window_;
    Renderer renderer_{*window_};
    Painter painter_{renderer_};
    bool needsRedraw_ = true;
    bool closeRequested_ = false;
};

}  // namespace lw
