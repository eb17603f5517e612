#include "platform/video/pictures.hpp"

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/assets/asset_library.hpp"
#include "engine/graphics/sprite.hpp"
#include "platform/video/sdl.hpp"

namespace lw {

Bitmap RasterizeSvg(const Sprite& sprite, int width, int height) {
    // SDL shares one record of a pixel format among all surfaces, under a lock that ThreadSanitizer cannot see. Holding
    // on to it keeps one thread from freeing what another made.
    [[maybe_unused]] static const SDL_PixelFormat* const Format = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);

    // SDL only scales evenly, which leaves the last row or column half covered: a seam between tiles. So the size goes
    // into the root element instead, where the last of two equal attributes counts.
    std::string svg = sprite.svg;
    svg.insert(std::min(svg.find('>', svg.find("<svg")), svg.size()),
               fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", width, height));
    const SdlPtr<SDL_Surface> surface(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), 1, "SVG"));
    if (!surface) throw AssetError(fmt::format("the sprite {} cannot be drawn: {}", sprite.name, SDL_GetError()));
    return ToBitmap(*surface);
}

void SavePng(Bitmap bitmap, const std::filesystem::path& file) {
    if (IMG_SavePNG(SurfaceOver(bitmap).get(), file.c_str()) != 0) ThrowSdlError("cannot write " + file.string());
}

}  // namespace lw
