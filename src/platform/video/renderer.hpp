#pragma once

#include <map>
#include <span>

#include "engine/graphics/draw_list.hpp"
#include "engine/graphics/graphics_device.hpp"
#include "engine/scene/viewport.hpp"
#include "platform/video/sdl.hpp"

namespace lw {

class Painter;
class Stage;

/// Draws into an SDL window: with the graphics card where there is one, and otherwise in software.
class Renderer final : public GraphicsDevice {
public:
    explicit Renderer(SDL_Window& window);

    Bitmap Rasterize(const Sprite& sprite, int width, int height) override;
    int PageSize() const override { return pageSize_; }
    void Upload(int page, int x, int y, const Bitmap& bitmap) override;

    /// In real pixels, of which a dense screen has several to each of the window's units.
    PixelSize OutputSize() const;

    /// Where pixels are filled in software, what opaque pictures cover is cut away from each frame first.
    bool FillsInSoftware() const { return fillsInSoftware_; }
    /// Whether it is, which is also the case elsewhere only to compare.
    void CutCovered(bool cuts) { cutsCovered_ = cuts; }

    /// The painter must have been made for this renderer.
    void Draw(Stage& stage, Painter& painter);
    Bitmap ReadPixels();
    void Present();

    void DropPages() {
        pages_.clear();
        targets_.clear();
    }

private:
    SDL_Texture* Page(int index);
    /// A texture to compose into, of that size.
    SDL_Texture* Target(const Composition& composition);
    /// Where a list is drawn into a texture: the corner is taken off every clip and vertex once they are rounded, and
    /// a texture that OpenGL keeps bottom up is drawn into upside down.
    struct Placing {
        SDL_Point corner{};
        /// The texture's height, or 0 to leave the list the right way up.
        int flippedIn = 0;
    };
    void DrawBatches(const DrawList& list, Placing placing);
    void DrawQuads(SDL_Texture* texture, std::span<const Quad> quads, Placing placing, bool fromComposed);

    SdlPtr<SDL_Renderer> renderer_;
    int pageSize_;
    /// The software renderer cannot blend premultiplied colours.
    bool premultiplies_;
    bool fillsInSoftware_;
    /// OpenGL keeps a texture's rows from the bottom up, and the window's from the top down, so that a band drawn into
    /// a texture the right way up would be rasterised as a mirror image of the window: where an edge passes exactly
    /// through the centres of a row of pixels, the two would take different rows. A band is drawn upside down instead,
    /// and shown the right way up.
    bool flipsComposed_;
    bool cutsCovered_ = fillsInSoftware_;
    std::map<int, SdlPtr<SDL_Texture>> pages_;
    /// By page, with their sizes.
    struct Composed {
        SdlPtr<SDL_Texture> texture;
        int width = 0;
        int height = 0;
    };
    std::map<int, Composed> targets_;
    std::vector<int> indices_;
    std::vector<Quad> softwareQuads_;
};

}  // namespace lw
