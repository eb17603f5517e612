/*
 * Checks the drawing side with the real assets and font: sprites turned into bitmaps, also on
 * several threads at once, glyph shapes and their placement, and whole stages captured from an
 * offscreen window. Expected results are mostly sizes, offsets and colours with a small tolerance
 * instead of stored pictures. Some tests change environment variables or SDL hints, which belong
 * to the whole process, and put them back afterwards.
 */
#include <cstdlib>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/base/source_tree.hpp"
#include "engine/graphics/background_rasterizer.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/io/disk_file_system.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/image.hpp"
#include "platform/video/game_font.hpp"
#include "platform/video/offscreen_window.hpp"
#include "platform/video/pictures.hpp"
#include "platform/video/sdl.hpp"
#include "support/temp_folder.hpp"

namespace lw {
namespace {

TEST(Assets, EveryOneLoadsAndEverySpriteDrawsSomething) {
    const auto font = OpenGameFont();
    Assets assets(SourceAssetsFolder(), *font);
    assets.LoadAll();
    ASSERT_FALSE(assets.sprites.Names().empty());
    for (const std::string& name : assets.sprites.Names()) {
        const Sprite& sprite = assets.sprites.Get(name);
        // The odd and unequal sides show that a picture gets exactly the size asked for, whatever
        // the sprite's own proportions are.
        const Bitmap picture = RasterizeSvg(sprite, 61, 47);
        EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(61, 47)) << name;
        EXPECT_GT(std::ranges::max(picture.pixels, {}, &Pixel::a).a, 0) << name << " is blank";
        // A sprite that used one of these would still load and draw, only with parts missing, so
        // the source is searched for them.
        for (const char* ignored : {"<use", "<clipPath", "<mask", "<filter", "<text", "rgba("}) {
            EXPECT_EQ(sprite.svg.find(ignored), std::string::npos) << name << ": the rasteriser ignores " << ignored;
        }
    }
}

TEST(Assets, SpritesComeOutTheSameWhenSeveralThreadsRasteriseAtOnce) {
    const auto font = OpenGameFont();
    Assets assets(SourceAssetsFolder(), *font);
    // The sprite is captured by reference, so all the jobs read the same one and `assets` has to
    // outlive them.
    const auto draw = [&sprite = assets.sprites.Get("branding/icon")] { return Raster{RasterizeSvg(sprite, 64, 64)}; };
    BackgroundRasterizer background;
    std::vector<std::future<Raster>> pictures(40);
    for (auto& picture : pictures) {
        picture = background.Start(BackgroundRasterizer::Job(draw), BackgroundRasterizer::Priority::Urgent);
    }
    // This thread draws as well while jobs may still be running, which adds one more user of the
    // rasteriser to the comparison.
    for (auto& picture : pictures) EXPECT_TRUE(draw().bitmap.pixels == picture.get().bitmap.pixels);
}

TEST(Video, AsksASoftwareRasterizerForAFewThreadsUnlessThePlayerChoseANumber) {
    constexpr const char* Threads = "LP_NUM_THREADS";
    const char* given = std::getenv(Threads);
    // The value is copied because the pointer from getenv may no longer be valid once the variable
    // is changed.
    const std::optional<std::string> player = given ? std::optional<std::string>(given) : std::nullopt;
    unsetenv(Threads);
    LimitSoftwareRasterizerThreads();
    const char* chosen = std::getenv(Threads);
    if (std::thread::hardware_concurrency() > 4) {
        EXPECT_STREQ(chosen, "4");
    } else {
        EXPECT_EQ(chosen, nullptr) << "fewer processors than the limit are all used";
    }
    // A number that is already set has to win over the limit.
    setenv(Threads, "7", 1);
    LimitSoftwareRasterizerThreads();
    EXPECT_STREQ(std::getenv(Threads), "7");
    if (player)
        setenv(Threads, player->c_str(), 1);
    else
        unsetenv(Threads);
}

TEST(GameFont, KernsAndStandsInForMissingLetters) {
    const auto font = OpenGameFont();
    EXPECT_LT(font->Kerning(U'A', U'V'), -0.01);
    // The font lacks this letter, so it takes the shape and width of the question mark.
    EXPECT_EQ(font->Advance(U'😀'), font->Advance(U'?'));
    EXPECT_FALSE(RenderGlyph(*font, U'😀', 33, GlyphLayer::Outline).bitmap.pixels.empty());
    // A no-break space has a width but nothing to draw, so its bitmap is empty and that is no
    // error.
    EXPECT_TRUE(RenderGlyph(*font, U'\u00A0', 33, GlyphLayer::Face).bitmap.pixels.empty());
}

TEST(GameFont, PutsLettersOnTheBaselineAndOutlinesAroundThem) {
    const auto font = OpenGameFont();
    const Glyph capital = RenderGlyph(*font, U'H', 100, GlyphLayer::Face);
    // Top counts downwards from the baseline, so top plus height is the lower edge. For a letter
    // without a descender it lies within two pixels of the baseline.
    EXPECT_NEAR(capital.top + capital.bitmap.height, 1, 1);
    for (const char32_t letter : {U'H', U'j', U'Å', U'_'}) {
        const Glyph face = RenderGlyph(*font, letter, 100, GlyphLayer::Face);
        const Glyph outline = RenderGlyph(*font, letter, 100, GlyphLayer::Outline);
        EXPECT_NEAR(face.left - outline.left, 12, 1);
        EXPECT_NEAR(face.top - outline.top, 12, 1);
        // At size 100 the outline adds 12 above and 12 below, and another 7 below that, so 31 in
        // all.
        EXPECT_NEAR(outline.bitmap.height - face.bitmap.height, 12 + 12 + 7, 1);
    }
}

/// The parameter is SDL's name for the renderer.
class Rendering : public testing::TestWithParam<const char*> {
protected:
    // SDL reads the hint when a renderer is created, so it is set before the test body opens its
    // window and reset after it.
    Rendering() { SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam()); }
    ~Rendering() override { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }
};

TEST_P(Rendering, TilesAndSlicesJoinWithoutSeamsAndBlend) {
    const TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "sprites");
    // The width of 301 is no multiple of 37, so tiles do not end evenly at the picture's edge.
    DiskFileSystem().Write(folder.Path() / "sprites/red.svg",
                           R"(<svg width="37" height="23" viewBox="0 0 37 23" data-slice="9 9 9 9">
                              <rect width="37" height="23" fill="#FF0000"/></svg>)");
    const auto font = OpenGameFont();
    Assets assets(folder.Path(), *font);
    Scheduler scheduler;
    Stage stage(scheduler, assets);
    // Green lies behind everything, so any gap between tiles or slices would let it through.
    stage.Canvas().Add<Solid>({.anchor = Anchors::Fill, .tint = Color::Rgb(0x00FF00)});
    stage.Canvas().Add<Image>({.anchor = Anchor{{0, 0}, {1, 0.5F}}}, "red").fit = Image::Fit::Tile;
    stage.Canvas().Add<Image>({.anchor = Anchor{{0, 0.5F}, {1, 1}}}, "red", 3.3F);
    stage.Canvas().Add<Solid>({.anchor = Anchors::Fill, .tint = Color{0, 0, 1, 0.5F}});
    // The canvas takes its height from the window's proportions, so the stage fills the picture
    // exactly.
    stage.SetHeight(Viewport({301, 640}).CanvasHeight());

    const Bitmap picture = OffscreenWindow({301, 640}).Capture(stage);
    const auto isPurple = [](Pixel p) { return std::abs(p.r - 127) < 6 && p.g < 6 && std::abs(p.b - 127) < 6; };
    // Half of blue over red gives about (127, 0, 127). Every pixel has to match, so a single seam
    // or uncovered edge fails the test.
    EXPECT_EQ(std::ranges::count_if(picture.pixels, isPurple), 301 * 640);
}

INSTANTIATE_TEST_SUITE_P(Renderers, Rendering, testing::Values("opengl", "software"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace lw
