#pragma once

#include "engine/graphics/graphics_device.hpp"
#include "engine/text/font.hpp"

namespace lw {

/// Every letter is a block half an em wide.
class FakeFont final : public Font {
public:
    float CapHeight() const override { return 0.7F; }
    float Advance(char32_t) override { return 0.5F; }
    float Kerning(char32_t, char32_t) override { return 0; }
    Glyph Rasterize(char32_t, int pixelSize, int stroke) override {
        const int height = pixelSize * 7 / 10;
        return {Bitmap(pixelSize / 2 + 2 * stroke, height + 2 * stroke, {255, 255, 255, 255}), -stroke,
                -height - stroke};
    }
};

/// Rasterises blanks and keeps no textures.
class FakeGraphicsDevice final : public GraphicsDevice {
public:
    explicit FakeGraphicsDevice(int pageSize = 4096) : pageSize_(pageSize) {}

    Bitmap Rasterize(const Sprite&, int width, int height) override {
        rasterizedWidths.push_back(width);
        // Translucent, so that every picture shows whole and hides nothing beneath.
        return {width, height, {255, 255, 255, 128}};
    }
    int PageSize() const override { return pageSize_; }
    void Upload(int page, int, int, const Bitmap&) override { pageCount = std::max(pageCount, page + 1); }

    std::vector<int> rasterizedWidths;
    int pageCount = 0;

private:
    int pageSize_;
};

}  // namespace lw
