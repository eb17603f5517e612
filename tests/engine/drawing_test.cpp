#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <map>

#include <gmock/gmock.h>

#include "engine/base/random.hpp"
#include "engine/graphics/atlas.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/scene/still_layer.hpp"
#include "engine/scene/viewport.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "support/test_stage.hpp"

namespace lw {
namespace {

float AreaOf(const DrawList& list) {
    float area = 0;
    for (const Quad& quad : list.quads) {
        area += Transform{quad[2].position - quad[0].position, quad[3].position - quad[1].position}.Determinant() / 2;
    }
    return area;
}

struct Drawing : testing::Test, TestStage {};

/// Counts the frames that draw it.
struct Counted : Solid {
    using Solid::Solid;
    int draws = 0;

protected:
    void Draw(Painter& painter, const Brush& brush, const Rect& bounds) override {
        ++draws;
        Solid::Draw(painter, brush, bounds);
    }
};

TEST_F(Drawing, SpritesTextAndSolidsShareABatchUntilTheClipChanges) {
    Node& canvas = stage.Canvas();
    canvas.Add<Image>({}, "icons/star");
    canvas.Add<Label>({}, "text", TextStyle{.outline = Color{}});
    canvas.Add({.size = {10, 10}}).clipsChildren = true;
    canvas.Children().back()->Add<Image>({.at = {900, 0}}, "icons/gift");
    canvas.Add<Solid>({.size = {10, 10}});
    EXPECT_EQ(Draw().batches.size(), 1U);
    EXPECT_EQ(device.rasterizedWidths.size(), 1U) << "what is clipped away must not be rasterised";

    Node& window = canvas.Add({.size = {100, 60}, .anchor = Anchors::TopLeft, .pivot = Pivots::TopLeft});
    window.clipsChildren = true;
    window.Add<Image>({}, "icons/star");
    canvas.Add<Image>({}, "icons/star");
    ASSERT_EQ(Draw().batches.size(), 3U);
    EXPECT_EQ(painter.List().batches[1].clip, (Rect{0, 0, 50, 30}));
}

TEST_F(Drawing, ImagesCoverExactlyTheirFilledShare) {
    using enum Image::Fit;
    using enum Image::Fill;
    struct Case {
        const char* sprite;
        Vec2 size;
        Image::Fit fit;
        Image::Fill fill;
        float amount;
        float area;
    };
    const auto cases = std::to_array<Case>({
        {"ui/panel", {400, 300}, Inside, Rightwards, 1, 120'000},
        {"ui/panel", {20, 30}, Inside, Rightwards, 1, 600},
        {"ui/panel", {400, 300}, Inside, Upwards, 0.1F, 12'000},
        {"fx/glow", {400, 100}, Inside, Rightwards, 1, 10'000},
        {"fx/glow", {400, 100}, Stretch, Rightwards, 0.5F, 20'000},
        {"fx/glow", {500, 300}, Tile, Rightwards, 7, 150'000},
        {"fx/glow", {100, 100}, Inside, Radial, 0.75F, 7500},
        {"fx/glow", {100, 100}, Inside, Radial, NAN, 0},
    });
    for (const Case& c : cases) {
        auto& image = stage.Canvas().Add<Image>({.size = c.size}, c.sprite);
        image.fit = c.fit;
        image.fill = c.fill;
        image.fillAmount = c.amount;
        EXPECT_NEAR(AreaOf(Draw(1)), c.area, 1) << "case " << &c - cases.data();
        image.Destroy();
    }
}

TEST_F(Drawing, TheWorldIsLeftOutWhileAnOpaquePictureOnTheCanvasHidesTheWholeScreen) {
    auto& world = stage.World().Add<Counted>({.size = {300, 300}});
    auto& cover = stage.Canvas().Add<Solid>({.anchor = Anchors::Fill});
    stage.Canvas().Add<Image>({}, "icons/star");
    const DrawList first = Draw(1);
    EXPECT_EQ(world.draws, 1);
    const DrawList& second = Draw(1);
    EXPECT_EQ(world.draws, 1);
    ASSERT_EQ(second.quads.size(), first.quads.size());
    for (std::size_t quad = 0; quad < first.quads.size(); ++quad) {
        for (std::size_t corner = 0; corner < 4; ++corner) {
            EXPECT_EQ(second.quads[quad][corner].position, first.quads[quad][corner].position);
        }
    }

    // The frame in which the world shows again is drawn with it.
    cover.alpha = 0.5F;
    EXPECT_EQ(Draw(1).quads.size(), first.quads.size() + 1);
    EXPECT_EQ(world.draws, 2);
}

TEST_F(Drawing, TheWorldIsDrawnWithTheCameraOnAWholePixel) {
    stage.World().Add<Solid>({.size = {1000, 1000}, .pivot = Pivots::TopLeft});
    constexpr float Density = 0.5F;
    stage.SetCamera({});
    const Vec2 home = Draw(Density).quads.at(0)[0].position;
    for (const float y : {0.3F, 0.9F, 1.7F, 2.5F, 401.1F}) {
        const Vec2 camera{0.7F * y, y};
        stage.SetCamera(camera);
        const Vec2 moved = Draw(Density).quads.at(0)[0].position - home;
        for (const auto& [pixels, unrounded] : {std::pair(moved.x, -camera.x), std::pair(moved.y, -camera.y)}) {
            EXPECT_NEAR(pixels, std::round(pixels), 1e-3) << y;
            EXPECT_LE(std::abs(pixels - unrounded * Density), 0.5F) << y;
        }
        EXPECT_EQ(stage.CameraCenter(), camera);
    }
    // Turned, it has no whole pixels to keep to.
    stage.SetCamera({0, 0.3F}, 10);
    const float turned = Draw(Density).quads.at(0)[0].position.y;
    stage.SetCamera({0, 0.9F}, 10);
    EXPECT_NEAR(Draw(Density).quads.at(0)[0].position.y - turned, -0.3F * std::cos(Radians(10)), 1e-3);
}

TEST_F(Drawing, AStillLayerIsDrawnIntoTexturesOnceAndAgainOnlyWhenItsLookChanges) {
    auto& layer = stage.World().Add<StillLayer>({.size = {1000, 4000}, .pivot = Pivots::TopLeft});
    auto& still = layer.Add<Counted>({.size = {1000, 4000}, .pivot = Pivots::TopLeft});
    stage.SetCamera({500, 1000});
    // At density 0.5 the screen is 1218 pixels tall, and the layer shows in one band of 1280 pixels. Its left edge lies
    // a quarter of the way into a pixel, so the band takes one more.
    const DrawList& first = Draw();
    ASSERT_EQ(painter.Compositions().size(), 1U);
    const Composition& band = painter.Compositions().front();
    EXPECT_EQ(std::pair(band.width, band.height), std::pair(500, 1280));
    EXPECT_EQ(std::pair(band.x, band.y), std::pair(31, 109));
    EXPECT_EQ(std::pair(band.firstRow, band.rows), std::pair(0, 1109)) << "the rows in sight";
    EXPECT_EQ(band.list.quads.size(), 1U);
    ASSERT_EQ(first.batches.size(), 1U);
    EXPECT_EQ(first.batches[0].page, band.page);
    EXPECT_FALSE(first.batches[0].blended);
    EXPECT_EQ(still.draws, 1);
    const int page = band.page;
    // What the layer draws into bands over so many frames, in which nothing changes.
    const auto composedOver = [&](std::int64_t frames, float density = 0.5F) {
        std::size_t composed = 0;
        for (std::int64_t frame = 0; frame < frames; ++frame) {
            Draw(density);
            composed += painter.Compositions().size();
        }
        return composed;
    };
    // Draws until the layers have settled and draw no more, and answers how many rows they drew. After the first,
    // which may draw a band afresh, each frame draws at most a few rows of one band again.
    const auto settle = [&](float density = 0.5F) {
        int rows = 0;
        for (std::int64_t frame = 0; frame < StillCache::SettlingFrames + 64; ++frame) {
            Draw(density);
            const auto compositions = painter.Compositions();
            if (compositions.empty() && frame >= StillCache::SettlingFrames) break;
            for (const Composition& composition : compositions) rows += composition.rows;
            if (frame == 0) continue;
            EXPECT_LE(compositions.size(), 1U) << frame;
            for (const Composition& composition : compositions) {
                EXPECT_LE(composition.rows, StillCache::SettlingRows) << frame;
            }
        }
        return rows;
    };

    // Scrolled by whole pixels, it draws the rows that come into sight into the band, and no others; scrolled back,
    // none.
    for (const auto& [camera, rows] :
         std::to_array<std::pair<float, std::pair<int, int>>>({{1020, {1109, 10}}, {1000, {0, 0}}})) {
        stage.SetCamera({500, camera});
        Draw();
        ASSERT_EQ(painter.Compositions().size(), rows.second == 0 ? 0U : 1U) << camera;
        if (rows.second != 0) {
            EXPECT_EQ(painter.Compositions().front().page, page);
            EXPECT_EQ(std::pair(painter.Compositions().front().firstRow, painter.Compositions().front().rows), rows);
        }
    }
    // Once it has settled, the rows in sight are drawn anew.
    EXPECT_EQ(settle(), 1109);

    // How the first frame after a change draws the layer: from the bands it keeps, as any node is, or into new bands.
    enum class First { Kept, Directly, IntoBands };
    // A layer that moves within a pixel, or changes its size or tint, is drawn as any node is until it holds still,
    // unless bands like the ones it needs are kept. Moved by whole pixels it keeps its bands, and draws those it lacks.
    // At rest it draws anew every band drawn where it lay before, and then none.
    struct Case {
        const char* change;
        std::function<void()> make;
        float density;
        First first;
        bool drawnAtRest;
    };
    const auto cases = std::to_array<Case>({
        {"none", [] {}, 0.5F, First::Kept, false},
        {"a whole pixel down", [&] { layer.position.y += 2; }, 0.5F, First::Kept, true},
        {"part of a pixel down", [&] { layer.position.y += 1; }, 0.5F, First::Directly, true},
        {"a band further down",
         [&] {
             stage.SetCamera({500, 4000});
         },
         0.5F, First::IntoBands, false},
        // The band left up there was shown in the frame before, so the one further down took a texture of its own.
        {"back up",
         [&] {
             stage.SetCamera({500, 1000});
         },
         0.5F, First::Kept, false},
        {"part of a pixel up, by the camera",
         [&] {
             stage.SetCamera({500, 1000.4F});
         },
         0.5F, First::Kept, false},
        {"invalidated", [&] { layer.Invalidate(); }, 0.5F, First::IntoBands, false},
        {"another density", [] {}, 0.6F, First::Directly, true},
        {"tinted",
         [&] {
             layer.tint = Color{1, 0.5F, 0.5F};
         },
         0.6F, First::Directly, true},
    });
    for (const Case& c : cases) {
        int draws = still.draws;
        c.make();
        Draw(c.density);
        EXPECT_EQ(still.draws - draws, c.first == First::Kept ? 0 : 1) << c.change;
        EXPECT_EQ(painter.Compositions().empty(), c.first != First::IntoBands) << c.change;
        draws = still.draws;
        EXPECT_EQ(settle(c.density) > 0, c.drawnAtRest) << c.change;
        EXPECT_EQ(still.draws > draws, c.drawnAtRest) << c.change << ", at rest";
        EXPECT_EQ(Draw(c.density).batches.size(), 1U) << c.change;
        EXPECT_TRUE(painter.Compositions().empty()) << c.change << ", then";
    }

    // Moving on, frame after frame, it is drawn as any node is, and into no band.
    for (int frame = 0; frame < 3; ++frame) {
        layer.position.y += 1;
        Draw(0.6F);
        EXPECT_TRUE(painter.Compositions().empty()) << frame;
    }
    Draw(0.6F);
    EXPECT_EQ(painter.Compositions().size(), 1U);

    // Two layers scrolled by whole pixels draw the rows that come into sight. At rest, one band is drawn anew in each
    // frame.
    auto& beside = stage.World().Add<StillLayer>({.at = {1000, 0}, .size = {1000, 4000}, .pivot = Pivots::TopLeft});
    beside.Add<Solid>({.size = {1000, 4000}, .pivot = Pivots::TopLeft});
    stage.SetCamera({1000, 1000});
    Draw();
    Draw();
    stage.SetCamera({1000, 1010});
    EXPECT_EQ(composedOver(1), 2U);
    // A scroll that ends creeps on by single pixels: a layer is drawn anew only once it has settled.
    for (int creep = 0; creep < 3; ++creep) {
        EXPECT_EQ(composedOver(StillCache::SettlingFrames - 2), 0U) << creep;
        stage.SetCamera({1000, 1012 + 2.0F * static_cast<float>(creep)});
        EXPECT_EQ(composedOver(1), 2U) << creep << ": the row that came into sight";
    }
    const DrawList& crept = Draw();
    ASSERT_EQ(crept.quads.size(), 2U);
    const auto heightOf = [](const Quad& quad) { return std::lround(quad[3].position.y - quad[0].position.y); };
    const auto inSight = static_cast<int>(heightOf(crept.quads[0]) + heightOf(crept.quads[1]));
    // All the rows in sight but the one that each drew as it came into sight, where it lies now.
    EXPECT_EQ(settle(), inSight - 2);

    // Turned, translucent or drawn plainly, it is drawn as any node is.
    const auto cases2 = std::to_array<std::pair<const char*, std::function<void(bool)>>>({
        {"plainly", [&](bool on) { painter.DrawPlainly(on); }},
        {"turned",
         [&](bool on) {
             stage.SetCamera({500, 1000}, on ? 10 : 0);
         }},
        {"translucent", [&](bool on) { layer.alpha = on ? 0.5F : 1; }},
    });
    for (const auto& [change, make] : cases2) {
        make(true);
        const int draws = still.draws;
        Draw();
        Draw();
        EXPECT_EQ(still.draws - draws, 2) << change;
        EXPECT_TRUE(painter.Compositions().empty()) << change;
        make(false);
    }

    // A band partly in sight shows the rows in sight, from the same rows of its texture.
    beside.visible = false;
    layer.tint = Color{};
    stage.SetCamera({500, 2000});
    Draw();
    Draw();
    const DrawList& partly = Draw();
    ASSERT_EQ(partly.quads.size(), 2U);
    const Quad& upper = partly.quads.front();
    EXPECT_NEAR(upper[0].position.y, 0, 1e-3F) << "it reaches above the screen";
    EXPECT_GT(upper[0].uv.y, 0.25F);
    EXPECT_NEAR(upper[3].uv.y, 1, 1e-4F);
    EXPECT_NEAR((upper[3].uv.y - upper[0].uv.y) * 1280, upper[3].position.y - upper[0].position.y, 1e-2F);
}

/// Whether the texel lies inside the disc that fills the picture.
bool InDisc(int x, int y, int width, int height) {
    const float across = (static_cast<float>(x) + 0.5F) / static_cast<float>(width) - 0.5F;
    const float down = (static_cast<float>(y) + 0.5F) / static_cast<float>(height) - 0.5F;
    return across * across + down * down < 0.25F;
}

/// Gives each sprite the picture that its name tells, one texel to a pixel at density 1: "solid" is opaque throughout,
/// "framed" has an opaque middle half in a clear margin, "twins" a translucent quarter in two opposite corners and a
/// clear rest, "corner" a translucent quarter along its top and its left edge, "tee" a translucent stem near its left
/// edge and an arm from it to the right, "disc" a translucent disc, and any other is translucent throughout.
class PatternDevice final : public GraphicsDevice {
public:
    Bitmap Rasterize(const Sprite& sprite, int width, int height) override {
        Bitmap bitmap(width, height, sprite.name == "solid" ? Pixel{9, 9, 9, 255} : Pixel{9, 9, 9, 128});
        const std::map<std::string, std::function<bool(int, int)>> shapes{
            {"framed",
             [&](int x, int y) {
                 return x >= width / 4 && x < width * 3 / 4 && y >= height / 4 && y < height * 3 / 4;
             }},
            {"twins",
             [&](int x, int y) {
                 return (x < width / 4 && y < height / 4) || (x >= width * 3 / 4 && y >= height * 3 / 4);
             }},
            {"corner", [&](int x, int y) { return x < width / 4 || y < height / 4; }},
            {"disc", [&](int x, int y) { return InDisc(x, y, width, height); }},
            {"tee",
             [&](int x, int y) {
                 const bool stem = x >= width / 20 && x < width * 13 / 80;
                 return stem || (x >= width * 13 / 80 && y >= height / 2 && y < height * 3 / 4);
             }},
        };
        const auto shape = shapes.find(sprite.name);
        if (shape == shapes.end()) return bitmap;
        const Pixel inside = sprite.name == "framed" ? Pixel{9, 9, 9, 255} : Pixel{9, 9, 9, 128};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) bitmap.At(x, y) = shape->second(x, y) ? inside : Pixel{};
        }
        return bitmap;
    }
    int PageSize() const override { return 1024; }
    void Upload(int, int, int, const Bitmap&) override {}
};

TEST(Atlas, KnowsWhereAPictureShowsAndWhereItIsOpaque) {
    PatternDevice device;
    Atlas atlas(device);
    atlas.BeginFrame(1);
    std::deque<Sprite> sprites;
    const auto region = [&](const char* name, float side = 40) {
        return atlas.OfSprite(sprites.emplace_back(Sprite{.name = name, .bounds = {0, 0, side, side}}), 1);
    };
    // Filtering reaches one texel out from the middle, and takes from one texel beyond the opaque part.
    const auto framed = region("framed");
    EXPECT_EQ(framed.shown.Bounds(), Rect::Between({9 / 40.F, 9 / 40.F}, {31 / 40.F, 31 / 40.F}));
    EXPECT_EQ(framed.opaque, Rect::Between({11 / 40.F, 11 / 40.F}, {29 / 40.F, 29 / 40.F}));
    // Beyond the edges the border repeats them.
    EXPECT_EQ(region("solid").opaque, (Rect{0, 0, 1, 1}));
    EXPECT_EQ(region("glass").shown.Bounds(), (Rect{0, 0, 1, 1}));
    EXPECT_EQ(region("glass").opaque, Rect{});

    // A sparse picture shows in parts, each with the texel that filtering reaches.
    EXPECT_THAT(region("twins").shown.All(),
                testing::ElementsAre(Edges{0, 0, 11 / 40.F, 11 / 40.F}, Edges{29 / 40.F, 29 / 40.F, 1, 1}));
    EXPECT_THAT(region("corner", 80).shown.All(),
                testing::ElementsAre(Edges{0, 0, 1, 21 / 80.F}, Edges{0, 21 / 80.F, 21 / 80.F, 1}));
    // Cutting this one would spare too few texels to pay for another quad, and this one too small a share of itself.
    EXPECT_THAT(region("corner", 28).shown.All(), testing::ElementsAre(Edges{0, 0, 1, 1}));
    EXPECT_EQ(region("disc", 200).shown.count, 1U);
}

/// A painter at density 1 over the pictures of PatternDevice.
class Covering : public testing::Test {
protected:
    Covering() {
        painter.BeginFrame(1);
        painter.SetScreen({0, 0, 1000, 1000});
    }

    Sprite& Add(const char* name, const Rect& bounds) {
        return sprites.emplace_back(Sprite{.name = name, .bounds = bounds});
    }

    void Draw(const char* name, const Rect& bounds, Color color = {}, float rotation = 0) {
        painter.DrawSprite(Add(name, bounds), {Transform::Of({}, rotation), color});
    }

    const DrawList& Finish() {
        painter.EndFrame();
        return painter.List();
    }

    PatternDevice device;
    Painter painter{device};
    std::deque<Sprite> sprites;
};

TEST_F(Covering, AQuadShowsOnlyThePartOfItsPictureThatIsNotClear) {
    Draw("framed", {0, 0, 40, 40});
    const DrawList& list = Finish();
    ASSERT_EQ(list.quads.size(), 1U);
    EXPECT_EQ(list.quads[0][0].position, (Vec2{9, 9}));
    EXPECT_EQ(list.quads[0][2].position, (Vec2{31, 31}));
    EXPECT_NEAR(AreaOf(list), 22 * 22, 0.01);
}

TEST_F(Covering, ASparsePictureIsDrawnInItsPartsWhichShareTheEdgesWhereTheyMeet) {
    Draw("twins", {0, 0, 40, 40});
    EXPECT_NEAR(AreaOf(Finish()), 2 * 11 * 11, 0.01);
    // Turned, its parts would not meet exactly, so it is drawn in one piece: the box around them, without the clear
    // triangles in two of its corners.
    painter.BeginFrame(1);
    Draw("twins", {0, 0, 40, 40}, {}, 30);
    EXPECT_NEAR(AreaOf(Finish()), 40 * 40 - 29 * 29, 0.5);

    // Wherever it lies, the stem's right edge is the arm's left one, to the bit, and so is its texture coordinate, so
    // that no pixel along it is left out or drawn twice.
    Sprite& tee = Add("tee", {0, 0, 80, 80});
    for (int step = 0; step < 16; ++step) {
        painter.BeginFrame(1);
        const float at = 0.37F * static_cast<float>(step);
        painter.DrawSprite(tee, {Transform::Of({}, 0, {1 - at / 8, 1}), {}});
        const DrawList& list = Finish();
        ASSERT_EQ(list.quads.size(), 2U);
        EXPECT_NEAR(AreaOf(list), (11 * 80 + 66 * 22) * (1 - at / 8), 0.5);
        const Vertex& stem = list.quads[0][1];
        const Vertex& arm = list.quads[1][0];
        EXPECT_EQ(stem.position.x, arm.position.x) << step;
        EXPECT_EQ(stem.uv.x, arm.uv.x) << step;
    }
}

TEST_F(Covering, ARoundPictureDrawnWholeLeavesOutItsClearCornersAndNothingThatShows) {
    Draw("disc", {0, 0, 100, 100});
    const DrawList& list = Finish();
    ASSERT_EQ(list.quads.size(), 3U);
    EXPECT_LT(AreaOf(list), 0.87F * 100 * 100);
    // The three quads make an octagon, clockwise from the top edge.
    const auto& [first, second, third] = std::tie(list.quads[0], list.quads[1], list.quads[2]);
    const std::array octagon{first[0], first[1], first[2], first[3], second[1], second[2], second[3], third[1]};
    const auto inside = [&](Vec2 point) {
        for (std::size_t corner = 0; corner < octagon.size(); ++corner) {
            const Vec2 from = octagon[corner].position;
            const Vec2 along = octagon[(corner + 1) % octagon.size()].position - from;
            if (along.x * (point.y - from.y) - along.y * (point.x - from.x) < -1e-3F) return false;
        }
        return true;
    };
    // A filtered sample takes from a texel anywhere within a texel of it.
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (!InDisc(x, y, 100, 100)) continue;
            const float left = std::max(x - 1, 0);
            const float top = std::max(y - 1, 0);
            const float right = std::min(x + 2, 100);
            const float bottom = std::min(y + 2, 100);
            for (const Vec2 point : {Vec2{left, top}, Vec2{right, top}, Vec2{right, bottom}, Vec2{left, bottom}}) {
                ASSERT_TRUE(inside(point)) << x << ", " << y;
            }
        }
    }

    // Not so a part of it.
    painter.BeginFrame(1);
    painter.DrawPatch(Add("disc", {0, 0, 100, 100}), {0, 0, 0.5F, 1}, {0, 0, 50, 100}, 1, {});
    EXPECT_EQ(Finish().quads.size(), 1U);
}

TEST_F(Covering, WhatAnOpaquePictureCoversIsLeftOutAndTheRestCutAround) {
    Draw("glass", {0, 0, 400, 400});
    Draw("glass", {250, 250, 50, 50});
    Draw("framed", {100, 100, 400, 400});
    const DrawList& list = Finish();
    // The small one lies under the opaque middle, and the large one keeps what is outside it.
    EXPECT_NEAR(AreaOf(list), 400 * 400 - 198 * 198 + 202 * 202, 0.5);
    EXPECT_EQ(list.quads.size(), 5U);
}

TEST_F(Covering, WhatIsDrawnIntoAStillLayersBandLosesWhatItCoversAsTheScreenDoes) {
    const auto drawStill = [&](StillCache& cache) {
        painter.DrawStill(cache, {0, 0, 600, 600}, {}, [&] {
            Draw("glass", {0, 0, 400, 400});
            Draw("framed", {100, 100, 400, 400});
        });
        // A cover on the screen hides nothing of what is drawn into a band.
        Draw("solid", {0, 0, 300, 300});
        Finish();
        EXPECT_EQ(painter.Compositions().size(), 1U);
        return AreaOf(painter.Compositions().front().list);
    };
    StillCache cut;
    EXPECT_NEAR(drawStill(cut), 400 * 400 - 198 * 198 + 202 * 202, 0.5);

    // As a window does whose pixels a graphics card fills.
    painter.BeginFrame(1);
    painter.LeaveOutCoveredAtTheEnd(false);
    StillCache whole;
    EXPECT_NEAR(drawStill(whole), 400 * 400 + 202 * 202, 0.5);
}

TEST_F(Covering, APieceLeftBesideACoverIsKeptOnlyIfItHoldsThePixelCentreOfARow) {
    // What the cover leaves of the glass is a row from its bottom edge up: a sliver of it holds no pixel's centre,
    // and draws nothing.
    for (const auto& [coverBottom, quadsLeft] :
         std::to_array<std::pair<float, std::size_t>>({{399.9995F, 1}, {399.4F, 2}, {400, 1}})) {
        painter.BeginFrame(1);
        Draw("glass", {0, 0, 400, 400});
        Draw("solid", {0, 0, 400, coverBottom});
        EXPECT_EQ(Finish().quads.size(), quadsLeft) << coverBottom;
    }
}

TEST_F(Covering, NothingBeneathACoverOfTheWholeScreenIsLeft) {
    // At the last density the screen ends early in a pixel, which its clip, rounded, leaves out.
    for (const float density : {1.F, 0.5F, 0.5004F}) {
        painter.BeginFrame(density);
        for (int tile = 0; tile < 100; ++tile) Draw("glass", {tile * 10.F, tile * 10.F, 20, 20});
        Draw("solid", {-10, -10, 1100, 1100});
        Draw("glass", {0, 0, 20, 20});
        EXPECT_EQ(Finish().quads.size(), 2U) << density;
    }
}

TEST_F(Covering, WithoutTheLeavingOutAtTheEndOnlyWhatACoverOfTheWholeScreenHidesIsLeftOut) {
    // As a window does whose pixels a graphics card fills.
    painter.LeaveOutCoveredAtTheEnd(false);
    Draw("glass", {0, 0, 400, 400});
    Draw("glass", {250, 250, 50, 50});
    Draw("framed", {100, 100, 400, 400});
    EXPECT_EQ(Finish().quads.size(), 3U);

    painter.BeginFrame(1);
    for (int tile = 0; tile < 100; ++tile) Draw("glass", {tile * 10.F, tile * 10.F, 20, 20});
    Draw("solid", {-10, -10, 1100, 1100});
    // Left out as it is added, the world beneath is gone before the frame ends.
    EXPECT_EQ(painter.List().quads.size(), 1U);
    Draw("glass", {0, 0, 20, 20});
    EXPECT_EQ(Finish().quads.size(), 2U);
    EXPECT_EQ(painter.WholeScreenCover(), 100U);
    EXPECT_EQ(painter.QuadCount(), 102U);
}

TEST_F(Covering, ASteadyGroupKeepsWhatStaysInATextureAndDrawsWhatChangesOverIt) {
    const Sprite& world = Add("glass", {0, 0, 1000, 1000});
    const Sprite& panel = Add("solid", {100, 100, 600, 600});
    const Sprite& icon = Add("glass", {0, 0, 100, 100});
    const Sprite& spark = Add("glass", {0, 0, 50, 50});
    SteadyCache cache;
    Vec2 group;
    Vec2 still{150, 150};
    bool gainsOne = false;
    float moved = 0;
    // The icon at 400 moves in every frame, the spark drawn over it must stay over it, and the one at 500 lies apart.
    const auto frame = [&] {
        painter.BeginFrame(1);
        painter.DrawSprite(world, {});
        painter.DrawSteady(cache, [&] {
            painter.DrawSprite(panel, {Transform::Of(group)});
            painter.DrawSprite(icon, {Transform::Of(group + still)});
            if (gainsOne) painter.DrawSprite(icon, {Transform::Of(group + Vec2{300, 150})});
            painter.DrawSprite(icon, {Transform::Of(group + Vec2{400 + moved++, 400})});
            painter.DrawSprite(spark, {Transform::Of(group + Vec2{420, 420})});
            painter.DrawSprite(spark, {Transform::Of(group + Vec2{150, 500})});
        });
        return Finish();
    };
    // The part of the texture drawn in the frame, if any, in whole pixels from its corner.
    const auto composed = [&]() -> std::optional<Rect> {
        if (painter.Compositions().empty()) return std::nullopt;
        EXPECT_EQ(painter.Compositions().size(), 1U);
        const Composition& texture = painter.Compositions().front();
        EXPECT_EQ(Rect(texture.x, texture.y, texture.width, texture.height), (Rect{100, 100, 600, 600}));
        return Rect(texture.firstColumn, texture.firstRow, texture.columns, texture.rows);
    };
    // What the frame draws over the texture, by the left edges of the quads, if it shows.
    const auto over = [&](const DrawList& list) {
        std::vector<float> lefts;
        const auto shown =
            std::ranges::find_if(list.batches, [](const Batch& batch) { return batch.page >= FirstComposedPage; });
        if (shown == list.batches.end()) return lefts;
        EXPECT_FALSE(shown->blended);
        for (std::size_t quad = shown->firstQuad + 1; quad < list.quads.size(); ++quad) {
            lefts.push_back(list.quads[quad][0].position.x);
        }
        return lefts;
    };

    for (std::int32_t wait = 0; wait < SteadyCache::SteadyFrames; ++wait) {
        EXPECT_TRUE(over(frame()).empty()) << "not yet steady";
        EXPECT_EQ(composed(), std::nullopt);
    }
    EXPECT_THAT(over(frame()), testing::ElementsAre(412, 420));
    EXPECT_EQ(composed(), (Rect{0, 0, 600, 600}));
    ASSERT_EQ(painter.Compositions().front().list.quads.size(), 3U) << "the panel, the icon and the spark apart";
    EXPECT_THAT(over(frame()), testing::ElementsAre(413, 420)) << "kept";
    EXPECT_EQ(composed(), std::nullopt);

    // What changes is drawn over the texture from then on, and the texture drawn anew where it lay.
    still.x = 160;
    EXPECT_THAT(over(frame()), testing::ElementsAre(160, 414, 420));
    EXPECT_EQ(composed(), (Rect{50, 50, 100, 100}));
    EXPECT_THAT(over(frame()), testing::ElementsAre(160, 415, 420));
    EXPECT_EQ(composed(), std::nullopt);
    // One more quad within the group leaves the rest in step.
    gainsOne = true;
    EXPECT_THAT(over(frame()), testing::ElementsAre(160, 300, 416, 420));
    EXPECT_EQ(composed(), std::nullopt) << "the texture holds nothing new";

    // Moved whole, the group is drawn as it is until it stands still again.
    group = {10, 0};
    EXPECT_TRUE(over(frame()).empty());
    for (std::int32_t wait = 1; wait < SteadyCache::SteadyFrames; ++wait) frame();
    EXPECT_EQ(over(frame()).size(), 2U) << "only the moving icon and the spark over it";
    ASSERT_EQ(painter.Compositions().size(), 1U);
    EXPECT_EQ(painter.Compositions().front().x, 110);

    // Drawn plainly, or where a graphics card fills the pixels, it is drawn as it is.
    painter.DrawPlainly(true);
    EXPECT_TRUE(over(frame()).empty());
    painter.DrawPlainly(false);
    painter.LeaveOutCoveredAtTheEnd(false);
    EXPECT_TRUE(over(frame()).empty());
}

TEST_F(Covering, ASteadyGroupThatStandsStillIsKeptOnceItHasAndDrawnAgainWhenItChanges) {
    const Sprite& panel = Add("solid", {100, 100, 600, 600});
    const Sprite& icon = Add("glass", {0, 0, 100, 100});
    SteadyCache cache;
    Vec2 at{150, 150};
    // Whether the frame shows the texture, and how many pixels of it it draws.
    const auto frame = [&] {
        painter.BeginFrame(1);
        painter.DrawSteady(cache, [&] {
            painter.DrawSprite(panel, {});
            painter.DrawSprite(icon, {Transform::Of(at)});
        });
        const DrawList& list = Finish();
        float drawn = 0;
        for (const Composition& texture : painter.Compositions()) drawn += float(texture.rows * texture.columns);
        return std::pair(list.batches.front().page >= FirstComposedPage, drawn);
    };
    for (std::int32_t wait = 0; wait < SteadyCache::SteadyFrames; ++wait) EXPECT_EQ(frame(), std::pair(false, 0.F));
    EXPECT_EQ(frame(), std::pair(true, 600.F * 600));
    for (int rest = 0; rest < 3; ++rest) EXPECT_EQ(frame(), std::pair(true, 0.F));
    at.y = 160;
    EXPECT_EQ(frame(), std::pair(true, 100.F * 100)) << "the icon is drawn over it from now on";
    EXPECT_EQ(frame(), std::pair(true, 0.F));
}

TEST_F(Covering, ACoverHidesOnlyThePixelsThatItsClipKeeps) {
    // A clip that begins midway through a pixel is rounded up, and so leaves that pixel to what lies beneath.
    Draw("glass", {0, 0, 400, 400});
    painter.SetClip({10.5F, 0, 500, 1000});
    Draw("solid", {0, 0, 600, 600});
    const DrawList& list = Finish();
    ASSERT_EQ(list.batches.size(), 2U);
    // What is left of the glass reaches to where the solid's clip begins.
    float reach = 0;
    for (std::size_t quad = 0; quad < list.batches[0].quadCount; ++quad) {
        for (const Vertex& corner : list.quads[quad]) reach = std::max(reach, corner.position.x);
    }
    EXPECT_EQ(reach, 11);
}

TEST_F(Covering, NothingHidesBeneathATranslucentATurnedOrAClippedPicture) {
    struct Case {
        Color color;
        float rotation;
        Rect clip;
    };
    const auto cases = std::to_array<Case>({
        {Color{}.WithAlpha(0.99F), 0, {0, 0, 1000, 1000}},
        {{}, 10, {0, 0, 1000, 1000}},
        {{}, 0, {0, 0, 50, 1000}},
    });
    for (const auto& c : cases) {
        painter.BeginFrame(1);
        painter.SetClip({0, 0, 1000, 1000});
        Draw("glass", {100, 100, 50, 50});
        painter.SetClip(c.clip);
        Draw("solid", {0, 0, 300, 300}, c.color, c.rotation);
        EXPECT_EQ(Finish().quads.size(), 2U) << &c - cases.data();
    }
}

TEST_F(Covering, OnlyAnOpaquePictureOfAtLeastFiftyByFiftyCanvasPixelsHidesWhatLiesBeneath) {
    struct Case {
        float side;
        float scale;
        std::size_t quadsLeft;
    };
    for (const Case& c : {Case{51, 1, 1}, Case{49, 1, 2}, Case{26, 2, 1}, Case{26, 1.9F, 2}}) {
        painter.BeginFrame(1);
        Draw("glass", {10, 10, 20, 20});
        painter.DrawSprite(Add("solid", {0, 0, c.side, c.side}), {Transform::Of({}, 0, {c.scale, c.scale}), {}});
        EXPECT_EQ(Finish().quads.size(), c.quadsLeft) << c.side << " at " << c.scale;
    }
}

TEST_F(Covering, OpaquePicturesDrawnOneAfterAnotherThatMeetAlongAWholeEdgeHideAsOne) {
    struct Case {
        Rect first;
        Rect second;
        std::size_t quadsLeft;
        float secondClipBottom = 1000;
        bool somethingBetween = false;
    };
    const auto cases = std::to_array<Case>({
        {{0, 0, 120, 60}, {0, 60, 120, 60}, 2},
        {{0, 60, 120, 60}, {0, 0, 120, 60}, 2},
        {{0, 0, 60, 120}, {60, 0, 60, 120}, 2},
        // Edges worked out in different ways.
        {{0, 0, 120, 60}, {0.0005F, 60.0005F, 119.9995F, 60}, 2},
        // Neither holds the whole of the picture beneath on its own.
        {{0, 0, 120, 60}, {0, 60, 119, 60}, 3},
        {{0, 0, 120, 60}, {0, 61, 120, 60}, 3},
        // Each is too small to be a cover, or to be a part of one.
        {{5, 18, 50, 17}, {5, 35, 50, 49}, 3},
        // Nor do they join under different clips, or with something drawn between them.
        {{0, 0, 120, 60}, {0, 60, 120, 60}, 3, 999},
        {{0, 0, 120, 60}, {0, 60, 120, 60}, 4, 1000, true},
    });
    for (const Case& c : cases) {
        painter.BeginFrame(1);
        painter.SetClip({0, 0, 1000, 1000});
        Draw("glass", {10, 40, 40, 40});
        Draw("solid", c.first);
        if (c.somethingBetween) Draw("glass", {500, 500, 10, 10});
        painter.SetClip({0, 0, 1000, c.secondClipBottom});
        Draw("solid", c.second);
        EXPECT_EQ(Finish().quads.size(), c.quadsLeft) << &c - cases.data();
    }
}

TEST_F(Covering, OnlyLargeOpaqueQuadsAreDrawnWithoutBlending) {
    Draw("solid", {0, 0, 500, 500});
    Draw("solid", {600, 600, 100, 100});
    Draw("glass", {0, 600, 500, 500});
    const DrawList& list = Finish();
    ASSERT_EQ(list.batches.size(), 2U);
    EXPECT_FALSE(list.batches[0].blended);
    EXPECT_TRUE(list.batches[1].blended);
    EXPECT_EQ(list.batches[1].quadCount, 2U);
}

TEST(Atlas, AGrowingSpriteIsRasterisedAtFewSizesAndAgainForANewDensity) {
    FakeGraphicsDevice device;
    Atlas atlas(device);
    const Sprite sprite{.bounds = {0, 0, 80, 80}};
    for (int step = 1; step <= 120; ++step) {
        atlas.BeginFrame(step % 2 ? 0.5F : 0.51F);
        atlas.OfSprite(sprite, static_cast<float>(step) / 100);
    }
    atlas.BeginFrame(0.25F);
    atlas.OfSprite(sprite, 1);
    EXPECT_THAT(device.rasterizedWidths, testing::ElementsAre(10, 20, 40, 80, 40));
}

TEST(Atlas, StaysBoundedAndDoesNotThrashWhenASceneNeedsTwoPages) {
    FakeGraphicsDevice device(128);
    Atlas atlas(device);
    const std::vector<Sprite> sprites(40, {.bounds = {0, 0, 100, 100}});
    const auto show = [&](int first, int count, int frames) {
        bool complete = true;
        while (frames-- > 0) {
            atlas.BeginFrame(0.5F);
            complete = std::ranges::all_of(std::span(sprites).subspan(first, count),
                                           [&](const Sprite& sprite) { return atlas.OfSprite(sprite, 1).page >= 0; });
        }
        return complete;
    };
    EXPECT_TRUE(show(0, 2, 2000));
    EXPECT_EQ(device.rasterizedWidths.size(), 2U);
    for (int first = 2; first < 40; first += 2) EXPECT_TRUE(show(first, 2, 2)) << first;
    EXPECT_LE(device.pageCount, Atlas::MaxPages);
}

/// Anything wider than a preview takes for ever, until it is let through.
class SlowDevice final : public GraphicsDevice {
public:
    static constexpr int Side = 512;

    Bitmap Rasterize(const Sprite& sprite, int width, int height) override {
        if (width > 50) open_.wait(false);
        if (width > 50 && sprite.name == "broken") throw std::runtime_error("broken");
        return {width, height};
    }
    int PageSize() const override { return Side; }
    void Upload(int, int, int, const Bitmap&) override {}

    void SetOpen(bool value) {
        open_ = value;
        open_.notify_all();
    }

private:
    std::atomic<bool> open_ = false;
};

class BackgroundAtlas : public testing::Test {
protected:
    BackgroundAtlas() { atlas.RasterizeInBackground(std::array{&sprite}); }
    ~BackgroundAtlas() override { device.SetOpen(true); }

    Atlas::Region Frame(float density, const Sprite& shown) {
        atlas.BeginFrame(density);
        return atlas.OfSprite(shown, 1);
    }

    Atlas::Region CatchUp(float density, const Sprite& shown) {
        device.SetOpen(true);
        do Frame(density, shown);
        while (atlas.IsCatchingUp());
        device.SetOpen(false);
        return Frame(density, shown);
    }

    static float Width(const Atlas::Region& region) { return region.uv.width * SlowDevice::Side; }

    const Sprite sprite{.bounds = {0, 0, 100, 100}};
    SlowDevice device;
    Atlas atlas{device};
};

TEST_F(BackgroundAtlas, APreviewStandsInAtFirstAndTheOldPictureAfterAResize) {
    EXPECT_EQ(Width(Frame(1, sprite)), 50);
    EXPECT_TRUE(atlas.IsCatchingUp());
    const Atlas::Region sharp = CatchUp(1, sprite);
    EXPECT_EQ(Width(sharp), 100);

    const Atlas::Region standIn = Frame(2, sprite);
    EXPECT_EQ(std::pair(standIn.page, standIn.uv), std::pair(sharp.page, sharp.uv));
    const Atlas::Region sharper = CatchUp(2, sprite);
    EXPECT_EQ(Width(sharper), 200);
    EXPECT_NE(sharper.page, sharp.page) << "it would have overwritten other stand-ins";

    atlas.Clear();
    EXPECT_EQ(Width(Frame(2, sprite)), 50) << "lost textures cannot stand in";
}

TEST_F(BackgroundAtlas, AFailureReachesTheFrame) {
    EXPECT_THROW(CatchUp(1, {.name = "broken", .bounds = sprite.bounds}), std::runtime_error);
}

/// A stage drawn by a painter that rasterises in the background, over SlowDevice.
struct DrawingInTheBackground : testing::Test, TestStage {
    DrawingInTheBackground() { slowPainter.RasterizeInBackground(stage.assets.sprites); }
    ~DrawingInTheBackground() override { slow.SetOpen(true); }

    /// How many bands of still layers the frame drew.
    std::size_t Composed() {
        slowPainter.BeginFrame(0.5F);
        stage.Draw(slowPainter);
        return slowPainter.Compositions().size();
    }

    SlowDevice slow;
    Painter slowPainter{slow};
};

TEST_F(DrawingInTheBackground, AStillLayersBandIsDrawnAgainOnlyWhileItHoldsAStandIn) {
    // Drawn before the layer, a picture that is not ready.
    stage.World().Add<Image>({.at = {500, 1000}}, "icons/star");
    auto& layer = stage.World().Add<StillLayer>({.size = {1000, 4000}, .pivot = Pivots::TopLeft});
    layer.Add<Solid>({.size = {1000, 4000}, .pivot = Pivots::TopLeft});
    stage.SetCamera({500, 1000});
    EXPECT_EQ(Composed(), 1U);
    ASSERT_TRUE(slowPainter.IsCatchingUp());
    EXPECT_EQ(Composed(), 0U) << "it holds no stand-in";

    // Within it, one that is not ready either.
    layer.Add<Image>({.at = {500, 1000}}, "icons/gift");
    layer.Invalidate();
    EXPECT_EQ(Composed(), 1U);
    EXPECT_EQ(Composed(), 1U) << "it holds a stand-in";
    slow.SetOpen(true);
    while (slowPainter.IsCatchingUp()) Composed();
    EXPECT_EQ(Composed(), 0U) << "drawn with the sharp picture once it had come";
}

TEST(Glyphs, AHollowOutlineLeavesTheFaceClear) {
    FakeFont font;
    const Bitmap hollow = RenderGlyph(font, U'I', 100, GlyphLayer::HollowOutline).bitmap;
    const int row = hollow.height / 2;
    EXPECT_EQ(std::tuple(hollow.At(12, row).a, hollow.At(13, row).a, hollow.At(62, row).a, hollow.At(63, row).a),
              std::tuple(255, 0, 0, 255));
}

TEST(RectPacker, NeverOverlapsOrLeavesThePage) {
    Random random(3);
    RectPacker packer(256, 2);
    std::vector<int> uses(std::size_t{2} * 256 * 256);
    for (int i = 0; i < 500; ++i) {
        const int width = random.Range(1, 60);
        const int height = random.Range(1, 60);
        const auto spot = packer.Place(width, height);
        if (!spot) continue;
        ASSERT_TRUE(spot->page < 2 && spot->x + width <= 256 && spot->y + height <= 256);
        for (int cell = 0; cell < width * height; ++cell) {
            ++uses[(spot->page * 256 + spot->y + cell / width) * 256 + spot->x + cell % width];
        }
    }
    EXPECT_EQ(std::ranges::max(uses), 1);
    EXPECT_GT(std::ranges::count(uses, 1), std::ssize(uses) / 2);
}

TEST(Viewport, FillsAPortraitWindowAndCentresInAnyOther) {
    EXPECT_EQ(Viewport({562, 1218}).Area(), (Rect{0, 0, 562, 1218}));
    EXPECT_EQ(Viewport({1920, 1000}).Area(), (Rect{679, 0, 562, 1000}));
    EXPECT_EQ(Viewport({225, 1025}).Area(), (Rect{0, 250, 225, 525}));
    EXPECT_GT(Viewport({0, 0}).Density(), 0);
}

}  // namespace
}  // namespace lw
