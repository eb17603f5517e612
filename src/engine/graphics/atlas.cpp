#include "engine/graphics/atlas.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <numeric>

#include "engine/base/saturate.hpp"
#include "engine/graphics/sprite.hpp"

namespace lw {
namespace {

/// A page that fills up this soon after a fresh start shows that the scene needs more than one.
constexpr int SettlingFrames = 45;

/// Dragging the window's edge must not rasterise everything again at each step.
constexpr float DensityTolerance = 0.07F;

/// From this density on, pixels are too small for oversampling to show.
constexpr float HighDensity = 0.75F;

constexpr float LowestDetail = 0.25F;
constexpr float HighestDetail = 16;

/// Enlarged sprites get no more texels than this. They are glows and rays, slow to rasterise and soft anyway.
constexpr float MaxEnlargedArea = 700'000;

/// At each of these sizes the outline is close to a whole number of pixels thick.
constexpr std::array GlyphSizes{17, 25, 33, 50, 67, 100, 133, 200, 267};

/// A frame stops uploading finished sprites once it has passed so many texels.
constexpr std::size_t TexelsPerFrame = 300'000;

/// Making a page can take several frames' time, so the next generation's is made early, while the game still loads.
constexpr int FrameToOpenSecondPage = 3;

/// Previews stay in memory for the whole run, so the large sprites get coarser ones.
float PreviewTexelsPerPixel(const Sprite& sprite) {
    constexpr float AimedTexels = 12'000;
    return std::clamp(std::sqrt(AimedTexels / (sprite.bounds.width * sprite.bounds.height)), 0.25F, 0.5F);
}

/// Repeats the outermost pixels all round, so that filtering neither picks up a neighbour nor fades a tile's edge.
Bitmap WithBorder(const Bitmap& inner) {
    if (inner.pixels.empty()) return {};
    Bitmap outer(inner.width + 2, inner.height + 2);
    for (int y = 0; y < outer.height; ++y) {
        const int row = std::clamp(y - 1, 0, inner.height - 1);
        for (int x = 0; x < outer.width; ++x) outer.At(x, y) = inner.At(std::clamp(x - 1, 0, inner.width - 1), row);
    }
    return outer;
}

Rect Fractions(int x, int y, int width, int height, int whole) {
    const auto share = [whole](int part) { return static_cast<float>(part) / static_cast<float>(whole); };
    return {share(x), share(y), share(width), share(height)};
}

/// The picture within the border that WithBorder adds.
struct Inner {
    explicit Inner(const Bitmap& bordered)
        : width(bordered.width - 2), height(bordered.height - 2), bordered_(bordered) {}

    Pixel At(int x, int y) const { return bordered_.At(x + 1, y + 1); }

    int width;
    int height;

private:
    const Bitmap& bordered_;
};

/// Texel columns [left, right) and rows [top, bottom).
struct Span {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    Rect Within(int width, int height) const {
        const auto share = [](int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); };
        return Rect::Between({share(left, width), share(top, height)}, {share(right, width), share(bottom, height)});
    }
};

/// A cut must spare at least this share of the area that it cuts, and this many texels, to pay for another quad.
constexpr int LeastSavedShare = 16;
constexpr int LeastSavedTexels = 24 * 24;

int AreaOf(const Span& span) {
    return span.left < span.right && span.top < span.bottom ? (span.right - span.left) * (span.bottom - span.top) : 0;
}

/// The smallest span that holds both.
Span Around(const Span& a, const Span& b) {
    if (AreaOf(a) == 0) return b;
    if (AreaOf(b) == 0) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

/// The texels that show: those that are not clear, and those beside them, for a filtered sample reaches one texel away.
class ShowingTexels {
public:
    explicit ShowingTexels(const Inner& inner)
        : width_(inner.width), height_(inner.height), showing_(static_cast<std::size_t>(width_) * height_) {
        std::vector<std::uint8_t> across(showing_.size());
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (inner.At(x, y).a == 0) continue;
                for (int near = std::max(x - 1, 0); near <= std::min(x + 1, width_ - 1); ++near)
                    across[Index(near, y)] = 1;
            }
        }
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (across[Index(x, y)] == 0) continue;
                for (int near = std::max(y - 1, 0); near <= std::min(y + 1, height_ - 1); ++near)
                    showing_[Index(x, near)] = 1;
            }
        }
    }

    /// Two spans that hold all the texels that show within the span, and their area.
    struct Cut {
        Span first;
        Span second;
        int area = 0;
    };

    /// Around all that shows.
    Span All() const {
        Span all;
        for (int y = 0; y < height_; ++y) all = Around(all, Row(y, 0, width_));
        return all;
    }

    /// Where the span, which is tight around what it holds, is best cut in two along a row or a column.
    Cut BestCut(const Span& span) const {
        Cut best{span, {}, AreaOf(span)};
        const auto tryEach = [&](int from, int to, const auto& line) {
            // What lies before each line, and what from it on.
            std::vector<Span> before(static_cast<std::size_t>(to - from) + 1);
            std::vector<Span> after(before.size());
            for (int at = from; at < to; ++at) before[at - from + 1] = Around(before[at - from], line(at));
            for (int at = to; at-- > from;) after[at - from] = Around(after[at - from + 1], line(at));
            for (int at = from + 1; at < to; ++at) {
                const int area = AreaOf(before[at - from]) + AreaOf(after[at - from]);
                if (area < best.area) best = {before[at - from], after[at - from], area};
            }
        };
        tryEach(span.top, span.bottom, [&](int y) { return Row(y, span.left, span.right); });
        tryEach(span.left, span.right, [&](int x) { return Column(x, span.top, span.bottom); });
        return best;
    }

    /// For each corner of the span, from the top left clockwise, the legs of the largest right isosceles triangle in
    /// it that holds no texel that shows.
    std::array<int, 4> ClearCorners(const Span& span) const {
        std::array<int, 4> reach{};
        reach.fill(std::min(span.right - span.left, span.bottom - span.top));
        for (int y = span.top; y < span.bottom; ++y) {
            const Span row = Row(y, span.left, span.right);
            if (AreaOf(row) == 0) continue;
            const int above = y - span.top;
            const int below = span.bottom - 1 - y;
            const int before = row.left - span.left;
            const int after = span.right - row.right;
            reach = {std::min(reach[0], before + above), std::min(reach[1], after + above),
                     std::min(reach[2], after + below), std::min(reach[3], before + below)};
        }
        return reach;
    }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    /// Around what shows of the row between the columns.
    Span Row(int y, int left, int right) const {
        while (left < right && showing_[Index(left, y)] == 0) ++left;
        while (right > left && showing_[Index(right - 1, y)] == 0) --right;
        return left < right ? Span{left, y, right, y + 1} : Span{};
    }
    Span Column(int x, int top, int bottom) const {
        while (top < bottom && showing_[Index(x, top)] == 0) ++top;
        while (bottom > top && showing_[Index(x, bottom - 1)] == 0) --bottom;
        return top < bottom ? Span{x, top, x + 1, bottom} : Span{};
    }

    int width_;
    int height_;
    std::vector<std::uint8_t> showing_;
};

/// Cuts what shows into a few spans, each time where a cut spares the most clear texels, while that pays.
ShownParts ShownPartsOf(const Inner& inner) {
    const ShowingTexels showing(inner);
    struct Piece {
        Span span;
        ShowingTexels::Cut cut;
        int Saving() const { return AreaOf(span) - cut.area; }
    };
    std::vector<Piece> pieces;
    // The cuts keep each piece tight around what it holds, so this stays the box around them all.
    const Span all = showing.All();
    if (AreaOf(all) > 0) pieces.push_back({all, showing.BestCut(all)});
    while (pieces.size() < ShownParts::Most && !pieces.empty()) {
        const auto best = std::ranges::max_element(pieces, {}, &Piece::Saving);
        const int saving = best->Saving();
        if (saving < LeastSavedTexels || saving * LeastSavedShare < AreaOf(best->span)) break;
        const ShowingTexels::Cut cut = best->cut;
        *best = {cut.first, showing.BestCut(cut.first)};
        pieces.push_back({cut.second, showing.BestCut(cut.second)});
    }
    ShownParts shown;
    shown.count = pieces.size();
    const auto share = [](int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Span& span = pieces[i].span;
        shown.parts[i] = {share(span.left, inner.width), share(span.top, inner.height), share(span.right, inner.width),
                          share(span.bottom, inner.height)};
    }
    // For the box around them, which is what shows of the picture where its parts cannot be drawn apart.
    if (!pieces.empty()) {
        const std::array<int, 4> reach = showing.ClearCorners(all);
        const int saving =
            std::transform_reduce(reach.begin(), reach.end(), 0, std::plus{}, [](int leg) { return leg * leg / 2; });
        if (saving >= LeastSavedTexels && saving * LeastSavedShare >= AreaOf(all)) {
            for (std::size_t corner = 0; corner < reach.size(); ++corner) {
                shown.corners[corner] = {share(reach[corner], inner.width), share(reach[corner], inner.height)};
            }
        }
    }
    return shown;
}

/// The largest rectangle of texels whose filtered samples are all opaque: each of its texels is opaque, and so are its
/// neighbours, for a sample takes from a texel on either side. Beyond the edge the border repeats the edge's texels.
Span OpaqueSpan(const Inner& inner) {
    const auto opaque = [&](int x, int y) {
        return inner.At(std::clamp(x, 0, inner.width - 1), std::clamp(y, 0, inner.height - 1)).a == 255;
    };
    std::vector<std::uint8_t> row(static_cast<std::size_t>(inner.width) + 2);
    std::vector<int> heights(inner.width + 1, 0);
    std::vector<int> rising;
    Span best;
    int bestArea = 0;
    for (int y = 0; y < inner.height; ++y) {
        // Whether the texels of this row, and of the rows beside it, are opaque around each column.
        for (int x = -1; x <= inner.width; ++x) {
            row[x + 1] = opaque(x, y - 1) && opaque(x, y) && opaque(x, y + 1);
        }
        for (int x = 0; x < inner.width; ++x) {
            heights[x] = row[x] && row[x + 1] && row[x + 2] ? heights[x] + 1 : 0;
        }
        // The largest rectangle under the histogram of opaque runs that end in this row.
        rising.clear();
        for (int x = 0; x <= inner.width; ++x) {
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (height * (x - left) > bestArea) {
                    bestArea = height * (x - left);
                    best = {left, y + 1 - height, x, y + 1};
                }
            }
            rising.push_back(x);
        }
    }
    return best;
}

/// With a border, on the calling thread.
Raster Rasterize(GraphicsDevice& device, const Sprite& sprite, float texelsPerPixel) {
    const auto side = [&](float length) {
        return std::clamp(Saturate(std::round(length * texelsPerPixel)), 1, device.PageSize() - 2);
    };
    Raster raster{WithBorder(device.Rasterize(sprite, side(sprite.bounds.width), side(sprite.bounds.height)))};
    if (raster.bitmap.pixels.empty()) return raster;
    const Inner inner(raster.bitmap);
    raster.shown = ShownPartsOf(inner);
    raster.opaque = OpaqueSpan(inner).Within(inner.width, inner.height);
    return raster;
}

bool IsReady(const auto& future) {
    return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const Atlas::Region* Find(const auto& regions, auto key) {
    const auto found = regions.find(key);
    return found == regions.end() ? nullptr : &found->second;
}

}  // namespace

Edges ShownParts::Around() const {
    if (count == 0) return {};
    Edges around = parts[0];
    for (const Edges& part : All()) {
        around = {std::min(around.left, part.left), std::min(around.top, part.top), std::max(around.right, part.right),
                  std::max(around.bottom, part.bottom)};
    }
    return around;
}

Atlas::Atlas(GraphicsDevice& device) : device_(device), packer_(device.PageSize(), PagesPerGeneration) {
    Clear();
}

void Atlas::RasterizeInBackground(std::span<const Sprite* const> sprites) {
    if (!background_) background_.emplace();
    for (const Sprite* sprite : sprites) {
        previews_[sprite] =
            background_->Start(JobFor(*sprite, PreviewTexelsPerPixel(*sprite)), BackgroundRasterizer::Priority::Spare);
    }
}

void Atlas::BeginFrame(float density) {
    const bool outgrown = packer_.PageCount() > allowedPages_ && settlingFrames_ == 0;
    const bool resized = std::abs(density - density_) > density * DensityTolerance;
    if (resized) density_ = density;
    if (resized || outgrown || overflowed_) StartGeneration();
    allowedPages_ = std::max(allowedPages_, packer_.PageCount());
    if (settlingFrames_ > 0 && pending_.empty()) --settlingFrames_;
    glyphsAsked_ = 0;
    StoreFinishedSprites();
    if (background_ && ++frames_ == FrameToOpenSecondPage && lastGeneration_.empty()) {
        device_.Upload(1 - parity_, 0, 0, Bitmap(1, 1));
    }
}

void Atlas::Clear() {
    StartGeneration();
    lastGeneration_.clear();
}

void Atlas::StartGeneration() {
    // Without a background nothing stands in, so the same pages will do again.
    if (background_) {
        lastGeneration_ = std::move(regions_);
        if (!lastGeneration_.empty()) parity_ = 1 - parity_;
        background_->DropUrgentJobs();
        pending_.clear();
    }
    regions_.clear();
    found_.fill({});
    packer_.Clear();
    allowedPages_ = 1;
    settlingFrames_ = SettlingFrames;
    overflowed_ = false;
}

void Atlas::StoreFinishedSprites() {
    std::size_t texels = 0;
    for (auto next = pending_.begin(); next != pending_.end() && texels < TexelsPerFrame;) {
        const auto entry = next++;
        if (!IsReady(entry->second)) continue;
        auto finished = pending_.extract(entry);
        const Raster raster = finished.mapped().get();
        const Bitmap& bitmap = raster.bitmap;
        // Between frames a new generation can begin at once, which spares opening a page only to leave it.
        if (settlingFrames_ == 0 && !packer_.HasGapFor(bitmap.width, bitmap.height)) return StartGeneration();
        Store(finished.key(), raster);
        texels += bitmap.pixels.size();
    }
}

bool Atlas::IsDense() const {
    return density_ >= HighDensity;
}

float Atlas::TexelsPerPixel(const Sprite& sprite, float scale) const {
    const float wanted = scale * (IsDense() ? 0.9F : 1.2F);
    const float area = sprite.bounds.width * sprite.bounds.height * density_ * density_;
    const float natural = IsDense() ? 1 : 2;
    float detail = LowestDetail;
    while (detail < wanted && detail < HighestDetail) detail *= 2;
    while (detail > natural && area * detail * detail > MaxEnlargedArea) detail /= 2;
    return detail * density_;
}

const Atlas::Region& Atlas::OfSprite(const Sprite& sprite, float scale) {
    const float texels = TexelsPerPixel(sprite, scale);
    const Key key{.source = &sprite, .level = std::bit_cast<std::uint32_t>(texels)};
    const std::size_t hash = KeyHash{}(key);
    Found& recent = found_[(hash ^ hash >> 9) % found_.size()];
    if (recent.region && recent.key == key) return *recent.region;
    if (const Region* region = Find(regions_, key)) {
        recent = {key, region};
        return *region;
    }
    if (!background_) return Store(key, Rasterize(device_, sprite, texels));
    if (!pending_.contains(key)) {
        pending_[key] = background_->Start(JobFor(sprite, texels), BackgroundRasterizer::Priority::Urgent);
    }
    ++standInsGiven_;
    const Region* standIn = StandIn(key);
    const bool isCoarse = !standIn || standIn->uv.width * static_cast<float>(device_.PageSize()) + 1 <
                                          sprite.bounds.width * PreviewTexelsPerPixel(sprite);
    return isCoarse ? PreviewOf(sprite) : *standIn;
}

const Atlas::Region* Atlas::StandIn(Key key) const {
    if (const Region* same = Find(lastGeneration_, key)) return same;
    const Region* sharpest = Find(regions_, key.Sharpest());
    return sharpest ? sharpest : Find(lastGeneration_, key.Sharpest());
}

const Atlas::Region& Atlas::PreviewOf(const Sprite& sprite) {
    const Key key{.source = &sprite, .level = 1};
    if (const Region* region = Find(regions_, key)) return *region;
    const std::shared_future<Raster>& preview = previews_[&sprite];
    if (IsReady(preview)) return Store(key, preview.get());
    return Store(key, Rasterize(device_, sprite, PreviewTexelsPerPixel(sprite)));
}

BackgroundRasterizer::Job Atlas::JobFor(const Sprite& sprite, float texelsPerPixel) const {
    return BackgroundRasterizer::Job(
        [&device = device_, copy = sprite, texelsPerPixel] { return Rasterize(device, copy, texelsPerPixel); });
}

const Atlas::Region& Atlas::OfGlyph(Font& font, char32_t letter, float size, GlyphLayer layer) {
    const float wanted = size * density_ * (IsDense() ? 1.1F : 1.45F);
    std::uint32_t level = 0;
    while (level + 1 < GlyphSizes.size() && static_cast<float>(GlyphSizes[level]) < wanted) ++level;
    const Key key{&font, letter << 2 | static_cast<std::uint32_t>(layer), level + 1};
    if (const Region* region = Find(regions_, key)) return *region;
    if (background_ && ++glyphsAsked_ > GlyphsPerFrame) {
        if (const Region* standIn = StandIn(key)) {
            ++standInsGiven_;
            return *standIn;
        }
    }
    const auto [bitmap, left, top] = RenderGlyph(font, letter, GlyphSizes[level], layer);
    // A letter is cut close already, and hides nothing.
    return Store(key, {WithBorder(bitmap)}, Fractions(left, top, bitmap.width, bitmap.height, GlyphSizes[level]));
}

const Atlas::Region& Atlas::White() {
    const Region* region = Find(regions_, Key{});
    constexpr Rect Whole{0, 0, 1, 1};
    return region ? *region : Store({}, {Bitmap(4, 4, {255, 255, 255, 255}), {}, Whole});
}

const Atlas::Region& Atlas::Store(Key key, const Raster& raster, const Rect& bounds) {
    Region& region = regions_[key] = Upload(raster);
    region.bounds = bounds;
    region.identity = {key.source, key.shape, key.level, density_};
    Region& sharpest = regions_[key.Sharpest()];
    if (region.uv.width > sharpest.uv.width) sharpest = region;
    return region;
}

Atlas::Region Atlas::Upload(const Raster& raster) {
    const Bitmap& bordered = raster.bitmap;
    if (bordered.pixels.empty()) return {};
    const auto spot = packer_.Place(bordered.width, bordered.height);
    overflowed_ |= !spot;
    if (!spot) return {};
    const int page = 2 * spot->page + parity_;
    device_.Upload(page, spot->x, spot->y, bordered);
    Region region{
        .page = page,
        .uv = Fractions(spot->x + 1, spot->y + 1, bordered.width - 2, bordered.height - 2, device_.PageSize()),
        .shown = raster.shown,
        .opaque = raster.opaque};
    region.Prepare();
    return region;
}

}  // namespace lw
