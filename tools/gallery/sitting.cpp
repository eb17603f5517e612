/*
 * Runs a game under one variant and writes numbered pairs of files, a picture and the nodes seen
 * in it. StartAs replaces the running game by one with a prepared save, the input methods move it
 * on, and Shoot records it; the number runs on across restarts. Whoever changes the keys written
 * by Shoot must change what gallery's check reads.
 */
#include "gallery/sitting.hpp"

#include <fstream>

#include <fmt/core.h>

#include "floor/floor_geometry.hpp"
#include "platform/video/pictures.hpp"
#include "playtest/tree_json.hpp"

namespace lw {
namespace {

constexpr double AdsLoadSeconds = 6;

/// Names the first pixel at which the two differ most, if by more than the slack in a channel.
void RequireAlike(const Bitmap& picture, const Bitmap& plain, int slack, const std::string& name) {
    // Both drawings must have the same size, for one index serves both. Alpha isn't compared. In a
    // picture 562 wide, index 1130 is reported as (6, 2).
    int most = 0;
    std::size_t where = 0;
    for (std::size_t at = 0; at < picture.pixels.size(); ++at) {
        const Pixel a = picture.pixels[at];
        const Pixel b = plain.pixels[at];
        const int difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        if (difference > most) {
            most = difference;
            where = at;
        }
    }
    if (most <= slack) return;
    const auto width = static_cast<std::size_t>(picture.width);
    throw std::runtime_error(
        fmt::format("{} differs from its plain drawing by {} at ({}, {})", name, most, where % width, where / width));
}

}  // namespace

Sitting::Sitting(const Variant& circumstances, std::filesystem::path stem, bool againstPlain)
    : variant(circumstances),
      driver({.size = circumstances.size}),
      stem_(std::move(stem)),
      againstPlain_(againstPlain) {
    std::filesystem::create_directories(stem_.parent_path());
}

// May be called repeatedly in one sitting. The old game quits before the save is written, and the
// save is there before the new one starts to read it. The variant's location replaces whatever the
// veteran had.
void Sitting::StartAs(Veteran veteran) {
    if (driver.IsRunning()) driver.Quit();
    veteran.location = variant.location;
    WriteVeteranSave(driver, veteran);
    driver.Start();
    EnterMainScene(driver);
    driver.Wait(AdsLoadSeconds);
    DismissPopups(driver);
}

void Sitting::Shoot(std::string_view name, double afterSeconds) {
    driver.Wait(afterSeconds);
    const std::string picture = fmt::format("{}-{:02}-{}", stem_.string(), ++count_, name);
    // No time is passed between the captures below, so they show the same moment and differ by the
    // way of drawing alone.
    const Bitmap drawn = driver.Capture();
    // Saved before the comparison, which may throw, so that the differing picture is there to look
    // at.
    SavePng(drawn, picture + ".png");
    if (againstPlain_) {
        const Bitmap plain = driver.Capture(Drawing::Plainly);
        RequireAlike(drawn, plain, PlainSlack, picture);
        RequireAlike(driver.Capture(Drawing::AsOnAGraphicsCard), plain, PlainSlack,
                     picture + ", drawn as on a graphics card,");
    }
    nlohmann::ordered_json sight = TreeJson(driver.Sight());
    sight["window"] = {{"w", variant.size.width}, {"h", variant.size.height}};
    std::ofstream(picture + ".json") << sight.dump(1) << '\n';
}

void Sitting::ShootPopup(std::string_view name, double afterSeconds) {
    Shoot(name, afterSeconds);
    DismissPopups(driver);
}

void Sitting::Press(std::string_view name) {
    driver.Tap(name);
    driver.Wait(0.4);
}

// Turns canvas pixels into window pixels and splits them into strokes of at most half the window's
// height, so that the finger stays inside. In a window 1000 high, 1200 window pixels take three
// strokes, each from 700 up to 400 pixels less, at 300. A negative distance drags downwards.
void Sitting::Scroll(float pixels) {
    const Vec2 window{static_cast<float>(variant.size.width), static_cast<float>(variant.size.height)};
    const float distance = pixels * window.x / FloorGeometry::Width;
    const int strokes = static_cast<int>(std::ceil(std::abs(distance) / (window.y / 2)));
    const Vec2 halfStroke{0, distance / static_cast<float>(2 * strokes)};
    for (int stroke = 0; stroke < strokes; ++stroke) driver.Drag(window / 2 + halfStroke, window / 2 - halfStroke);
}

// Throws while no main scene is up. Fetch it again after StartAs, which ends the game that the
// earlier reference belonged to.
MainScene& Sitting::Main() {
    MainScene* scene = driver.Game().GetMainScene();
    if (!scene) throw DriverError("the main scene is not shown");
    return *scene;
}

}  // namespace lw
