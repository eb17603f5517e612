#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/atlas_region.hpp"
#include "engine/graphics/color.hpp"
#include "engine/graphics/draw_list.hpp"
#include "engine/math/geometry.hpp"

namespace lw {

template <class T>
class AssetLibrary;
class Atlas;
class Font;
class GraphicsDevice;
enum class GlyphLayer;
struct Sprite;

/// Where and how something is drawn: the map from its own space onto the canvas, and its tint and opacity.
struct Brush {
    Transform transform;
    Color color;
};

/// What a still layer keeps between frames: the bands of the screen that it was drawn into, each in a texture of its
/// own, and what it looked like then.
struct StillCache {
    /// Whoever changes what the layer draws raises it, so that every band is drawn again.
    std::uint64_t revision = 0;

    struct Band {
        /// In whole pixels, from the pixel in which the layer's top left corner lies.
        Rect pixels;
        /// Where in that pixel the corner lies, and how large a canvas pixel is.
        Vec2 phase;
        Vec2 scale;
        Color color;
        std::uint64_t revision = 0;
        /// The rows of its texture that hold the layer, in whole pixels, as `pixels` is: those that came into sight.
        float drawnTop = 0;
        float drawnBottom = 0;
        /// Those of them drawn where the layer's corner lies now, exactly, at `drawnAt`. Drawn before a move by whole
        /// pixels, a picture may fall on the other side of a pixel's centre by the rounding of a float, so once the
        /// layer has settled, the rows in sight are drawn again.
        float exactTop = 0;
        float exactBottom = 0;
        Vec2 drawnAt;
        /// Of the painter that drew it, which tells by the stamp whether the page still holds it.
        const void* painter = nullptr;
        int page = -1;
        std::uint64_t stamp = 0;

        bool IsLike(const Band& other) const {
            return painter == other.painter && pixels == other.pixels && SamePhase(phase, other.phase) &&
                   scale == other.scale && color == other.color && revision == other.revision;
        }
    };
    std::vector<Band> bands;

    /// Where the layer lay on the screen, how large and in what tint, when a painter last drew it, and in which frame;
    /// and the last frame in which it moved.
    struct Seen {
        const void* painter = nullptr;
        std::int64_t frame = 0;
        Rect area;
        Color color;
        std::int64_t moved = 0;
    };
    std::vector<Seen> seen;

    /// Where within its pixel a corner at this place lies.
    static Vec2 PhaseOf(Vec2 corner) { return corner - Vec2{std::round(corner.x), std::round(corner.y)}; }
    /// Far from the origin a float keeps less of a pixel's fraction, so that the same place within a pixel may come
    /// out a little apart. Closer than this, the pictures differ by less than a level of any channel.
    static bool SamePhase(Vec2 one, Vec2 other, bool orWholePixelsApart = false) {
        constexpr float Near = 1.0F / 512;
        const auto near = [&](float apart) {
            return std::abs(orWholePixelsApart ? apart - std::round(apart) : apart) < Near;
        };
        return near(one.x - other.x) && near(one.y - other.y);
    }

    /// How it lies against the painter's last frame.
    enum class Motion {
        /// As it lay, or it was not drawn then.
        Resting,
        /// As it lay for `SettlingFrames` frames and more. A scroll that comes to an end creeps by single pixels
        /// for a while, with still frames between.
        Settled,
        /// By whole pixels apart, as a scroll of the camera moves it, at the same size and in the same tint. Its bands
        /// look as they did, within the rounding of a float.
        Shifted,
        /// Within a pixel, or at another size or in another tint, so that a band drawn now may serve one frame only.
        Changing,
    };
    static constexpr std::int64_t SettlingFrames = 12;
    /// The most rows of a band drawn again in one frame once it has settled.
    static constexpr float SettlingRows = 64;
    /// Notes where it lies now.
    Motion MotionOf(const void* painter, std::int64_t frame, const Rect& area, Color color) {
        auto last = std::ranges::find(seen, painter, &Seen::painter);
        if (last == seen.end()) last = seen.insert(last, Seen{.painter = painter, .frame = frame - 2});
        const bool drawnLast = last->frame == frame - 1;
        Motion motion = !drawnLast || (last->area == area && last->color == color) ? Motion::Resting
                        : last->area.Size() == area.Size() && last->color == color &&
                                SamePhase(PhaseOf(last->area.At({0, 0})), PhaseOf(area.At({0, 0})), true)
                            ? Motion::Shifted
                            : Motion::Changing;
        const std::int64_t moved = motion != Motion::Resting || !drawnLast ? frame : last->moved;
        if (motion == Motion::Resting && frame - moved >= SettlingFrames) motion = Motion::Settled;
        *last = {painter, frame, area, color, moved};
        return motion;
    }
};

/// What a steady group keeps between frames: what it drew in the last one, how long each of its quads has stayed as it
/// is, and the texture of the screen's pixels beneath its opaque picture into which those that stay are drawn.
struct SteadyCache {
    /// A quad as the frame draws it.
    struct Drawn {
        Quad quad;
        int page = 0;
        Rect clip;
        bool blended = true;
        /// Of the region it shows, which an atlas may move to another page.
        PictureIdentity picture;
        Rect regionUv;
    };
    std::vector<Drawn> drawn;
    struct Age {
        /// Frames in a row that it was drawn as in the one before.
        std::int32_t unchanged = 0;
        /// Whether it changed on its own since the group came into sight, as a figure that counts up does.
        bool restless = false;
    };
    std::vector<Age> ages;
    /// Of the painter that drew it last, and in which frame.
    const void* painter = nullptr;
    std::int64_t frame = 0;

    /// The texture: where it lies on the screen, in whole pixels, and what it holds, back to front.
    Rect pixels;
    int page = -1;
    std::uint64_t stamp = 0;
    /// Empty while the texture does not show, for it always holds the opaque picture beneath it.
    std::vector<Drawn> held;
    /// Where each quad went in the last frame.
    std::vector<std::uint8_t> roles;

    bool Shows() const { return !held.empty(); }

    /// A quad that stood still for so many frames is drawn into the texture, unless it changed since the group came
    /// into sight, for then it will likely change again.
    static constexpr std::int32_t SteadyFrames = StillCache::SettlingFrames;
};

/// A letter with its pen position on the baseline.
struct PlacedGlyph {
    char32_t letter = 0;
    Vec2 pen;
};

/// Turns sprites and glyphs into the batches of one frame. What lies outside the clip is neither rasterised nor drawn,
/// and neither is the clear margin of a picture, nor what a cover of the whole screen hides, nor, unless told
/// otherwise, what any opaque picture covers.
class Painter {
public:
    /// The sprites and the font that it draws must outlive it.
    explicit Painter(GraphicsDevice& device);
    ~Painter();

    /// Empties the draw list. The density is in screen pixels per canvas pixel.
    void BeginFrame(float density);
    /// Screen pixels per canvas pixel in this frame.
    float Density() const { return density_; }
    /// Empties the draw list, so that the frame is drawn afresh.
    void StartOver();
    /// The whole screen, in canvas pixels, which is also the clip from then on. A picture whose opaque part hides all
    /// of it leaves out all that was drawn before it, as it is added.
    void SetScreen(const Rect& screen);
    /// Leaves out what the frame's opaque pictures cover, if it is to.
    void EndFrame();
    /// Whether each frame, as it ends, leaves out what its opaque pictures cover. That spares the filling of those
    /// pixels, which pays where they are filled in software; a graphics card fills them faster than they are found.
    void LeaveOutCoveredAtTheEnd(bool leaves) { leavesOutCovered_ = leaves; }
    /// Leaves out, now, what the frame's opaque pictures cover.
    void LeaveOutCovered();
    /// Draws every picture whole and blended, and leaves nothing out that it covers: the frame as it is meant to look,
    /// against which every shortcut is checked.
    void DrawPlainly(bool plainly) { plainly_ = plainly; }
    bool DrawsPlainly() const { return plainly_; }
    /// Whether the device can draw into textures, which still layers need to be kept between frames.
    void ComposeAhead(bool composes) { composes_ = composes; }

    /// What `paint` draws within `bounds` as the brush places them, and which will not change until the cache's
    /// revision does, is drawn once into textures a band of the screen each, which later frames draw again instead of
    /// calling `paint`. What is drawn must hide the whole of `bounds`. A turned, translucent or nested still layer, or
    /// one drawn plainly, is painted as it is.
    void DrawStill(StillCache& cache, const Rect& bounds, const Brush& brush, const std::function<void()>& paint);
    /// Where the pixels are filled in software, what `paint` draws that stays as it was for a while, over the largest
    /// opaque picture among it, is drawn once into a texture, and from then on the frame shows that texture in its
    /// place, with the rest drawn over it. The group is painted each frame all the same, and compared with the last.
    /// Drawn plainly, within a still layer or within another steady group, it is painted as it is.
    void DrawSteady(SteadyCache& cache, const std::function<void()>& paint);
    /// What the frame draws into its textures first, in this order.
    std::span<const Composition> Compositions() const { return compositions_; }
    const DrawList& List() const { return list_; }
    /// How many quads the frame has been given so far, with those that were left out.
    std::size_t QuadCount() const { return quadsAdded_; }
    /// Which of the quads that the frame has been given was the frontmost whose opaque part hides the whole screen, if
    /// one did. The list begins with it.
    std::optional<std::size_t> WholeScreenCover() const { return wholeScreenCover_; }

    /// From now on no frame waits for a sprite: a coarser picture stands in for a moment. Frames then depend on timing.
    /// The coarse pictures of all the library's sprites are made ahead.
    void RasterizeInBackground(AssetLibrary<Sprite>& sprites);
    /// Whether the frame holds stand-ins, so that drawing it again later gives a sharper one.
    bool IsCatchingUp() const;

    /// For when the device has lost its textures.
    void ForgetTextures();

    /// At its own size, with its pivot at the origin.
    void DrawSprite(const Sprite& sprite, const Brush& brush);

    /// Stretches a part of the sprite, given in fractions of it, over the target. `scale` is the enlargement for which
    /// the sprite is rasterised; patches that join need the same.
    void DrawPatch(const Sprite& sprite, const Rect& part, const Rect& target, float scale, const Brush& brush);
    struct Patch {
        Rect part;
        Rect target;
    };
    /// Draws the patches in turn, as DrawPatch does each, with what they share worked out once.
    void DrawPatches(const Sprite& sprite, std::span<const Patch> patches, float scale, const Brush& brush);

    /// Stretches the sprite over the target, and draws the share of it that a clock's hand sweeps from twelve.
    void DrawSector(const Sprite& sprite, const Rect& target, float share, const Brush& brush);

    void DrawGlyphs(Font& font, std::span<const PlacedGlyph> glyphs, float size, GlyphLayer layer, const Brush& brush);

    void FillRect(const Rect& rect, const Brush& brush);

    bool IsVisible(const Rect& rect, const Brush& brush) const {
        return brush.color.a > 0 && clip_.Overlaps(brush.transform(rect));
    }

    /// In canvas pixels.
    const Rect& Clip() const { return clip_; }
    void SetClip(const Rect& clip);

private:
    Transform ToScreen(const Brush& brush) const;
    /// Draws into a new composition of the page what `paint` draws within the pixels, given from the canvas's corner.
    /// Into those rows of a texture that lies on the screen at `pixels`.
    void Compose(int page, const Rect& pixels, float firstRow, float rows, const std::function<void()>& paint);
    /// A page that no band has used in this frame, and with it a new stamp.
    int FreeComposedPage();
    /// Draws the part of the region, in fractions of it, that shows, over the same share of the target.
    void AddPart(const AtlasRegion& region, const Rect& part, const Rect& target, const Brush& brush);
    /// The same, with the brush's map to the screen and its colour worked out.
    void AddPart(const AtlasRegion& region, const Rect& part, const Rect& target, const Brush& brush,
                 const Transform& toScreen, Pixel color);
    /// The same for a picture that shows in several parts, drawn upright.
    void AddParts(const AtlasRegion& region, const Rect& part, const Rect& target, const Brush& brush, bool mayHide);
    /// The whole of a round picture.
    void AddOctagon(const AtlasRegion& region, const Rect& target, const Transform& toScreen, Pixel color);
    /// `hides` is where, in screen pixels, the quad replaces whatever lies beneath, if enough for it to be a cover.
    [[gnu::always_inline]] void AddRect(const AtlasRegion& region, const Rect& uv, const Rect& target,
                                        const Transform& toScreen, Pixel color, bool blended = true,
                                        const Rect& hides = {});
    [[gnu::always_inline]] void AddQuad(int page, const Quad& quad, bool blended = true, const Rect& hides = {});
    /// The same, for a quad that shows a part of the region.
    [[gnu::always_inline]] void AddQuad(const AtlasRegion& region, const Quad& quad, bool blended = true,
                                        const Rect& hides = {});
    /// Where the clip, the page or the blending changes.
    void StartBatch(int page, bool blended);
    /// For the last quad.
    void AddCover(const Rect& hides);
    /// When the frontmost cover hides the whole screen, it becomes the first quad of the list.
    void LeaveOutAllBeneath();
    struct SteadyGroup;
    /// Puts the textures of the steady groups drawn in this frame in place of what they hold.
    void KeepSteadyParts();
    /// Whether the group's texture shows this frame; `quads` are the group's, in the frame's order.
    bool KeepSteady(SteadyCache& cache, const SteadyGroup& group);
    /// Answers whether any quad lost a part. The pieces that are left are then in `pieces_`.
    bool CutCoveredParts();
    void KeepPieces();

    std::unique_ptr<Atlas> atlas_;
    DrawList list_;
    /// Where, in screen pixels, a quad hides what lies beneath, for each that is large enough to be a cover, back to
    /// front.
    struct Hiding {
        std::size_t quad = 0;
        Rect hides;
    };
    std::vector<Hiding> hidings_;
    /// Kept from frame to frame, so that their room is.
    std::vector<Rect> covers_;
    std::vector<Quad> pieces_;
    std::vector<Rect> pieceBounds_;
    std::optional<std::size_t> wholeScreenCover_;
    std::size_t quadsAdded_ = 0;
    /// In canvas pixels; empty while it is not known.
    Rect screen_;
    bool leavesOutCovered_ = true;
    /// The last quad that hid what lies beneath, on its own or joined to the cover before it.
    std::size_t lastHiding_ = SIZE_MAX - 1;
    /// The clip of the frontmost cover, in screen pixels.
    Rect coverClip_;
    std::vector<std::size_t> firstPieces_;
    DrawList spare_;
    float density_ = 1;
    Rect clip_;
    bool clipChanged_ = true;
    bool plainly_ = false;
    bool composes_ = true;
    bool composing_ = false;
    std::vector<Composition> compositions_;
    /// The steady groups of the frame, back to front, each the quads and the hidings from a first to an end.
    struct SteadyGroup {
        SteadyCache* cache = nullptr;
        std::size_t firstQuad = 0;
        std::size_t endQuad = 0;
        std::size_t firstHiding = 0;
        std::size_t endHiding = 0;
        std::size_t firstSource = 0;
        /// Whether a picture in it is a stand-in that a later frame will replace.
        bool holdsStandIns = false;
        /// Whether its texture shows in its place in this frame.
        bool shown = false;
    };
    std::vector<SteadyGroup> steadyGroups_;
    bool inSteadyGroup_ = false;
    /// Of each quad added to a steady group, the region it shows, if any.
    struct Source {
        PictureIdentity picture;
        Rect uv;
    };
    std::vector<Source> steadySources_;
    /// Kept from frame to frame, so that their room is.
    std::vector<SteadyCache::Drawn> steadyQuads_;
    std::vector<SteadyCache::Age> steadyAges_;
    std::vector<SteadyCache::Drawn> steadyHeld_;
    std::vector<std::uint8_t> steadyRoles_;
    std::vector<std::size_t> hidingOf_;
    std::vector<Rect> liveBounds_;
    std::vector<Hiding> steadyHidings_;
    /// What hides what beneath it in each composition, as `hidings_` does in the frame.
    std::vector<std::vector<Hiding>> composedHidings_;
    /// The frame in which each composed page was last drawn, and the stamp of what it holds.
    struct ComposedPage {
        std::int64_t lastUsed = -1;
        std::uint64_t stamp = 0;
    };
    std::vector<ComposedPage> composedPages_;
    std::uint64_t stamps_ = 0;
    std::int64_t frames_ = 0;
    /// The last frame that drew again a band of a layer that had moved since the band was drawn.
    std::int64_t redrewMovedBand_ = -1;
};

}  // namespace lw
