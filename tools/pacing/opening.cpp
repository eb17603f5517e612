/*
 * Lets a newcomer play one game through the tutorial and on to the second line. The save and the
 * clock are taken between the two, so that other games can go on from the tutorial's end.
 */
#include "pacing/opening.hpp"

#include "app/project_context_installer.hpp"
#include "playtest/newcomer.hpp"
#include "playtest/veteran.hpp"

namespace lw {
namespace {

constexpr double PatienceSeconds = 1800;

}  // namespace

Opening PlayOpening(const std::filesystem::path& assetsFolder) {
    Driver driver({.assetsFolder = assetsFolder});
    driver.Start();
    EnterMainScene(driver);
    const PlayerData& player = driver.Game().Project().player;
    // The start is captured once, so both times and the patience count from it. The goal is tested
    // before the newcomer acts.
    const auto playUntil = [&driver, start = driver.clock.UtcNow()](auto isReached) {
        for (Newcomer newcomer(driver);; newcomer.Act()) {
            const double seconds = std::chrono::duration<double>(driver.clock.UtcNow() - start).count();
            if (isReached()) return seconds;
            if (seconds > PatienceSeconds) throw std::runtime_error("the tutorial cannot be finished");
        }
    };

    Opening opening;
    opening.seconds = playUntil([&] { return player.CurrentState().IsTutorialFinished(); });
    opening.now = driver.clock.UtcNow();
    opening.saveJson = player.ToJson();
    opening.secondLineSeconds = playUntil([&] { return player.CurrentState().OpenLinesCount() > 1; });
    return opening;
}

}  // namespace lw
