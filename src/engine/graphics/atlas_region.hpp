#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/math/geometry.hpp"

namespace lw {

/// Where a picture shows: a few rectangles that do not overlap, in fractions of it. Outside them every texel is clear,
/// so far that filtering brings in none of them. A sparse picture gets several, so that its clear gaps are not drawn.
struct ShownParts {
    /// How far a clear triangle in a corner of a lone part reaches along its two edges, in fractions of the picture.
    struct Corner {
        float across = 0;
        float down = 0;

        friend constexpr bool operator==(const Corner&, const Corner&) = default;
    };
    static constexpr std::size_t Most = 8;

    /// By their edges, so that two parts that meet share one exactly.
    std::array<Edges, Most> parts{Edges{0, 0, 1, 1}};
    std::size_t count = 1;
    /// Of the box around all parts, from the top left clockwise. A round picture drawn whole and blended leaves them
    /// out where it is drawn as one piece: a picture of one part, or one of several that is turned.
    std::array<Corner, 4> corners{};

    std::span<const Edges> All() const { return {parts.data(), count}; }
    /// Around all of them.
    Edges Box() const { return count == 1 ? parts[0] : Around(); }
    Rect Bounds() const { return Box().Area(); }
    /// Whether the box around them has clear triangles in its corners.
    bool IsRound() const {
        return corners[0].across > 0 || corners[1].across > 0 || corners[2].across > 0 || corners[3].across > 0;
    }

private:
    Edges Around() const;
};

/// Which picture a region holds, the same in every generation of the atlas: of what, which shape of it, at which level
/// of detail and for which density. Two regions alike in it hold the same texels, wherever they lie.
struct PictureIdentity {
    const void* source = nullptr;
    std::uint32_t shape = 0;
    std::uint32_t level = 0;
    float density = 0;

    friend constexpr bool operator==(const PictureIdentity&, const PictureIdentity&) = default;
};

/// Where the atlas keeps a picture.
struct AtlasRegion {
    /// Negative when there is nothing to draw.
    int page = -1;
    Rect uv;
    /// For a glyph, where it lies around the pen, in ems.
    Rect bounds;
    /// As in its Raster. Either may be empty.
    ShownParts shown;
    Rect opaque;
    /// What shows of the whole picture, and where that lies on its page: the same for every draw, so worked out once.
    Rect wholeShown{0, 0, 1, 1};
    Rect wholeUv;
    bool round = false;
    PictureIdentity identity;

    /// Works out the rest from `uv` and `shown`.
    void Prepare() {
        wholeShown = Rect{0, 0, 1, 1}.Intersection(shown.Bounds());
        wholeUv = Rect::Between(uv.At(wholeShown.At({0, 0})), uv.At(wholeShown.At({1, 1})));
        round = shown.IsRound();
    }
};

}  // namespace lw
