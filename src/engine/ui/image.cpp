/*
 * Draws a sprite over a rectangle as a batch of patches, each pairing a part of the sprite with
 * its target. Image::Draw settles the area and the window that the fill leaves open, then gives
 * one PatchPainter to the stretched, sliced or tiled helper. The painter cuts the patches to that
 * window and holds them back, so Finish has to follow the last one. A full picture at its own size
 * and a partial radial fill go straight to the Painter instead.
 */
#include "engine/ui/image.hpp"

#include <array>

#include "engine/graphics/sprite.hpp"
#include "engine/scene/stage.hpp"

namespace lw {
namespace {

// Parts of a sprite are measured in fractions of it, not in pixels.
constexpr Rect Whole{0, 0, 1, 1};
// Tiles below this are not drawn, which bounds the loops of DrawTiled and keeps zero out of its
// divisions.
constexpr float SmallestTile = 1;

/// Gathers the patches of one picture that lie within the window, and draws them together.
struct PatchPainter {
    /// `enlargement` is the same for every patch of a picture, so that they join.
    void Draw(const Rect& part, const Rect& target, float enlargement) {
        const Rect shown = target.Intersection(window);
        // An empty target ends here too, before inPart would divide by its size.
        if (shown.width <= 0 || shown.height <= 0) return;
        // A cut target takes the matching cut of the sprite: with a target from 0 to 100 and a
        // window from 0 to 25, only the first quarter of the part is shown, unsqueezed.
        const auto inPart = [&](Vec2 point) {
            return part.At({(point.x - target.x) / target.width, (point.y - target.y) / target.height});
        };
        // Nine patches make one sliced picture, but tiles can be more, so a full batch is drawn
        // before the next is stored.
        if (count == gathered.size()) Finish();
        gathered[count++] = {Rect::Between(inPart(shown.At({0, 0})), inPart(shown.At({1, 1}))), shown};
        scale = enlargement;
    }

    void Finish() {
        painter.DrawPatches(sprite, std::span(gathered).first(count), scale, brush);
        count = 0;
    }

    Painter& painter;
    const Sprite& sprite;
    const Brush& brush;
    Rect window;
    std::array<Painter::Patch, 9> gathered{};
    std::size_t count = 0;
    float scale = 1;
};

// An upward fill keeps the bottom edge: at 0.25 the window starts at 0.75 of the height. A radial
// fill gets here only when full, and so keeps the whole area.
Rect FilledPart(const Rect& area, Image::Fill fill, float amount) {
    if (fill == Image::Fill::Upwards) return Rect::Between(area.At({0, 1 - amount}), area.At({1, 1}));
    return {area.x, area.y, area.width * amount, area.height};
}

Vec2 StretchOf(const Sprite& sprite, const Rect& area) {
    return {area.width / sprite.bounds.width, area.height / sprite.bounds.height};
}

Rect FittedInside(const Sprite& sprite, const Rect& area) {
    const Vec2 stretch = StretchOf(sprite, area);
    // The smaller stretch fits both ways: a 100 by 50 sprite in a 200 by 200 area has stretches 2
    // and 4, and becomes 200 by 100.
    const Vec2 half = sprite.bounds.Size() * (std::min(stretch.x, stretch.y) / 2);
    return Rect::Between(area.Center() - half, area.Center() + half);
}

void DrawStretched(PatchPainter& patches, const Rect& area) {
    const Vec2 stretch = StretchOf(patches.sprite, area);
    patches.Draw(Whole, area, std::max(stretch.x, stretch.y));
}

void DrawSliced(PatchPainter& patches, const Rect& area, float scale) {
    const Slices& margins = *patches.sprite.slices;
    const Vec2 before{margins.left, margins.top};
    const Vec2 after{margins.right, margins.bottom};
    const auto fitting = [](float wanted, float room, float margin) {
        // Margins of 30 and 30 in a room of 40 scale by 40 / 60. Margins of zero never come to the
        // division.
        return margin * wanted > room ? room / margin : wanted;
    };
    // Too low an area shrinks the corners evenly. Too narrow a one only squeezes them, so an emptying bar keeps its
    // look.
    const float scaleY = fitting(scale, area.height, before.y + after.y);
    const Vec2 shrink{fitting(scaleY, area.width, before.x + after.x), scaleY};
    const Vec2 toFraction{1 / patches.sprite.bounds.width, 1 / patches.sprite.bounds.height};
    const std::array<Vec2, 4> from{{{0, 0}, before * toFraction, Vec2{1, 1} - after * toFraction, {1, 1}}};
    // The same four cuts as in `from`, on the target. Where the margins use up the room, the two
    // inner cuts meet and the cells between them are dropped as empty.
    const std::array<Vec2, 4> to{area.At({0, 0}), area.At({0, 0}) + before * shrink, area.At({1, 1}) - after * shrink,
                                 area.At({1, 1})};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& cuts) {
                return Rect::Between({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
            };
            patches.Draw(cell(from), cell(to), scaleY);
        }
    }
}

void DrawTiled(PatchPainter& patches, const Rect& area, float scale) {
    const Vec2 tile = patches.sprite.bounds.Size() * scale;
    if (tile.x < SmallestTile || tile.y < SmallestTile) return;
    const Rect seen = area.Intersection(patches.brush.transform.Inverse()(patches.painter.Clip()));
    // Corners are computed from their indices rather than summed up, so neighbouring tiles share
    // the very same edge.
    const auto corner = [&](float column, float row) { return area.At({0, 0}) + tile * Vec2{column, row}; };
    // Starts at the first tile in view: with tiles 50 high and the view 120 below the area's top,
    // that is row 2, at 100.
    for (float row = std::floor((seen.y - area.y) / tile.y); corner(0, row).y < seen.Bottom(); ++row) {
        for (float column = std::floor((seen.x - area.x) / tile.x); corner(column, 0).x < seen.Right(); ++column) {
            patches.Draw(Whole, Rect::Between(corner(column, row), corner(column + 1, row + 1)), scale);
        }
    }
}

}  // namespace

Image::Image(Stage& stage, std::string_view spriteName, float border) : Node(stage), borderScale(border) {
    SetSprite(spriteName);
}

void Image::SetSprite(std::string_view spriteName) {
    sprite_ = spriteName.empty() ? nullptr : &GetStage().assets.sprites.Get(spriteName);
}

Rect Image::BoundsFor(Vec2 extent) const {
    return sprite_ && extent == Vec2{} ? sprite_->bounds : Node::BoundsFor(extent);
}

void Image::Draw(Painter& painter, const Brush& brush, const Rect& bounds) {
    if (!sprite_) return;
    const float amount = Clamp01(fillAmount);
    if (amount == 1 && bounds == sprite_->bounds && borderScale == 1) return painter.DrawSprite(*sprite_, brush);
    if (!painter.IsVisible(bounds, brush)) return;

    // A sliced sprite always takes the full bounds, as its margins keep the corners in shape.
    const Rect area = fit == Fit::Inside && !sprite_->slices ? FittedInside(*sprite_, bounds) : bounds;
    if (fill == Fill::Radial && amount < 1) return painter.DrawSector(*sprite_, area, amount, brush);
    // The window is cut from the fitted area, not from the bounds, so half an amount shows half
    // the picture.
    PatchPainter patches{painter, *sprite_, brush, FilledPart(area, fill, amount)};
    if (fit == Fit::Tile) {
        DrawTiled(patches, area, borderScale);
    } else if (sprite_->slices) {
        DrawSliced(patches, area, borderScale);
    } else {
        DrawStretched(patches, area);
    }
    patches.Finish();
}

void Solid::Draw(Painter& painter, const Brush& brush, const Rect& bounds) {
    painter.FillRect(bounds, brush);
}

}  // namespace lw
