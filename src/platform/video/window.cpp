/*
 * Opens the desktop window and turns SDL's events into input for a stage. The window is created
 * hidden, and Show gives it an icon and reveals it. From then on HandleEvents passes pointer, text
 * and key events to the stage, and Draw renders and presents it. The two share needsRedraw_, which
 * a resize or an exposure raises and Draw sets anew from the painter's state.
 */
#include "platform/video/window.hpp"

#include <csignal>

#include "engine/scene/stage.hpp"
#include "platform/video/pictures.hpp"

namespace lw {
namespace {

constexpr int IconSize = 128;
constexpr PixelSize SmallestWindow{180, 320};

/// Leaves room for the title bar, and for panels that the desktop does not report.
constexpr float ShareOfDesktop = 0.9F;

// The density is in pixels per stage unit, the smaller of what height and width allow, so that the
// whole portrait fits. On 1920 by 1080 the height is the limit, and the window comes out about 972
// tall. The starting rectangle stands in when SDL cannot report the bounds.
PixelSize SizeForDesktop() {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float density = ShareOfDesktop * std::min(static_cast<float>(desktop.h) / Stage::DefaultHeight,
                                                    static_cast<float>(desktop.w) / Stage::Width);
    return {static_cast<int>(Stage::Width * density), static_cast<int>(Stage::DefaultHeight * density)};
}

SdlPtr<SDL_Window> OpenWindow(const std::string& title, PixelSize size) {
    // Touches arrive as mouse events, so Handle needs no cases for fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that focuses the window also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Sprites are drawn back to front and never tested for depth. A software driver that keeps a depth buffer all the
    // same pays for it in every pixel that it fills without blending.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    auto window =
        OwnOrThrow(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                    size.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                   "cannot open the window");
    // A window requested below the minimum keeps its size: 100 by 400 gets a minimum of 100 by
    // 320.
    SDL_SetWindowMinimumSize(window.get(), std::min(size.width, SmallestWindow.width),
                             std::min(size.height, SmallestWindow.height));
    return window;
}

// SDL sends typed text only while text input is active. This runs on every HandleEvents, so it
// acts only on a change.
void OfferKeyboard(bool wanted) {
    if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
}

void HandleKey(SDL_Keycode key, Stage& stage) {
    if (key == SDLK_BACKSPACE) stage.keyPressed.Emit(EditKey::Backspace);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) stage.keyPressed.Emit(EditKey::Enter);
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) stage.backPressed.Emit();
}

}  // namespace

Window::Window(const std::string& title, std::optional<PixelSize> size)
    : window_(OpenWindow(title, size ? *size : SizeForDesktop())) {
    SDL_DisableScreenSaver();
    // SDL turns an interrupt or a termination into a quit event, but a closed terminal would end the game unsaved.
    const auto before = std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
    // A hang-up that was already ignored, as under nohup, stays ignored.
    if (before == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

void Window::Show(const Sprite& icon, AssetLibrary<Sprite>& sprites) {
    painter_.RasterizeInBackground(sprites);
    Bitmap picture = RasterizeSvg(icon, IconSize, IconSize);
    // The surface borrows the picture's pixels, so the picture must outlive it; SDL keeps its own
    // copy of the icon.
    SDL_SetWindowIcon(window_.get(), SurfaceOver(picture).get());
    SDL_ShowWindow(window_.get());
}

void Window::HandleEvents(Stage& stage, std::chrono::milliseconds patience) {
    OfferKeyboard(stage.textTyped.HasSubscribers());
    // Given no event to fill, SDL leaves the one that ends the wait in the queue, and the loop
    // below receives it.
    if (patience.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(patience.count()));
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, stage);
}

void Window::Draw(Stage& stage) {
    renderer_.Draw(stage, painter_);
    renderer_.Present();
    needsRedraw_ = painter_.IsCatchingUp();
}

void Window::Handle(const SDL_Event& event, Stage& stage) {
    switch (event.type) {
        case SDL_QUIT: closeRequested_ = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window, stage); break;
        case SDL_MOUSEMOTION: stage.pointer.Move(ToCanvas(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) stage.pointer.Down(ToCanvas(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) stage.pointer.Up(ToCanvas(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL:
            stage.pointer.Wheel(ToCanvas(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_TEXTINPUT: stage.textTyped.Emit(event.text.text); break;
        case SDL_KEYDOWN: HandleKey(event.key.keysym.sym, stage); break;
        // The textures are lost with the device, so the renderer and the painter must both let go
        // of theirs.
        case SDL_RENDER_DEVICE_RESET:
            renderer_.DropPages();
            painter_.ForgetTextures();
            break;
        default: break;
    }
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event, Stage& stage) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: focusChanged.Emit(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focusChanged.Emit(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
            stage.SetHeight(CanvasHeight());
            needsRedraw_ = true;
            break;
        default: break;
    }
}

// Mouse positions come in window units, but the viewport works in real pixels. In a window 400
// units and 800 pixels wide, (100, 50) becomes pixel (200, 100) before it is mapped to the canvas.
// A width of 0 counts as 1, to avoid dividing by zero.
Vec2 Window::ToCanvas(int x, int y) const {
    const PixelSize pixels = renderer_.OutputSize();
    int units = 1;
    SDL_GetWindowSize(window_.get(), &units, nullptr);
    const float pixelsPerUnit = static_cast<float>(pixels.width) / static_cast<float>(std::max(units, 1));
    return Viewport(pixels).ToCanvas(Vec2{static_cast<float>(x), static_cast<float>(y)} * pixelsPerUnit);
}

}  // namespace lw
