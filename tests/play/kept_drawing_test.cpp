#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "app/main_scene_installer.hpp"
#include "core/mining/miner_generator.hpp"
#include "playtest/driver.hpp"
#include "playtest/veteran.hpp"

namespace lw {
namespace {

/// The most that any channel of any pixel differs by.
int MostApart(const Bitmap& one, const Bitmap& other) {
    EXPECT_EQ(one.pixels.size(), other.pixels.size());
    int most = 0;
    for (std::size_t pixel = 0; pixel < std::min(one.pixels.size(), other.pixels.size()); ++pixel) {
        const Pixel& a = one.pixels[pixel];
        const Pixel& b = other.pixels[pixel];
        most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    }
    return most;
}

// The gallery draws each picture from a standing start. Here the window draws on while the game runs, so that the
// figures in the wallet and on the popup change under what is kept of them in textures from frame to frame.
TEST(KeptDrawing, StaysAsThePlainOneWhileFiguresChangeFromFrameToFrame) {
    Driver driver;
    StartOnTheFloor(driver, {.lines = 30, .rocketStages = 8});
    MainScene& scene = *driver.Game().GetMainScene();
    scene.hub.ShowUpgradeModelPopup(scene.mining.Generators().front());
    for (int step = 0; step < 40; ++step) {
        driver.Wait(0.25);
        driver.Capture();
    }
    const Bitmap window = driver.Capture();
    EXPECT_LE(MostApart(window, driver.Capture(Drawing::Plainly)), 2);
}

// A line's picture and belt are kept with its walls, which must be drawn again when a milestone changes them.
TEST(KeptDrawing, DrawsALineAnewWhenAMilestoneChangesItsLook) {
    Driver driver;
    StartOnTheFloor(driver, {.lines = 1});
    MinerGenerator& line = driver.Game().GetMainScene()->mining.Generators().front();
    for (int step = 0; step < 4; ++step) {
        driver.Wait(0.25);
        driver.Capture();
    }
    line.IncrementMinerCount(line.NextMilestoneLevel() - line.MinerCount().Get());
    driver.Wait(0.25);
    const Bitmap window = driver.Capture();
    EXPECT_LE(MostApart(window, driver.Capture(Drawing::Plainly)), 2);
}

}  // namespace
}  // namespace lw
