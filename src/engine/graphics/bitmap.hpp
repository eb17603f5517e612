#pragma once

#include <cstdint>
#include <vector>

namespace lw {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

/// A picture in memory, row by row from the top, not premultiplied.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Bytes per row.
    int Pitch() const { return width * static_cast<int>(sizeof(Pixel)); }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace lw
