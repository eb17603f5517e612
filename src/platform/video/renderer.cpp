/*
 * Draws a stage through SDL's renderer. The painter first gathers the frame's lists from the
 * stage; then the compositions are drawn into textures of their own, and last the window is
 * cleared to the border colour and its list drawn inside the viewport. Pages numbered below
 * FirstComposedPage are made on first use, while the rest must have passed through Target before a
 * batch names them. What the constructor learns about the driver decides how colours are blended
 * and whether composed textures are turned over.
 */
#include "platform/video/renderer.hpp"

#include <string_view>

#include "engine/scene/stage.hpp"
#include "platform/video/pictures.hpp"

namespace lw {
namespace {

constexpr int PreferredPageSize = 4096;
constexpr Pixel BorderColor{0x2B, 0x1B, 0x3D, 0xFF};

// The source is added whole, because its colour already carries its alpha: white at alpha 128,
// stored as 128, over 200 gives 128 + 200 * 127 / 255, about 228.
SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SdlPtr<SDL_Renderer> OpenRenderer(SDL_Window& window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC);
    // The software renderer is the second choice, and only if it fails too does this throw.
    return OwnOrThrow(renderer ? renderer : SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE),
                      "cannot draw in the window");
}

int PageSizeFor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // Pages are square, so the smaller side counts. A driver that states no limit reports 0, as
    // does a failed query, and both get the preferred size.
    const int limit = std::min(info.max_texture_width, info.max_texture_height);
    return limit > 0 ? std::min(limit, PreferredPageSize) : PreferredPageSize;
}

Pixel Premultiplied(Pixel pixel) {
    if (pixel.a == 255) return pixel;
    // Adding 127 rounds to the nearest: 201 at alpha 128 is 100.9 and becomes 101, not 100.
    const auto channel = [&](int value) { return static_cast<std::uint8_t>((value * pixel.a + 127) / 255); };
    return {channel(pixel.r), channel(pixel.g), channel(pixel.b), pixel.a};
}

Pixel Straight(Pixel pixel) {
    // Undoes the premultiplication: 101 at alpha 128 gives 201 again. The divisor of at least 1
    // covers alpha 0. No channel may exceed the alpha, or the result would pass 255 and wrap.
    const auto channel = [&](int value) { return static_cast<std::uint8_t>(value * 255 / std::max<int>(pixel.a, 1)); };
    return {channel(pixel.r), channel(pixel.g), channel(pixel.b), pixel.a};
}

/// The software renderer truncates a rectangle's place and size apart, which opens seams unless both are whole.
Vertex ForSoftware(const Vertex& vertex) {
    return {{std::round(vertex.position.x), std::round(vertex.position.y)}, Straight(vertex.color), vertex.uv};
}

/// Whether the pixels are filled by the processor: by SDL's own renderer, or by an OpenGL driver that rasterises in
/// software, as the drivers of a machine without a graphics card do.
bool FillsPixelsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // A renderer that cannot be asked counts as software, while an OpenGL driver that gives no
    // name counts as hardware.
    if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
    if (std::string_view(info.name).starts_with("opengl")) {
        // The renderer's context is current, and glGetString is in every version of OpenGL.
        using GetString = const unsigned char* (*)(unsigned);
        constexpr unsigned RendererName = 0x1F01;
        const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* name = getString ? getString(RendererName) : nullptr;
        if (!name) return false;
        const std::string_view driver(reinterpret_cast<const char*>(name));
        return driver.find("llvmpipe") != driver.npos || driver.find("softpipe") != driver.npos ||
               driver.find("Software") != driver.npos;
    }
    return false;
}

bool KeepsTexturesBottomUp(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // Comparing only the start of the name takes in the OpenGL ES renderers as well.
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name).starts_with("opengl");
}

SDL_Rect Rounded(const Rect& rect) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    // The edges are rounded, not the size, so neighbours keep a common edge. From 10.4 to 20.6
    // becomes 10 to 21, 11 wide, and a neighbour that starts at 20.6 starts at 21.
    return {round(rect.x), round(rect.y), round(rect.Right()) - round(rect.x), round(rect.Bottom()) - round(rect.y)};
}

}  // namespace

// SDL refuses a blend mode that the driver lacks, so setting it doubles as the test for it. The
// later members all question renderer_, which must therefore be initialised first.
Renderer::Renderer(SDL_Window& window)
    : renderer_(OpenRenderer(window)),
      pageSize_(PageSizeFor(renderer_.get())),
      premultiplies_(SDL_SetRenderDrawBlendMode(renderer_.get(), PremultipliedBlending()) == 0),
      fillsInSoftware_(FillsPixelsInSoftware(renderer_.get())),
      flipsComposed_(KeepsTexturesBottomUp(renderer_.get())) {}

Bitmap Renderer::Rasterize(const Sprite& sprite, int width, int height) {
    return RasterizeSvg(sprite, width, height);
}

SDL_Texture* Renderer::Page(int index) {
    if (index >= FirstComposedPage) return targets_.at(index).texture.get();
    SdlPtr<SDL_Texture>& page = pages_[index];
    if (!page) {
        page = OwnOrThrow(
            SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pageSize_, pageSize_),
            "cannot make a texture");
        SDL_SetTextureScaleMode(page.get(), SDL_ScaleModeLinear);
    }
    return page.get();
}

SDL_Texture* Renderer::Target(const Composition& composition) {
    Composed& target = targets_[composition.page];
    // The texture is kept while the size stays the same, since a composition may redraw only some
    // of its rows and rely on the others.
    if (!target.texture || target.width != composition.width || target.height != composition.height) {
        target.texture = OwnOrThrow(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                                      composition.width, composition.height),
                                    "cannot make a texture to draw into");
        // Drawn texel for pixel, it is copied as it is.
        SDL_SetTextureScaleMode(target.texture.get(), SDL_ScaleModeNearest);
        target.width = composition.width;
        target.height = composition.height;
    }
    return target.texture.get();
}

void Renderer::Upload(int page, int x, int y, const Bitmap& bitmap) {
    // Works on a copy, as the bitmap is the caller's. Without premultiplied blending the pixels go
    // up unchanged.
    std::vector<Pixel> pixels = bitmap.pixels;
    if (premultiplies_) std::ranges::transform(pixels, pixels.begin(), Premultiplied);
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    if (SDL_UpdateTexture(Page(page), &area, pixels.data(), bitmap.Pitch()) != 0)
        ThrowSdlError("cannot fill a texture");
}

PixelSize Renderer::OutputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
}

void Renderer::Draw(Stage& stage, Painter& painter) {
    const Viewport viewport(OutputSize());
    // These settings shape what the painter records, so they precede BeginFrame; the lists are
    // read only after the stage has been drawn into it.
    painter.ComposeAhead(SDL_RenderTargetSupported(renderer_.get()) == SDL_TRUE);
    painter.LeaveOutCoveredAtTheEnd(cutsCovered_);
    painter.BeginFrame(viewport.Density());
    stage.Draw(painter);

    // Compositions come before the window, whose batches may copy from their textures.
    for (const Composition& composition : painter.Compositions()) {
        if (SDL_SetRenderTarget(renderer_.get(), Target(composition)) != 0) ThrowSdlError("cannot draw into a texture");
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        if (composition.rows >= composition.height && composition.columns >= composition.width) {
            SDL_RenderClear(renderer_.get());
        } else {
            // The rest keeps what it holds.
            SDL_Rect rows{composition.firstColumn, composition.firstRow, composition.columns, composition.rows};
            // In a bottom-up texture 100 high, 20 rows from row 10 begin at 100 - 10 - 20 = 70.
            if (flipsComposed_) rows.y = composition.height - rows.y - rows.h;
            SDL_BlendMode blending = SDL_BLENDMODE_NONE;
            SDL_GetRenderDrawBlendMode(renderer_.get(), &blending);
            SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer_.get(), &rows);
            SDL_SetRenderDrawBlendMode(renderer_.get(), blending);
        }
        DrawBatches(composition.list,
                    {.corner = {composition.x, composition.y}, .flippedIn = flipsComposed_ ? composition.height : 0});
    }
    SDL_SetRenderTarget(renderer_.get(), nullptr);

    SDL_SetRenderDrawColor(renderer_.get(), BorderColor.r, BorderColor.g, BorderColor.b, BorderColor.a);
    SDL_RenderClear(renderer_.get());
    const SDL_Rect area = Rounded(viewport.Area());
    SDL_RenderSetViewport(renderer_.get(), &area);
    DrawBatches(painter.List(), {});
    SDL_RenderSetViewport(renderer_.get(), nullptr);
}

void Renderer::DrawBatches(const DrawList& list, Placing placing) {
    for (const Batch& batch : list.batches) {
        // Clips and quads arrive in the list's coordinates and are moved by the same corner. With
        // the corner at 100, a clip at 130 and 20 high moves to 30, and in a flipped texture 200
        // high to 150.
        SDL_Rect clip = Rounded(batch.clip);
        clip.x -= placing.corner.x;
        clip.y -= placing.corner.y;
        if (placing.flippedIn != 0) clip.y = placing.flippedIn - clip.y - clip.h;
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(renderer_.get(), &clip);
        SDL_Texture* page = Page(batch.page);
        // The mode goes with each draw as it is queued, so the page can change it from batch to batch.
        SDL_SetTextureBlendMode(page, !batch.blended   ? SDL_BLENDMODE_NONE
                                      : premultiplies_ ? PremultipliedBlending()
                                                       : SDL_BLENDMODE_BLEND);
        DrawQuads(page, std::span(list.quads).subspan(batch.firstQuad, batch.quadCount), placing,
                  batch.page >= FirstComposedPage);
    }
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

void Renderer::DrawQuads(SDL_Texture* texture, std::span<const Quad> quads, Placing placing, bool fromComposed) {
    const SDL_Point corner = placing.corner;
    const bool flipped = placing.flippedIn != 0;
    const bool upsideDown = fromComposed && flipsComposed_;
    const int count = static_cast<int>(quads.size());
    // The index list only grows, and quads already covered are skipped. Each quad becomes two
    // triangles over its four corners: quad 2 adds 8, 9, 10, 8, 10, 11.
    for (int quad = static_cast<int>(indices_.size()) / 6; quad < count; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(quad * 4 + corner);
    }
    // The list is read-only, so quads are copied when a vertex must change; otherwise they are
    // drawn straight from the list.
    if (!premultiplies_ || corner.x != 0 || corner.y != 0 || flipped || upsideDown) {
        const Vec2 shift{static_cast<float>(corner.x), static_cast<float>(corner.y)};
        const auto height = static_cast<float>(placing.flippedIn);
        softwareQuads_.assign(quads.begin(), quads.end());
        for (Quad& quad : softwareQuads_) {
            for (Vertex& vertex : quad) {
                // Rounding comes before the shift, which is whole and so keeps the positions
                // whole.
                if (!premultiplies_) vertex = ForSoftware(vertex);
                vertex.position = vertex.position - shift;
                if (flipped) vertex.position.y = height - vertex.position.y;
                if (upsideDown) vertex.uv.y = 1 - vertex.uv.y;
            }
        }
        quads = softwareQuads_;
    }
    // There must be at least one quad. SDL reads position, colour and texture place from the same
    // array, stepping one Vertex at a time.
    const Vertex& first = quads.front().front();
    constexpr int Stride = sizeof(Vertex);
    SDL_RenderGeometryRaw(renderer_.get(), texture, &first.position.x, Stride,
                          reinterpret_cast<const SDL_Color*>(&first.color), Stride, &first.uv.x, Stride, count * 4,
                          indices_.data(), count * 6, sizeof(int));
}

// Call it after Draw and before Present, since SDL does not promise that the picture survives
// being presented.
Bitmap Renderer::ReadPixels() {
    const PixelSize size = OutputSize();
    Bitmap bitmap(size.width, size.height);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.Pitch()) !=
        0) {
        ThrowSdlError("cannot read the picture back");
    }
    // Nothing lies behind the window, so the picture is opaque whatever alpha the blending left.
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

void Renderer::Present() {
    SDL_RenderPresent(renderer_.get());
}

}  // namespace lw
