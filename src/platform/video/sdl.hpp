#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "engine/base/pinned.hpp"
#include "engine/graphics/bitmap.hpp"

namespace lw {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Throws "<what>: <SDL's reason>".
[[noreturn]] void ThrowSdlError(const std::string& what);

template <class T>
SdlPtr<T> OwnOrThrow(T* made, const std::string& what) {
    if (!made) ThrowSdlError(what);
    return SdlPtr<T>(made);
}

/// Asks a rasteriser that fills the pixels on the processor for at most a few threads, unless the player chose a number
/// (`LP_NUM_THREADS`). It changes the environment, so it must come before any other thread starts: `VideoSystem` calls
/// it, and the game starts its video first.
void LimitSoftwareRasterizerThreads();

/// Keeps SDL's video running.
class VideoSystem : Pinned {
public:
    enum class Output { Desktop, Offscreen };

    explicit VideoSystem(Output output);
    ~VideoSystem();
};

Bitmap ToBitmap(SDL_Surface& surface);

/// The surface shares the bitmap's pixels.
SdlPtr<SDL_Surface> SurfaceOver(Bitmap& bitmap);

}  // namespace lw
