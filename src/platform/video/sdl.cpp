#include "platform/video/sdl.hpp"

#include <cstdlib>
#include <thread>

#ifdef __SANITIZE_ADDRESS__
// Unloading the graphics driver would make all that its globals point to look leaked.
extern "C" int dlclose(void*) {
    return 0;
}

// The sanitizer guesses the extent of a loaded driver's thread-local blocks from their addresses. Now and then it
// guesses wrongly, and its leak check then crashes.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// SDL opens the desktop's message bus for the screen saver, and never shuts that library down.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}
#endif

namespace lw {
namespace {

/// Mesa's software rasteriser starts a thread for each processor and shares every frame among all of them. Four fill a
/// window of a phone's shape in a few milliseconds; each thread past those costs more in waking, waiting and cold
/// caches than it takes off the frame. On fifteen processors the rich floor at 60 frames a second took 2.0 cores with
/// a thread for each, and about 1.5 with four, at the same frame rate, also while the machine was busy.
constexpr unsigned SoftwareRasterizerThreads = 4;

}  // namespace

void LimitSoftwareRasterizerThreads() {
    if (std::thread::hardware_concurrency() <= SoftwareRasterizerThreads) return;
    // A graphics card's driver does not read it.
    setenv("LP_NUM_THREADS", std::to_string(SoftwareRasterizerThreads).c_str(), /*replace=*/0);
}

void ThrowSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

VideoSystem::VideoSystem(Output output) {
    LimitSoftwareRasterizerThreads();
    if (output == Output::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL would fall back on a driver that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    ThrowSdlError(output == Output::Offscreen ? "cannot draw off screen"
                                              : "no display to open a window on (check DISPLAY)");
}

VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Bitmap ToBitmap(SDL_Surface& surface) {
    Bitmap bitmap(surface.w, surface.h);
    if (bitmap.pixels.empty()) return bitmap;
    if (SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.Pitch()) != 0) {
        ThrowSdlError("cannot convert a picture");
    }
    return bitmap;
}

SdlPtr<SDL_Surface> SurfaceOver(Bitmap& bitmap) {
    return OwnOrThrow(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                         bitmap.Pitch(), SDL_PIXELFORMAT_RGBA32),
                      "cannot make a surface");
}

}  // namespace lw
