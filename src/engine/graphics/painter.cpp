#include "engine/graphics/painter.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <ranges>
#include <tuple>
#include <utility>

#include "engine/assets/asset_library.hpp"
#include "engine/graphics/atlas.hpp"
#include "engine/graphics/sprite.hpp"

namespace lw {
namespace {

Pixel Tinted(Color color) {
    const float alpha = Clamp01(color.a) * 255;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is too slow for every quad.
    const auto channel = [alpha](float value) { return static_cast<std::uint8_t>(Clamp01(value) * alpha + 0.5F); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

[[gnu::always_inline]] inline Pixel Premultiplied(Color color) {
    // Most pictures are drawn as they are.
    if (color.r == 1 && color.g == 1 && color.b == 1 && color.a == 1) return {255, 255, 255, 255};
    return Tinted(color);
}

float LargerScale(const Brush& brush) {
    const auto squared = [](Vec2 axis) { return axis.x * axis.x + axis.y * axis.y; };
    return std::sqrt(std::max(squared(brush.transform.xAxis), squared(brush.transform.yAxis)));
}

/// Where a hand from the centre of the unit square meets its edge, after this share of a turn from twelve o'clock.
Vec2 OnUnitSquare(float share) {
    const Vec2 hand{std::sin(Radians(360 * share)), -std::cos(Radians(360 * share))};
    return Vec2{0.5F, 0.5F} + hand * (0.5F / std::max(std::abs(hand.x), std::abs(hand.y)));
}

constexpr Rect Whole{0, 0, 1, 1};

/// Smaller opaque quads are blended all the same, for a batch of their own would cost more than blending saves. In
/// canvas pixels.
constexpr float LeastUnblendedArea = 400 * 400;
/// A smaller opaque area, of one quad or of several joined, hides nothing. In canvas pixels.
constexpr float LeastCoverArea = 50 * 50;
/// Smaller opaque quads are not looked for what they cover, even where they join others. In canvas pixels.
constexpr float LeastCoverPartArea = 30 * 30;
/// A quad is cut only where a cover hides at least so much of it, and a smaller one only left out whole.
constexpr float LeastCutArea = 30 * 30;
/// A steady group whose opaque picture is smaller is drawn as it is, for its texture would spare too little. In canvas
/// pixels.
constexpr float LeastSteadyArea = 100 * 100;
/// Marks a quad that no cover came near.
constexpr std::size_t Untouched = SIZE_MAX;

bool IsEmpty(const Rect& rect) {
    return rect.width <= 0 || rect.height <= 0;
}

bool Contains(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

/// The pixels that a clip keeps, for it is rounded to the nearest whole pixels as it is drawn, and those that it
/// touches.
Rect KeptPixels(const Rect& clip) {
    return Rect::Between({std::round(clip.x), std::round(clip.y)},
                         {std::round(clip.Right()), std::round(clip.Bottom())});
}
Rect OuterPixels(const Rect& rect) {
    return Rect::Between({std::floor(rect.x), std::floor(rect.y)}, {std::ceil(rect.Right()), std::ceil(rect.Bottom())});
}

Rect BoundsOf(const Quad& quad) {
    const auto& [a, b, c, d] = quad;
    const float left = std::min(std::min(a.position.x, b.position.x), std::min(c.position.x, d.position.x));
    const float right = std::max(std::max(a.position.x, b.position.x), std::max(c.position.x, d.position.x));
    const float top = std::min(std::min(a.position.y, b.position.y), std::min(c.position.y, d.position.y));
    const float bottom = std::max(std::max(a.position.y, b.position.y), std::max(c.position.y, d.position.y));
    return Rect::Between({left, top}, {right, bottom});
}

/// Whether two quads of a steady group draw the same pixels, though the atlas may have moved their picture.
bool SameDrawn(const SteadyCache::Drawn& one, const SteadyCache::Drawn& other) {
    if (one.clip != other.clip || one.blended != other.blended || one.picture != other.picture) return false;
    if (one.regionUv == other.regionUv || IsEmpty(one.regionUv) || IsEmpty(other.regionUv)) {
        return one.page == other.page && std::memcmp(one.quad.data(), other.quad.data(), sizeof(Quad)) == 0;
    }
    // Where in its picture each corner lies, to well within a texel.
    constexpr float Near = 1.0F / 8192;
    for (std::size_t corner = 0; corner < one.quad.size(); ++corner) {
        const Vertex& a = one.quad[corner];
        const Vertex& b = other.quad[corner];
        if (a.position != b.position || a.color != b.color) return false;
        const Vec2 inA{(a.uv.x - one.regionUv.x) / one.regionUv.width, (a.uv.y - one.regionUv.y) / one.regionUv.height};
        const Vec2 inB{(b.uv.x - other.regionUv.x) / other.regionUv.width,
                       (b.uv.y - other.regionUv.y) / other.regionUv.height};
        if (std::abs(inA.x - inB.x) > Near || std::abs(inA.y - inB.y) > Near) return false;
    }
    return true;
}

/// Whether the quad draws the same picture at the same place, only at another level of detail.
bool Sharpened(const SteadyCache::Drawn& now, const SteadyCache::Drawn& then) {
    if (now.clip != then.clip || now.blended != then.blended || now.picture.source != then.picture.source ||
        now.picture.shape != then.picture.shape) {
        return false;
    }
    for (std::size_t corner = 0; corner < now.quad.size(); ++corner) {
        if (now.quad[corner].position != then.quad[corner].position ||
            now.quad[corner].color != then.quad[corner].color)
            return false;
    }
    return true;
}

/// The least rectangle that holds both, of which either may be empty.
Rect Enclosing(const Rect& one, const Rect& other) {
    if (IsEmpty(one)) return other;
    if (IsEmpty(other)) return one;
    return Rect::Between({std::min(one.x, other.x), std::min(one.y, other.y)},
                         {std::max(one.Right(), other.Right()), std::max(one.Bottom(), other.Bottom())});
}

/// What a quad of a steady group can touch on the screen.
Rect ReachOf(const SteadyCache::Drawn& drawn) {
    return BoundsOf(drawn.quad).Intersection(OuterPixels(drawn.clip));
}

/// Walks two runs of quads in step, matching each now with the one then where they are alike. Where some were added or
/// went, as when a figure gains a digit, it finds the step again within a few. Answers false, and gives up, once more
/// than `mostAdded` are found to be new.
template <class Alike, class Matched, class Added, class Gone>
bool InStep(std::size_t nowCount, std::size_t thenCount, std::size_t mostAdded, Alike alike, Matched matched,
            Added added, Gone gone) {
    const auto same = [&](std::size_t now, std::size_t then) {
        return now < nowCount && then < thenCount && alike(now, then);
    };
    constexpr std::size_t Reach = 16;
    std::size_t then = 0;
    std::size_t news = 0;
    for (std::size_t now = 0; now < nowCount;) {
        if (same(now, then)) {
            matched(now++, then++);
            continue;
        }
        std::size_t newer = 1;
        std::size_t older = 1;
        for (std::size_t step = 1; step <= Reach; ++step) {
            if (same(now + step, then)) {
                std::tie(newer, older) = std::pair(step, std::size_t{0});
                break;
            }
            if (same(now, then + step)) {
                std::tie(newer, older) = std::pair(std::size_t{0}, step);
                break;
            }
            if (same(now + step, then + step)) {
                std::tie(newer, older) = std::pair(step, step);
                break;
            }
        }
        for (const std::size_t end = std::min(now + newer, nowCount); now < end; ++now) added(now);
        for (const std::size_t end = std::min(then + older, thenCount); then < end; ++then) gone(then);
        news += newer;
        if (news > mostAdded) return false;
    }
    for (; then < thenCount; ++then) gone(then);
    return true;
}

/// Where a quad of a steady group goes in the frame that shows its texture.
enum SteadyRole : std::uint8_t {
    /// Outside any steady group, or in one whose texture does not show.
    AsItIs,
    /// It draws nothing.
    Unseen,
    /// Into the texture only.
    Held,
    /// Into the texture, and before it, for what of it lies outside the texture.
    HeldAndBefore,
    /// Before the texture, which it does not reach.
    Before,
    /// Over the texture, for it changed lately, or lies over one that did.
    Live,
};

/// Adds the quads to the list, in a batch of their own if they need one.
void Append(DrawList& list, std::span<const Quad> quads, int page, const Rect& clip, bool blended) {
    if (quads.empty()) return;
    auto& batches = list.batches;
    if (batches.empty() || batches.back().page != page || batches.back().clip != clip ||
        batches.back().blended != blended) {
        batches.push_back({page, clip, list.quads.size(), 0, blended});
    }
    batches.back().quadCount += quads.size();
    list.quads.insert(list.quads.end(), quads.begin(), quads.end());
}

void Append(DrawList& list, const Quad& quad, int page, const Rect& clip, bool blended) {
    Append(list, std::span(&quad, 1), page, clip, blended);
}

/// Whether the transform turns no upright rectangle.
bool KeepsUpright(const Transform& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

/// The texture's area `uv` over the area `target`, which the transform takes to the screen.
Quad QuadOf(const Edges& target, const Edges& uv, const Transform& toScreen, Pixel color) {
    return {{{toScreen(Vec2{target.left, target.top}), color, {uv.left, uv.top}},
             {toScreen(Vec2{target.right, target.top}), color, {uv.right, uv.top}},
             {toScreen(Vec2{target.right, target.bottom}), color, {uv.right, uv.bottom}},
             {toScreen(Vec2{target.left, target.bottom}), color, {uv.left, uv.bottom}}}};
}

/// Where, on the target over which the part of a picture is stretched, a share of the picture lies.
Rect OnTarget(const Rect& within, const Rect& part, const Rect& target) {
    const auto at = [&](Vec2 point) {
        return target.At({(point.x - part.x) / part.width, (point.y - part.y) / part.height});
    };
    return Rect::Between(at(within.At({0, 0})), at(within.At({1, 1})));
}

/// How a quad is drawn that shows a share of its picture, in fractions of the picture, of which `solid` is opaque.
struct Opacity {
    bool blended = true;
    /// Where, in screen pixels, it replaces whatever lies beneath, if enough for it to be a cover.
    Rect hides;
};

/// `area` is the quad's in canvas pixels; `part` of the picture is stretched over `target`.
Opacity OpacityOf(const Rect& share, const Rect& solid, float area, const Rect& part, const Rect& target,
                  const Transform& toScreen) {
    if (IsEmpty(solid)) return {};
    const bool blended = solid != share || area < LeastUnblendedArea;
    // What is left of it within the clip, or with the parts it joins, is measured as the frame is thinned.
    if (area * solid.width * solid.height / (share.width * share.height) < LeastCoverPartArea * 0.99F) {
        return {blended};
    }
    return {blended, toScreen(OnTarget(solid, part, target))};
}

/// The rectangle that two make up, if they meet along the whole of an edge.
std::optional<Rect> Joined(const Rect& a, const Rect& b) {
    // Edges worked out in different ways may differ in their last bits, and no pixel's centre falls between them.
    constexpr float Slack = 1.F / 1024;
    const auto meet = [](float one, float other) { return std::abs(one - other) <= Slack; };
    if (meet(a.x, b.x) && meet(a.Right(), b.Right()) && (meet(a.Bottom(), b.y) || meet(b.Bottom(), a.y))) {
        return Rect::Between({std::max(a.x, b.x), std::min(a.y, b.y)},
                             {std::min(a.Right(), b.Right()), std::max(a.Bottom(), b.Bottom())});
    }
    if (meet(a.y, b.y) && meet(a.Bottom(), b.Bottom()) && (meet(a.Right(), b.x) || meet(b.Right(), a.x))) {
        return Rect::Between({std::min(a.x, b.x), std::max(a.y, b.y)},
                             {std::max(a.Right(), b.Right()), std::min(a.Bottom(), b.Bottom())});
    }
    return std::nullopt;
}

/// Whether the quad is an upright rectangle, so that cutting it along an axis leaves one.
bool IsUpright(const Quad& quad) {
    const auto& [a, b, c, d] = quad;
    const bool rowsFirst = a.position.y == b.position.y && c.position.y == d.position.y &&
                           a.position.x == d.position.x && b.position.x == c.position.x;
    const bool columnsFirst = a.position.x == b.position.x && c.position.x == d.position.x &&
                              a.position.y == d.position.y && b.position.y == c.position.y;
    return (rowsFirst || columnsFirst) && a.position != c.position;
}

/// Moves the corners of an upright quad onto the smaller rectangle, and its texture with them.
void CutTo(Quad& quad, const Rect& kept) {
    const Vertex& a = quad[0];
    const Vertex& b = quad[1];
    const Vertex& d = quad[3];
    // The texture coordinates are an affine function of the position, which three corners fix.
    const Vec2 across = b.position - a.position;
    const Vec2 down = d.position - a.position;
    const float determinant = across.x * down.y - across.y * down.x;
    const Vec2 uvAcross = b.uv - a.uv;
    const Vec2 uvDown = d.uv - a.uv;
    const Vec2 origin = a.position;
    const Vec2 uvOrigin = a.uv;
    const auto uvAt = [&](Vec2 point) {
        const Vec2 offset = point - origin;
        const float s = (offset.x * down.y - offset.y * down.x) / determinant;
        const float t = (across.x * offset.y - across.y * offset.x) / determinant;
        return uvOrigin + uvAcross * s + uvDown * t;
    };
    for (Vertex& corner : quad) {
        corner.position = {std::clamp(corner.position.x, kept.x, kept.Right()),
                           std::clamp(corner.position.y, kept.y, kept.Bottom())};
    }
    for (Vertex& corner : quad) corner.uv = uvAt(corner.position);
}

/// The largest opaque areas of the frame so far, in screen pixels, and which of them lie near each part of the screen,
/// so that a quad need only be held against those.
class Covers {
public:
    static constexpr std::size_t Most = 32;

    Covers(std::vector<Rect>& kept, const Rect& screen)
        : kept_(kept),
          area_(screen),
          scale_{Columns / std::max(screen.width, 1.F), Rows / std::max(screen.height, 1.F)} {
        kept_.clear();
    }

    const Rect& operator[](int index) const { return kept_[index]; }
    /// Its bit, or none.
    std::uint32_t Largest() const { return largest_; }

    /// Whether one of the covers among `near` holds all of the rectangle, the largest asked first.
    bool AnyContains(std::uint32_t near, const Rect& rect) const {
        if ((near & largest_) != 0 && Contains((*this)[std::countr_zero(largest_)], rect)) return true;
        for (std::uint32_t rest = near & ~largest_; rest != 0; rest &= rest - 1) {
            if (Contains((*this)[std::countr_zero(rest)], rect)) return true;
        }
        return false;
    }

    /// One bit for each cover.
    std::uint32_t Near(const Rect& rect) const {
        // A cover that shares a row of the grid with the rectangle, and a column, shares a cell with it.
        const Span rows = RowsOf(rect);
        const Span columns = ColumnsOf(rect);
        std::uint32_t inRows = 0;
        for (std::size_t row = rows.first; row <= rows.last; ++row) inRows |= rows_[row];
        std::uint32_t inColumns = 0;
        for (std::size_t column = columns.first; column <= columns.last; ++column) inColumns |= columns_[column];
        return inRows & inColumns;
    }

    /// Beyond so many covers, it takes the place of the smallest if it is larger.
    void Add(const Rect& cover) {
        const auto area = [](const Rect& r) { return r.width * r.height; };
        const auto keep = [&](std::uint32_t bit) {
            Mark(cover, bit);
            if (largest_ == 0 || area((*this)[std::countr_zero(largest_)]) < area(cover)) largest_ = bit;
        };
        if (kept_.size() < Most) {
            kept_.push_back(cover);
            return keep(1U << (kept_.size() - 1));
        }
        const auto smallest = std::ranges::min_element(kept_, {}, area);
        if (area(*smallest) >= area(cover)) return;
        const std::uint32_t bit = 1U << (smallest - kept_.begin());
        Mark(*smallest, 0, ~bit);
        *smallest = cover;
        keep(bit);
    }

private:
    static constexpr std::size_t Columns = 16;
    static constexpr std::size_t Rows = 32;

    /// Sets the bit, or keeps only the bits of the mask, in the rows and columns of the rectangle.
    void Mark(const Rect& rect, std::uint32_t bit, std::uint32_t mask = ~0U) {
        const Span rows = RowsOf(rect);
        for (std::size_t row = rows.first; row <= rows.last; ++row) rows_[row] = (rows_[row] | bit) & mask;
        const Span columns = ColumnsOf(rect);
        for (std::size_t column = columns.first; column <= columns.last; ++column) {
            columns_[column] = (columns_[column] | bit) & mask;
        }
    }

    struct Span {
        std::size_t first;
        std::size_t last;
    };
    static Span SpanOf(float from, float to, float scale, std::size_t count) {
        const auto index = [&](float at) {
            return static_cast<std::size_t>(
                static_cast<int>(std::min(std::max(at * scale, 0.F), static_cast<float>(count - 1))));
        };
        return {index(from), index(to)};
    }
    Span RowsOf(const Rect& rect) const { return SpanOf(rect.y - area_.y, rect.Bottom() - area_.y, scale_.y, Rows); }
    Span ColumnsOf(const Rect& rect) const {
        return SpanOf(rect.x - area_.x, rect.Right() - area_.x, scale_.x, Columns);
    }

    std::vector<Rect>& kept_;
    std::uint32_t largest_ = 0;
    Rect area_;
    Vec2 scale_;
    /// The covers in each row of the grid, and in each column.
    std::array<std::uint32_t, Rows> rows_{};
    std::array<std::uint32_t, Columns> columns_{};
};

/// What is left of the quads that covers cut, each beside its bounds.
struct Pieces {
    std::vector<Quad>& quads;
    std::vector<Rect>& bounds;

    std::size_t Size() const { return quads.size(); }
    void Clear() {
        quads.clear();
        bounds.clear();
    }
    void Add(const Quad& quad, const Rect& within) {
        quads.push_back(quad);
        bounds.push_back(within);
    }
    /// The last piece takes its place.
    void Remove(std::size_t piece) {
        quads[piece] = quads.back();
        quads.pop_back();
        bounds[piece] = bounds.back();
        bounds.pop_back();
    }
};

/// Whether an upright rectangle in screen pixels holds the centre of a pixel, and so is drawn at all: a centre on its
/// left or top edge is within it, one on its right or bottom edge is not.
bool HoldsAPixelCentre(const Rect& rect) {
    const auto holds = [](float from, float to) { return std::ceil(from - 0.5F) + 0.5F < to; };
    return holds(rect.x, rect.Right()) && holds(rect.y, rect.Bottom());
}

/// Takes what the cover hides away from a piece of a quad: all of it, an end of it, or, where that pays, a hole in it,
/// which leaves up to four pieces in its place. The pieces of the quad are the last ones, in no order. Answers whether
/// they changed, in which case another piece is now at `piece`. Where the clip `drawn` cuts a piece, its edge is free.
bool Hide(Pieces& pieces, std::size_t piece, const Rect& drawn, const Rect& cover, float leastArea) {
    const Rect bounds = pieces.bounds[piece];
    // Most pieces lie beside the cover.
    if (bounds.x >= cover.Right() || cover.x >= bounds.Right() || bounds.y >= cover.Bottom() ||
        cover.y >= bounds.Bottom()) {
        return false;
    }
    const Rect seen = bounds.Intersection(drawn);
    const Rect overlap = seen.Intersection(cover);
    const bool hidden = IsEmpty(seen) || Contains(cover, seen);
    if (!hidden && (overlap.width * overlap.height < leastArea || !IsUpright(pieces.quads[piece]))) return false;
    const Quad whole = pieces.quads[piece];
    pieces.Remove(piece);
    if (hidden) return true;
    const auto reach = [&](const Rect& part) {
        return Rect::Between({part.x == seen.x ? bounds.x : part.x, part.y == seen.y ? bounds.y : part.y},
                             {part.Right() == seen.Right() ? bounds.Right() : part.Right(),
                              part.Bottom() == seen.Bottom() ? bounds.Bottom() : part.Bottom()});
    };
    const std::array parts{
        Rect::Between({seen.x, seen.y}, {seen.Right(), overlap.y}),
        Rect::Between({seen.x, overlap.y}, {overlap.x, overlap.Bottom()}),
        Rect::Between({overlap.Right(), overlap.y}, {seen.Right(), overlap.Bottom()}),
        Rect::Between({seen.x, overlap.Bottom()}, {seen.Right(), seen.Bottom()}),
    };
    for (const Rect& part : parts) {
        if (IsEmpty(part)) continue;
        const Rect kept = reach(part);
        // A sliver that the rounding of an edge leaves beside a cover draws nothing, and a software rasteriser may
        // draw the pictures after it wrongly.
        if (!HoldsAPixelCentre(kept)) continue;
        Quad cut = whole;
        CutTo(cut, kept);
        pieces.Add(cut, kept);
    }
    return true;
}

/// Where a quad shows, and the least overlap worth cutting.
struct Cutting {
    Rect seen;
    Rect drawn;
    float leastArea = 0;
};

/// Holds the pieces of a quad, from `first` on, against each cover near it, the largest first. Answers whether they
/// changed.
bool CutByCovers(Pieces& pieces, std::size_t first, const Cutting& cutting, const Covers& covers, std::uint32_t near) {
    bool changed = false;
    const auto cutBy = [&](std::uint32_t bit) {
        const Rect& cover = covers[std::countr_zero(bit)];
        // A cover in the same cell of the grid is often beside the quad, and then beside all its pieces.
        if (IsEmpty(cover.Intersection(cutting.seen))) return;
        for (std::size_t piece = first; piece < pieces.Size();) {
            const bool cut = Hide(pieces, piece, cutting.drawn, cover, cutting.leastArea);
            changed |= cut;
            if (!cut) ++piece;
        }
    };
    const std::uint32_t largest = near & covers.Largest();
    if (largest != 0) cutBy(largest);
    for (std::uint32_t rest = near & ~largest; rest != 0 && pieces.Size() > first; rest &= rest - 1) {
        cutBy(rest & (~rest + 1));
    }
    return changed;
}

}  // namespace

Painter::Painter(GraphicsDevice& device) : atlas_(std::make_unique<Atlas>(device)) {}

Painter::~Painter() = default;

void Painter::BeginFrame(float density) {
    ++frames_;
    compositions_.clear();
    composedHidings_.clear();
    density_ = density;
    atlas_->BeginFrame(density);
    StartOver();
}

void Painter::StartOver() {
    list_.quads.clear();
    list_.batches.clear();
    hidings_.clear();
    steadyGroups_.clear();
    steadySources_.clear();
    lastHiding_ = SIZE_MAX - 1;
    wholeScreenCover_.reset();
    quadsAdded_ = 0;
    clipChanged_ = true;
}

void Painter::SetScreen(const Rect& screen) {
    SetClip(screen);
    screen_ = screen;
}

void Painter::EndFrame() {
    if (leavesOutCovered_) LeaveOutCovered();
}

void Painter::LeaveOutCovered() {
    if (plainly_) return;
    KeepSteadyParts();
    // The rows drawn into a still layer's bands are filled as the screen's are, and lose what is covered alike.
    for (std::size_t index = 0; index < compositions_.size(); ++index) {
        Composition& composition = compositions_[index];
        const auto canvas = [this](int pixels) { return static_cast<float>(pixels) / density_; };
        const Rect rows{canvas(composition.x), canvas(composition.y + composition.firstRow), canvas(composition.width),
                        canvas(composition.rows)};
        const Rect clip = std::exchange(clip_, rows);
        std::swap(list_, composition.list);
        std::swap(hidings_, composedHidings_[index]);
        if (!hidings_.empty() && CutCoveredParts()) KeepPieces();
        std::swap(hidings_, composedHidings_[index]);
        std::swap(list_, composition.list);
        clip_ = clip;
    }
    // Only what lies behind an opaque picture can lose a part.
    if (!hidings_.empty() && CutCoveredParts()) KeepPieces();
}

bool Painter::CutCoveredParts() {
    // From the front to the back, each quad loses what the covers in front of it hide, and then may become one.
    const Rect screen = ToScreen({})(clip_);
    Covers covers(covers_, screen);
    Pieces pieces{pieces_, pieceBounds_};
    pieces.Clear();
    firstPieces_.assign(list_.quads.size(), Untouched);
    const float leastArea = LeastCutArea * density_ * density_;
    const float leastCover = LeastCoverArea * density_ * density_;
    bool changed = false;
    // The quads that hide something, met from the front as the quads are. None behind the frontmost loses a part.
    auto hiding = hidings_.rbegin();
    const std::size_t frontmostCover = hidings_.back().quad + 1;
    for (const Batch& batch : std::views::reverse(list_.batches)) {
        const Rect drawn = OuterPixels(batch.clip);
        const Rect hidden = KeptPixels(batch.clip);
        if (batch.firstQuad >= frontmostCover) continue;
        for (std::size_t quad = std::min(batch.firstQuad + batch.quadCount, frontmostCover);
             quad-- > batch.firstQuad;) {
            const Rect bounds = BoundsOf(list_.quads[quad]);
            const Rect seen = bounds.Intersection(drawn);
            if (IsEmpty(seen)) {
                firstPieces_[quad] = pieces_.size();
                changed = true;
            } else if (const std::uint32_t near = covers.Near(seen); near == 0) {
            } else if (seen.width * seen.height < leastArea) {
                // Too small to be cut, it is either hidden whole by one cover or drawn as it is.
                if (covers.AnyContains(near, seen)) {
                    firstPieces_[quad] = pieces_.size();
                    changed = true;
                }
            } else {
                // While it is cut, its pieces are the last ones.
                const std::size_t first = pieces_.size();
                pieces.Add(list_.quads[quad], bounds);
                if (CutByCovers(pieces, first, {seen, drawn, leastArea}, covers, near)) {
                    firstPieces_[quad] = first;
                    changed = true;
                } else {
                    pieces.Remove(first);
                }
            }
            // Most quads hide nothing.
            if (hiding == hidings_.rend() || hiding->quad != quad) continue;
            const Rect cover = (hiding++)->hides.Intersection(hidden);
            if (cover.width * cover.height < leastCover) continue;
            covers.Add(cover);
        }
    }
    return changed;
}

void Painter::KeepPieces() {
    DrawList& visible = spare_;
    visible.quads.clear();
    visible.batches.clear();
    // The pieces of a quad that was cut run up to those of the last one cut before it.
    std::size_t end = pieces_.size();
    for (const Batch& batch : list_.batches) {
        const auto add = [&](auto from, auto to) {
            Append(visible, std::span<const Quad>(from, to), batch.page, batch.clip, batch.blended);
        };
        const auto quads = list_.quads.begin();
        // Quads that no cover touched are kept in runs.
        std::size_t kept = batch.firstQuad;
        for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            const std::size_t first = firstPieces_[quad];
            if (first == Untouched) continue;
            add(quads + static_cast<std::ptrdiff_t>(kept), quads + static_cast<std::ptrdiff_t>(quad));
            kept = quad + 1;
            add(pieces_.begin() + static_cast<std::ptrdiff_t>(first),
                pieces_.begin() + static_cast<std::ptrdiff_t>(end));
            end = first;
        }
        add(quads + static_cast<std::ptrdiff_t>(kept),
            quads + static_cast<std::ptrdiff_t>(batch.firstQuad + batch.quadCount));
    }
    std::swap(list_, visible);
}

void Painter::RasterizeInBackground(AssetLibrary<Sprite>& sprites) {
    std::vector<const Sprite*> all;
    for (const std::string& name : sprites.Names()) all.push_back(&sprites.Get(name));
    atlas_->RasterizeInBackground(all);
}

bool Painter::IsCatchingUp() const {
    return atlas_->IsCatchingUp();
}

void Painter::ForgetTextures() {
    atlas_->Clear();
    // The textures of still layers went with the atlas's.
    composedPages_.clear();
}

void Painter::DrawStill(StillCache& cache, const Rect& bounds, const Brush& brush, const std::function<void()>& paint) {
    const Transform toScreen = ToScreen(brush);
    const bool keepable = composes_ && !plainly_ && !composing_ && KeepsUpright(toScreen) && toScreen.xAxis.x > 0 &&
                          toScreen.yAxis.y > 0 && brush.color.a >= 1;
    if (!keepable) return paint();
    // Worked out as the clip of its children is, it rounds to the same pixels, which are all that it draws.
    const Rect area = ToScreen({})(brush.transform(bounds));
    const Rect screen = ToScreen({})(clip_);
    const Rect shown = KeptPixels(area.Intersection(screen));
    if (IsEmpty(shown)) return;
    const StillCache::Motion motion = cache.MotionOf(this, frames_, area, brush.color);
    // Bands are measured in whole pixels from the one nearest the layer's corner, so that a band drawn again at the
    // same place within that pixel comes out the same.
    const Vec2 at{area.x, area.y};
    const Vec2 corner{std::round(at.x), std::round(at.y)};
    const Vec2 phase = at - corner;
    constexpr float BandStep = 64;
    const float bandHeight = std::max(BandStep, std::ceil(screen.height / BandStep) * BandStep);
    const float left = shown.x - corner.x;
    const float right = shown.Right() - corner.x;
    const float bottom = std::round(area.Bottom()) - corner.y;
    const auto first = static_cast<int>(std::floor((shown.y - corner.y) / bandHeight));
    const auto last = static_cast<int>(std::ceil((shown.Bottom() - corner.y) / bandHeight)) - 1;
    const Vec2 scale{toScreen.xAxis.x, toScreen.yAxis.y};
    const auto lost = [&](const StillCache::Band& band) {
        const auto page = static_cast<std::size_t>(band.page - FirstComposedPage);
        return band.painter == this && (page >= composedPages_.size() || composedPages_[page].stamp != band.stamp);
    };
    // Bands whose textures went to others are forgotten.
    std::erase_if(cache.bands, lost);
    const auto wantedBand = [&](int index) {
        const float top = static_cast<float>(index) * bandHeight;
        return StillCache::Band{.pixels = Rect::Between({left, top}, {right, std::min(top + bandHeight, bottom)}),
                                .phase = phase,
                                .scale = scale,
                                .color = brush.color,
                                .revision = cache.revision,
                                .painter = this};
    };
    const auto keptLike = [&](const StillCache::Band& wanted) {
        return std::ranges::find_if(cache.bands, [&](const StillCache::Band& band) { return band.IsLike(wanted); });
    };
    // The rows of a band in sight.
    const float shownTop = shown.y - corner.y;
    const float shownBottom = shown.Bottom() - corner.y;
    const auto neededTop = [&](const StillCache::Band& band) { return std::max(band.pixels.y, shownTop); };
    const auto neededBottom = [&](const StillCache::Band& band) { return std::min(band.pixels.Bottom(), shownBottom); };
    // While it moves within a pixel, or its size or tint changes, frame after frame, a new band would serve one frame
    // only, and cost the filling of its texture on top: until it holds steady it is drawn as any node is, unless bands
    // like the ones it needs are kept, with the rows in sight.
    if (motion == StillCache::Motion::Changing) {
        for (int index = first; index <= last; ++index) {
            const StillCache::Band wanted = wantedBand(index);
            const auto kept = keptLike(wanted);
            if (kept == cache.bands.end() || kept->drawnTop > neededTop(wanted) ||
                kept->drawnBottom < neededBottom(wanted)) {
                return paint();
            }
        }
    }
    for (int index = first; index <= last; ++index) {
        StillCache::Band wanted = wantedBand(index);
        const Rect pixels{wanted.pixels.x + corner.x, wanted.pixels.y + corner.y, wanted.pixels.width,
                          wanted.pixels.height};
        auto kept = keptLike(wanted);
        if (kept == cache.bands.end()) {
            wanted.page = FreeComposedPage();
            wanted.stamp = stamps_;
            std::erase_if(cache.bands, [&](const StillCache::Band& band) {
                return band.painter == this && band.pixels == wanted.pixels;
            });
            cache.bands.push_back(wanted);
            kept = cache.bands.end() - 1;
        }
        if (kept->drawnAt != at) {
            kept->drawnAt = at;
            kept->exactTop = kept->exactBottom = 0;
        }
        const float top = neededTop(wanted);
        const float bottom = neededBottom(wanted);
        if (top >= bottom) continue;
        const std::uint64_t standIns = atlas_->StandInsGiven();
        // Draws those rows into the band, where the layer lies now.
        const auto draw = [&](float from, float to) {
            Compose(kept->page, pixels, from - wanted.pixels.y, to - from, paint);
            if (kept->exactTop >= kept->exactBottom) {
                kept->exactTop = from;
                kept->exactBottom = to;
            } else if (to == kept->exactTop || from == kept->exactBottom) {
                kept->exactTop = std::min(from, kept->exactTop);
                kept->exactBottom = std::max(to, kept->exactBottom);
            }
        };
        // The rows in sight that it does not hold are drawn into it: as the layer scrolls, those that come into sight.
        if (kept->drawnTop >= kept->drawnBottom) {
            draw(top, bottom);
            kept->drawnTop = top;
            kept->drawnBottom = bottom;
        } else {
            if (top < kept->drawnTop) draw(top, kept->drawnTop);
            if (bottom > kept->drawnBottom) draw(kept->drawnBottom, bottom);
            kept->drawnTop = std::min(top, kept->drawnTop);
            kept->drawnBottom = std::max(bottom, kept->drawnBottom);
        }
        // Settled, the rows in sight that were drawn before a move are drawn again, so that what rests is drawn
        // exactly. They look the same within the rounding of a float, so a few are drawn in each frame, for one band.
        const bool exact = kept->exactTop <= top && kept->exactBottom >= bottom;
        if (motion == StillCache::Motion::Settled && !exact && redrewMovedBand_ != frames_) {
            redrewMovedBand_ = frames_;
            constexpr float Most = StillCache::SettlingRows;
            if (kept->exactTop >= kept->exactBottom) {
                draw(top, std::min(bottom, top + Most));
            } else if (kept->exactTop > top) {
                draw(std::max(top, kept->exactTop - Most), kept->exactTop);
            } else {
                draw(kept->exactBottom, std::min(bottom, kept->exactBottom + Most));
            }
        }
        // A band drawn with stand-ins for sprites not yet rasterised is drawn again in the next frame, but not one
        // that only met sharp pictures while others were still being rasterised.
        if (atlas_->StandInsGiven() != standIns) kept->stamp = 0;
        composedPages_[static_cast<std::size_t>(kept->page - FirstComposedPage)].lastUsed = frames_;
        const float firstRow = top - wanted.pixels.y;
        const Rect shownRows{pixels.x, pixels.y + firstRow, pixels.width, bottom - top};
        // Within a steady group, the band shows no picture of the atlas's.
        if (inSteadyGroup_) steadySources_.emplace_back();
        AddQuad(kept->page,
                QuadOf(Edges{shownRows.x, shownRows.y, shownRows.Right(), shownRows.Bottom()},
                       {0, firstRow / pixels.height, 1, (firstRow + shownRows.height) / pixels.height}, {},
                       Pixel{255, 255, 255, 255}),
                false, shownRows);
    }
}

void Painter::DrawSteady(SteadyCache& cache, const std::function<void()>& paint) {
    // A graphics card fills the pixels faster than the group could be compared.
    if (plainly_ || composing_ || inSteadyGroup_ || !composes_ || !leavesOutCovered_) return paint();
    // No cover within the group joins one outside it, so that each hides only what is its own.
    lastHiding_ = SIZE_MAX - 1;
    const std::size_t firstQuad = list_.quads.size();
    const std::size_t firstHiding = hidings_.size();
    const std::size_t firstSource = steadySources_.size();
    const std::size_t added = quadsAdded_;
    const std::uint64_t standIns = atlas_->StandInsGiven();
    inSteadyGroup_ = true;
    paint();
    inSteadyGroup_ = false;
    lastHiding_ = SIZE_MAX - 1;
    // A cover of the whole screen within it left out what was drawn before, and the group is drawn as it is.
    if (list_.quads.size() - firstQuad != quadsAdded_ - added || list_.quads.size() == firstQuad) {
        steadySources_.resize(firstSource);
        return;
    }
    steadyGroups_.push_back({&cache, firstQuad, list_.quads.size(), firstHiding, hidings_.size(), firstSource,
                             atlas_->StandInsGiven() != standIns});
}

void Painter::KeepSteadyParts() {
    if (steadyGroups_.empty()) return;
    steadyRoles_.assign(list_.quads.size(), AsItIs);
    hidingOf_.assign(list_.quads.size(), SIZE_MAX);
    for (std::size_t hiding = 0; hiding < hidings_.size(); ++hiding) hidingOf_[hidings_[hiding].quad] = hiding;
    bool anyShown = false;
    for (SteadyGroup& group : steadyGroups_) {
        group.shown = KeepSteady(*group.cache, group);
        anyShown = anyShown || group.shown;
    }
    if (!anyShown) return;
    // The frame is copied, with each group that shows its texture as what was drawn before the texture, the texture,
    // and what is drawn over it.
    DrawList& list = spare_;
    list.quads.clear();
    list.batches.clear();
    steadyHidings_.clear();
    const auto add = [&](const Quad& quad, int page, const Rect& clip, bool blended, std::size_t hiding) {
        Append(list, quad, page, clip, blended);
        if (hiding != SIZE_MAX) steadyHidings_.push_back({list.quads.size() - 1, hidings_[hiding].hides});
    };
    auto group = steadyGroups_.begin();
    for (const Batch& batch : list_.batches) {
        const std::size_t end = batch.firstQuad + batch.quadCount;
        for (std::size_t quad = batch.firstQuad; quad < end;) {
            while (group != steadyGroups_.end() && (!group->shown || group->endQuad <= quad)) ++group;
            if (group == steadyGroups_.end() || quad < group->firstQuad) {
                // The quads up to the next group that shows, or to the batch's end, are copied as they are.
                const std::size_t until = group == steadyGroups_.end() ? end : std::min(end, group->firstQuad);
                Append(list, std::span(list_.quads).subspan(quad, until - quad), batch.page, batch.clip, batch.blended);
                const std::size_t shift = list.quads.size() - until;
                for (; quad < until; ++quad) {
                    if (hidingOf_[quad] != SIZE_MAX)
                        steadyHidings_.push_back({quad + shift, hidings_[hidingOf_[quad]].hides});
                }
                continue;
            }
            const bool first = quad == group->firstQuad;
            quad = std::min(end, group->endQuad);
            if (!first) continue;
            const SteadyCache& cache = *group->cache;
            const auto each = [&](auto&& roleIs) {
                for (std::size_t index = 0; index < cache.drawn.size(); ++index) {
                    const std::size_t at = group->firstQuad + index;
                    if (!roleIs(steadyRoles_[at])) continue;
                    const SteadyCache::Drawn& drawn = cache.drawn[index];
                    add(drawn.quad, drawn.page, drawn.clip, drawn.blended, hidingOf_[at]);
                }
            };
            each([](std::uint8_t role) { return role == HeldAndBefore || role == Before; });
            const Rect& pixels = cache.pixels;
            Append(list,
                   QuadOf(Edges{pixels.x, pixels.y, pixels.Right(), pixels.Bottom()}, {0, 0, 1, 1}, {},
                          Pixel{255, 255, 255, 255}),
                   cache.page, pixels, false);
            steadyHidings_.push_back({list.quads.size() - 1, pixels});
            each([](std::uint8_t role) { return role == Live; });
        }
    }
    std::swap(list_, list);
    std::swap(hidings_, steadyHidings_);
    steadyGroups_.clear();
}

bool Painter::KeepSteady(SteadyCache& cache, const SteadyGroup& group) {
    using Drawn = SteadyCache::Drawn;
    using Age = SteadyCache::Age;
    const auto firstBatch = std::ranges::upper_bound(list_.batches, group.firstQuad, {}, &Batch::firstQuad) - 1;
    // Quad by quad from the group's first, each with its batch.
    const auto drawnNow = [&](std::size_t quad, auto& batch) {
        while (quad >= batch->firstQuad + batch->quadCount) ++batch;
        const Source& source = steadySources_[group.firstSource + quad - group.firstQuad];
        return Drawn{list_.quads[quad], batch->page, batch->clip, batch->blended, source.picture, source.uv};
    };
    const std::size_t count = group.endQuad - group.firstQuad;
    const bool continues = cache.painter == this && (cache.frame == frames_ - 1 || cache.frame == frames_);
    // Most frames draw the group as the last did: then its quads go where they went, unless one has just stood still
    // long enough to be kept.
    const auto pageOf = [&](const SteadyCache& kept) {
        return static_cast<std::size_t>(kept.page - FirstComposedPage);
    };
    const bool kept = !cache.Shows() || (cache.page >= FirstComposedPage && pageOf(cache) < composedPages_.size() &&
                                         composedPages_[pageOf(cache)].stamp == cache.stamp);
    if (continues && kept && cache.drawn.size() == count && cache.roles.size() == count) {
        bool alike = true;
        auto batch = firstBatch;
        for (std::size_t index = 0; index < count && alike; ++index) {
            const Age& age = cache.ages[index];
            const Drawn now = drawnNow(group.firstQuad + index, batch);
            alike = !(!age.restless && age.unchanged + 1 == SteadyCache::SteadyFrames) &&
                    SameDrawn(now, cache.drawn[index]);
            // The atlas may have moved its picture, and what is drawn over the texture is drawn from here.
            if (alike) cache.drawn[index] = now;
        }
        if (alike) {
            for (Age& age : cache.ages) ++age.unchanged;
            cache.frame = frames_;
            std::ranges::copy(cache.roles, steadyRoles_.begin() + static_cast<std::ptrdiff_t>(group.firstQuad));
            if (cache.Shows()) composedPages_[pageOf(cache)].lastUsed = frames_;
            return cache.Shows();
        }
    }
    // The group as this frame draws it.
    auto& quads = steadyQuads_;
    quads.clear();
    for (auto batch = firstBatch; quads.size() < count;)
        quads.push_back(drawnNow(group.firstQuad + quads.size(), batch));
    // How long each quad has stood as it is. Where most of it changed, as while the group moves, it starts afresh.
    auto& ages = steadyAges_;
    ages.assign(count, Age{});
    // A frame drawn again, as when a cover of the whole screen went, follows on from its first drawing.
    if (continues) {
        const std::span<const Drawn> was = cache.drawn;
        const auto alike = [&](std::size_t now, std::size_t then) { return SameDrawn(quads[now], was[then]); };
        // Most often the count is the same, and so is nearly all. A picture that only came out sharper, as one
        // rasterised in the background does, will not change again.
        bool inStep = false;
        if (was.size() == count) {
            std::size_t apart = 0;
            for (std::size_t index = 0; index < count; ++index) {
                const Age& age = cache.ages[index];
                if (alike(index, index)) {
                    ages[index] = {age.unchanged + 1, age.restless};
                } else {
                    ages[index] = {0, age.restless || !Sharpened(quads[index], was[index])};
                    ++apart;
                }
            }
            inStep = 2 * apart <= count;
        } else {
            inStep = InStep(
                count, was.size(), count / 2, alike,
                [&](std::size_t now, std::size_t then) {
                    ages[now] = {cache.ages[then].unchanged + 1, cache.ages[then].restless};
                },
                [&](std::size_t now) {
                    ages[now] = {0, true};
                },
                [](std::size_t) {});
        }
        if (!inStep) ages.assign(count, Age{});
    }
    std::swap(cache.drawn, quads);
    std::swap(cache.ages, ages);
    cache.painter = this;
    cache.frame = frames_;
    const auto steady = [&](std::size_t index) {
        const Age& age = cache.ages[index];
        return !age.restless && age.unchanged >= SteadyCache::SteadyFrames;
    };
    const std::span<const Drawn> drawn = cache.drawn;
    // The texture lies beneath the largest opaque picture that stands still.
    const Rect screen = ToScreen({})(clip_);
    Rect pixels;
    std::size_t cover = SIZE_MAX;
    for (std::size_t hiding = group.firstHiding; hiding < group.endHiding; ++hiding) {
        const std::size_t index = hidings_[hiding].quad - group.firstQuad;
        if (!steady(index)) continue;
        const Rect area = KeptPixels(hidings_[hiding].hides.Intersection(drawn[index].clip).Intersection(screen));
        if (IsEmpty(area) || area.width * area.height <= pixels.width * pixels.height) continue;
        pixels = area;
        cover = index;
    }
    const auto roles = std::span(steadyRoles_).subspan(group.firstQuad, count);
    const auto drawnAsItIs = [&] {
        std::ranges::fill(roles, AsItIs);
        cache.roles.assign(roles.begin(), roles.end());
        cache.held.clear();
        return false;
    };
    if (cover == SIZE_MAX || pixels.width * pixels.height < LeastSteadyArea * density_ * density_) {
        return drawnAsItIs();
    }
    // What changed lately is drawn over the texture, and so is all that lies over it, to keep the order.
    liveBounds_.clear();
    Rect allLive;
    auto& held = steadyHeld_;
    held.clear();
    for (std::size_t index = 0; index < count; ++index) {
        const Rect reach = ReachOf(drawn[index]);
        SteadyRole role = Before;
        const auto overLive = [&] {
            return allLive.Overlaps(reach) &&
                   std::ranges::any_of(liveBounds_, [&](const Rect& live) { return live.Overlaps(reach); });
        };
        if (IsEmpty(reach)) {
            role = Unseen;
        } else if (!steady(index) || overLive()) {
            role = Live;
            liveBounds_.push_back(reach);
            allLive = Enclosing(allLive, reach);
        } else if (Contains(pixels, reach)) {
            role = Held;
        } else if (pixels.Overlaps(reach)) {
            role = HeldAndBefore;
        }
        if (role == Held || role == HeldAndBefore) held.push_back(drawn[index]);
        steadyRoles_[group.firstQuad + index] = role;
    }
    if (steadyRoles_[group.firstQuad + cover] == Live) return drawnAsItIs();
    // The rows of the texture to draw: all of them where it is new, or else those where what it holds changed.
    const auto page = static_cast<std::size_t>(cache.page - FirstComposedPage);
    const bool lost = cache.page < 0 || cache.pixels != pixels || page >= composedPages_.size() ||
                      composedPages_[page].stamp != cache.stamp;
    Rect changed;
    const auto widen = [&](const Drawn& quad) { changed = Enclosing(changed, ReachOf(quad)); };
    if (lost) {
        changed = pixels;
        cache.page = FreeComposedPage();
        cache.stamp = stamps_;
    } else {
        const bool inStep = InStep(
            held.size(), cache.held.size(), held.size() / 2,
            [&](std::size_t now, std::size_t then) { return SameDrawn(held[now], cache.held[then]); },
            [](std::size_t, std::size_t) {}, [&](std::size_t now) { widen(held[now]); },
            [&](std::size_t then) { widen(cache.held[then]); });
        if (!inStep) changed = pixels;
    }
    // In whole pixels from the texture's corner.
    const Rect redrawn = OuterPixels(changed).Intersection(pixels);
    const float top = redrawn.y - pixels.y;
    const float bottom = redrawn.Bottom() - pixels.y;
    if (!IsEmpty(redrawn)) {
        const auto whole = [](float pixels) { return static_cast<int>(pixels); };
        Composition composition{cache.page,           whole(pixels.x),
                                whole(pixels.y),      whole(pixels.width),
                                whole(pixels.height), whole(top),
                                whole(bottom - top),  whole(redrawn.x - pixels.x),
                                whole(redrawn.width), {}};
        const Rect& rows = redrawn;
        std::vector<Hiding> hidings;
        for (std::size_t index = 0; index < count; ++index) {
            const std::size_t at = group.firstQuad + index;
            if (steadyRoles_[at] != Held && steadyRoles_[at] != HeldAndBefore) continue;
            Append(composition.list, drawn[index].quad, drawn[index].page, drawn[index].clip.Intersection(rows),
                   drawn[index].blended);
            if (hidingOf_[at] != SIZE_MAX) {
                hidings.push_back({composition.list.quads.size() - 1, hidings_[hidingOf_[at]].hides});
            }
        }
        compositions_.push_back(std::move(composition));
        composedHidings_.push_back(std::move(hidings));
        // Drawn with stand-ins for sprites not yet rasterised, it is drawn again in the next frame.
        if (group.holdsStandIns) cache.stamp = 0;
    }
    composedPages_[static_cast<std::size_t>(cache.page - FirstComposedPage)].lastUsed = frames_;
    std::swap(cache.held, held);
    cache.pixels = pixels;
    cache.roles.assign(roles.begin(), roles.end());
    return true;
}

int Painter::FreeComposedPage() {
    ++stamps_;
    // A page that was used in the last frame is left to its band, which may not have been drawn yet in this one.
    auto free =
        std::ranges::find_if(composedPages_, [&](const ComposedPage& page) { return page.lastUsed < frames_ - 1; });
    if (free == composedPages_.end()) free = composedPages_.insert(free, ComposedPage{});
    free->lastUsed = frames_;
    free->stamp = stamps_;
    return FirstComposedPage + static_cast<int>(free - composedPages_.begin());
}

void Painter::Compose(int page, const Rect& pixels, float firstRow, float rows, const std::function<void()>& paint) {
    // The frame so far is put aside, and the composition drawn as a frame of its own, with no thinning.
    const auto whole = [](float pixels) { return static_cast<int>(pixels); };
    Composition composition{page,
                            whole(pixels.x),
                            whole(pixels.y),
                            whole(pixels.width),
                            whole(pixels.height),
                            whole(firstRow),
                            whole(rows),
                            0,
                            whole(pixels.width),
                            {}};
    std::swap(list_, composition.list);
    std::vector<Hiding> hidings;
    std::swap(hidings_, hidings);
    const std::size_t lastHiding = std::exchange(lastHiding_, SIZE_MAX - 1);
    const Rect coverClip = coverClip_;
    const Rect clip = clip_;
    composing_ = true;
    const Rect drawn{pixels.x, pixels.y + firstRow, pixels.width, rows};
    SetClip({drawn.x / density_, drawn.y / density_, drawn.width / density_, drawn.height / density_});
    paint();
    composing_ = false;
    SetClip(clip);
    coverClip_ = coverClip;
    lastHiding_ = lastHiding;
    std::swap(hidings_, hidings);
    std::swap(list_, composition.list);
    compositions_.push_back(std::move(composition));
    composedHidings_.push_back(std::move(hidings));
}

void Painter::SetClip(const Rect& clip) {
    clip_ = clip;
    clipChanged_ = true;
}

void Painter::DrawSprite(const Sprite& sprite, const Brush& brush) {
    if (!IsVisible(sprite.bounds, brush)) return;
    AddPart(atlas_->OfSprite(sprite, LargerScale(brush)), Whole, sprite.bounds, brush);
}

void Painter::DrawPatch(const Sprite& sprite, const Rect& part, const Rect& target, float scale, const Brush& brush) {
    const Patch patch{part, target};
    DrawPatches(sprite, {&patch, 1}, scale, brush);
}

void Painter::DrawPatches(const Sprite& sprite, std::span<const Patch> patches, float scale, const Brush& brush) {
    if (brush.color.a <= 0) return;
    const Transform toScreen = ToScreen(brush);
    const Pixel color = Premultiplied(brush.color);
    // Found once a patch shows, so that a sprite all of whose patches lie outside the clip is not rasterised.
    const AtlasRegion* region = nullptr;
    for (const Patch& patch : patches) {
        if (!clip_.Overlaps(brush.transform(patch.target))) continue;
        if (!region) region = &atlas_->OfSprite(sprite, scale * LargerScale(brush));
        AddPart(*region, patch.part, patch.target, brush, toScreen, color);
    }
}

void Painter::DrawSector(const Sprite& sprite, const Rect& target, float share, const Brush& brush) {
    if (!IsVisible(target, brush)) return;
    const float scale = std::max(target.width / sprite.bounds.width, target.height / sprite.bounds.height);
    const Atlas::Region& region = atlas_->OfSprite(sprite, scale * LargerScale(brush));
    const auto vertex = [&](Vec2 at) {
        return Vertex{ToScreen(brush)(target.At(at)), Premultiplied(brush.color), region.uv.At(at)};
    };
    constexpr float Eighth = 0.125F;
    for (int eighths = 0; static_cast<float>(eighths) * Eighth < Clamp01(share); ++eighths) {
        const float from = static_cast<float>(eighths) * Eighth;
        const Vertex end = vertex(OnUnitSquare(std::min(from + Eighth, share)));
        const Quad quad{vertex({0.5F, 0.5F}), vertex(OnUnitSquare(from)), end, end};
        AddQuad(region, quad);
    }
}

void Painter::DrawGlyphs(Font& font, std::span<const PlacedGlyph> glyphs, float size, GlyphLayer layer,
                         const Brush& brush) {
    const float sizeOnCanvas = size * LargerScale(brush);
    const Transform toScreen = ToScreen(brush);
    const Pixel color = Premultiplied(brush.color);
    for (const PlacedGlyph& glyph : glyphs) {
        const Atlas::Region& region = atlas_->OfGlyph(font, glyph.letter, sizeOnCanvas, layer);
        const Rect& ems = region.bounds;
        const Rect target{glyph.pen.x + ems.x * size, glyph.pen.y + ems.y * size, ems.width * size, ems.height * size};
        AddRect(region, region.uv, target, toScreen, color);
    }
}

void Painter::FillRect(const Rect& rect, const Brush& brush) {
    if (!IsVisible(rect, brush)) return;
    AddPart(atlas_->White(), Whole, rect, brush);
}

Transform Painter::ToScreen(const Brush& brush) const {
    const Transform& toCanvas = brush.transform;
    return {toCanvas.xAxis * density_, toCanvas.yAxis * density_, toCanvas.origin * density_};
}

void Painter::AddPart(const AtlasRegion& region, const Rect& part, const Rect& target, const Brush& brush) {
    AddPart(region, part, target, brush, ToScreen(brush), Premultiplied(brush.color));
}

void Painter::AddPart(const AtlasRegion& region, const Rect& part, const Rect& target, const Brush& brush,
                      const Transform& toScreen, Pixel color) {
    if (plainly_) {
        const Rect uv = Rect::Between(region.uv.At(part.At({0, 0})), region.uv.At(part.At({1, 1})));
        return AddRect(region, uv, target, toScreen, color);
    }
    const bool upright = KeepsUpright(toScreen);
    const bool mayHide = color.a == 255 && upright && !IsEmpty(region.opaque);
    // Turned, the parts would meet along edges that the rasteriser rounds apart where one part ends midway along
    // another, so the picture is drawn whole.
    if (region.shown.count > 1 && upright) return AddParts(region, part, target, brush, mayHide);
    // Most pictures are drawn whole, which spares working out the part of them that shows.
    const bool whole = part == Whole;
    // An octagon's quads are not upright, so one that hides what lies beneath keeps its box, which a picture in front
    // can cut.
    if (whole && !mayHide && region.round) return AddOctagon(region, target, toScreen, color);

    const Rect shown = whole ? region.wholeShown : part.Intersection(region.shown.Bounds());
    if (IsEmpty(shown)) return;
    const Rect uv =
        whole ? region.wholeUv : Rect::Between(region.uv.At(shown.At({0, 0})), region.uv.At(shown.At({1, 1})));
    const Rect cut = shown == part ? target
                     : whole       ? Rect::Between(target.At(shown.At({0, 0})), target.At(shown.At({1, 1})))
                                   : OnTarget(shown, part, target);
    if (!mayHide) return AddRect(region, uv, cut, toScreen, color);
    const float area = cut.width * cut.height * std::abs(brush.transform.Determinant());
    const Opacity opacity = OpacityOf(shown, shown.Intersection(region.opaque), area, part, target, toScreen);
    AddRect(region, uv, cut, toScreen, color, opacity.blended, opacity.hides);
}

void Painter::AddParts(const AtlasRegion& region, const Rect& part, const Rect& target, const Brush& brush,
                       bool mayHide) {
    const Transform toScreen = ToScreen(brush);
    const Pixel color = Premultiplied(brush.color);
    const float scale = std::abs(brush.transform.Determinant());
    // Parts that meet share an edge, worked out once from the same fraction, so that no pixel falls between them.
    const auto across = [&](float x) {
        if (x == part.x) return target.x;
        return x == part.Right() ? target.Right() : target.x + target.width * (x - part.x) / part.width;
    };
    const auto down = [&](float y) {
        if (y == part.y) return target.y;
        return y == part.Bottom() ? target.Bottom() : target.y + target.height * (y - part.y) / part.height;
    };
    for (const Edges& piece : region.shown.All()) {
        const Edges shown{std::max(piece.left, part.x), std::max(piece.top, part.y),
                          std::min(piece.right, part.Right()), std::min(piece.bottom, part.Bottom())};
        if (shown.left >= shown.right || shown.top >= shown.bottom) continue;
        const Edges uv{region.uv.x + region.uv.width * shown.left, region.uv.y + region.uv.height * shown.top,
                       region.uv.x + region.uv.width * shown.right, region.uv.y + region.uv.height * shown.bottom};
        const Edges cut{across(shown.left), down(shown.top), across(shown.right), down(shown.bottom)};
        const Quad quad = QuadOf(cut, uv, toScreen, color);
        if (!mayHide) {
            AddQuad(region, quad);
            continue;
        }
        const Rect share = Rect::Between({shown.left, shown.top}, {shown.right, shown.bottom});
        const float area = (cut.right - cut.left) * (cut.bottom - cut.top) * scale;
        const Opacity opacity = OpacityOf(share, share.Intersection(region.opaque), area, part, target, toScreen);
        AddQuad(region, quad, opacity.blended, opacity.hides);
    }
}

void Painter::AddOctagon(const AtlasRegion& region, const Rect& target, const Transform& toScreen, Pixel color) {
    // The clear triangles in the corners are left out, and the rest drawn in three quads that share whole edges.
    const Edges box = region.shown.Box();
    const auto& corners = region.shown.corners;
    const std::array around{
        Vec2{box.left + corners[0].across, box.top},     Vec2{box.right - corners[1].across, box.top},
        Vec2{box.right, box.top + corners[1].down},      Vec2{box.right, box.bottom - corners[2].down},
        Vec2{box.right - corners[2].across, box.bottom}, Vec2{box.left + corners[3].across, box.bottom},
        Vec2{box.left, box.bottom - corners[3].down},    Vec2{box.left, box.top + corners[0].down}};
    std::array<Vertex, around.size()> octagon;
    for (std::size_t corner = 0; corner < around.size(); ++corner) {
        octagon[corner] = {toScreen(target.At(around[corner])), color, region.uv.At(around[corner])};
    }
    for (const Quad& quad :
         {Quad{octagon[0], octagon[1], octagon[2], octagon[3]}, Quad{octagon[3], octagon[4], octagon[5], octagon[6]},
          Quad{octagon[6], octagon[7], octagon[0], octagon[3]}}) {
        AddQuad(region, quad);
    }
}

inline void Painter::AddRect(const AtlasRegion& region, const Rect& uv, const Rect& target, const Transform& toScreen,
                             Pixel color, bool blended, const Rect& hides) {
    const Quad quad{{{toScreen(Vec2{target.x, target.y}), color, {uv.x, uv.y}},
                     {toScreen(Vec2{target.Right(), target.y}), color, {uv.Right(), uv.y}},
                     {toScreen(Vec2{target.Right(), target.Bottom()}), color, {uv.Right(), uv.Bottom()}},
                     {toScreen(Vec2{target.x, target.Bottom()}), color, {uv.x, uv.Bottom()}}}};
    AddQuad(region, quad, blended, hides);
}

inline void Painter::AddQuad(const AtlasRegion& region, const Quad& quad, bool blended, const Rect& hides) {
    // Within a steady group each quad notes the picture it shows.
    if (inSteadyGroup_ && region.page >= 0) [[unlikely]]
        steadySources_.push_back({region.identity, region.uv});
    AddQuad(region.page, quad, blended, hides);
}

inline void Painter::AddQuad(int page, const Quad& quad, bool blended, const Rect& hides) {
    if (page < 0) return;
    auto& batches = list_.batches;
    if (std::exchange(clipChanged_, false) || batches.back().page != page || batches.back().blended != blended) {
        StartBatch(page, blended);
    }
    ++batches.back().quadCount;
    ++quadsAdded_;
    list_.quads.push_back(quad);
    if (!IsEmpty(hides)) AddCover(hides);
}

void Painter::StartBatch(int page, bool blended) {
    auto& batches = list_.batches;
    const Rect clip = ToScreen({})(clip_);
    const bool continues = !batches.empty() && batches.back().page == page && batches.back().clip == clip &&
                           batches.back().blended == blended;
    if (!continues) batches.push_back({page, clip, list_.quads.size(), 0, blended});
}

void Painter::AddCover(const Rect& hides) {
    const std::size_t index = list_.quads.size() - 1;
    // The parts of a picture, and the tiles of a row, that meet along a whole edge hide as one, behind the first.
    const bool joins = lastHiding_ + 1 == index && coverClip_ == list_.batches.back().clip;
    lastHiding_ = index;
    const std::optional<Rect> joined = joins ? Joined(hidings_.back().hides, hides) : std::nullopt;
    if (joined) {
        hidings_.back().hides = *joined;
    } else {
        hidings_.push_back({index, hides});
        coverClip_ = list_.batches.back().clip;
    }
    LeaveOutAllBeneath();
}

void Painter::LeaveOutAllBeneath() {
    // Nothing beneath a cover of the whole screen shows: a tab over the floor, say. A band of a still layer is not
    // measured against the screen.
    if (composing_ || IsEmpty(screen_)) return;
    const Rect& hides = hidings_.back().hides;
    // Most covers are far smaller than the screen.
    const Rect screen = ToScreen({})(screen_);
    if (hides.width + 1 < screen.width || hides.height + 1 < screen.height) return;
    const std::size_t cover = hidings_.back().quad;
    if (!Contains(hides.Intersection(KeptPixels(coverClip_)), KeptPixels(screen))) return;
    wholeScreenCover_ = quadsAdded_ - (list_.quads.size() - cover);
    if (cover == 0) return;
    // The steady groups drawn so far are left out with the rest.
    steadyGroups_.clear();
    list_.quads.erase(list_.quads.begin(), list_.quads.begin() + static_cast<std::ptrdiff_t>(cover));
    hidings_.erase(hidings_.begin(), hidings_.end() - 1);
    hidings_.back().quad = 0;
    auto& batches = list_.batches;
    const auto first =
        std::ranges::find_if(batches, [&](const Batch& batch) { return batch.firstQuad + batch.quadCount > cover; });
    batches.erase(batches.begin(), first);
    batches.front().quadCount -= cover - batches.front().firstQuad;
    batches.front().firstQuad = cover;
    for (Batch& batch : batches) batch.firstQuad -= cover;
    lastHiding_ -= cover;
}

}  // namespace lw
