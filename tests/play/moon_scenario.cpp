/*
 * Moves the game through the days of the event, between the planets, and through power cuts. Days
 * are set on the driver's clock in local time, either under a running game or across a restart.
 * TravelTo builds on TapPlanet and Settle, and its assertion ends only TravelTo itself, so a test
 * runs on after a failure there.
 */
#include "play/moon_scenario.hpp"

#include <fmt/core.h>

namespace lw {

using namespace std::chrono;

UtcTime MoonScenario::January(int day, seconds timeOfDay) {
    return driver.clock.ToUtc(local_days(2026y / 1 / day) + timeOfDay);
}

void MoonScenario::PassMidnightInto(int day) {
    // The clock is set two seconds before midnight, and the wait ends 1.1 seconds after it, so the
    // game sees the day change while it runs.
    driver.clock.Set(January(day, -2s));
    Wait(3.1);
}

void MoonScenario::ComeBackOn(int day) {
    // Restart takes the time away in seconds, so the day must lie ahead of the clock: from noon on
    // the 19th to the 20th it is 86400.
    Restart(duration<double>(January(day) - driver.clock.UtcNow()).count());
    AwaitMainScene();
}

void MoonScenario::AwaitPopup(std::string_view name) {
    WaitUntil(
        fmt::format("the popup {}", name),
        [&] {
            if (IsVisible("adBreak") || !Main().hub.AnyActiveScreen()) return false;
            ScreenPresenter& bottom = Main().hub.GetLastScreenPresenter();
            if (bottom.Root().name == name) return !Main().hub.stack.IsLocked();
            // Closes one popup and reports false, so the next poll looks at what is there then.
            bottom.OnClose();
            return false;
        },
        20);
}

void MoonScenario::Settle() {
    WaitUntilGone("adBreak");
    DismissPopups(driver);
}

void MoonScenario::TapPlanet(LocationType location) {
    const char* planet = location == LocationType::Moon ? "moonPlanet/button" : "earthPlanet/button";
    // With the map open the planet is already visible, and mapButton is left alone.
    if (!IsVisible(planet)) Press("mapButton");
    Tap(planet);
}

void MoonScenario::TravelTo(LocationType location) {
    TapPlanet(location);
    AwaitMainScene();
    Settle();
    ASSERT_EQ(Location(), location);
}

void MoonScenario::StartOnTheMoon() {
    StartAs({.lines = 5});
    TravelTo(LocationType::Moon);
    Player().TryToCompleteEventBuildLineTask(4);
}

int MoonScenario::TasksDone() {
    return static_cast<int>(
        std::ranges::count_if(Player().EventTaskProgressStates(), &EventTasksProgressState::isDone));
}

int MoonScenario::KillAtEveryFileOperation(const std::function<void()>& prepare, const std::function<void()>& steps,
                                           const std::function<void()>& check) {
    namespace fs = std::filesystem;
    // The game quits before the copy, so that the folder does not change underneath it. Each run
    // then starts from this copy and the same time.
    driver.Quit();
    const TempFolder before;
    fs::copy(driver.DataFolder(), before.Path());
    const UtcTime startTime = driver.clock.UtcNow();

    for (int allowed = 0;; ++allowed) {
        SCOPED_TRACE(fmt::format("killed after {} file operations", allowed));
        fs::remove_all(driver.DataFolder());
        fs::copy(before.Path(), driver.DataFolder());
        driver.clock.Set(startTime);
        StartFresh();
        prepare();

        // The rule runs on the file thread, and may outlive this call if a step throws.
        const auto left = std::make_shared<std::atomic<int>>(allowed);
        driver.disk.FailWhen([this, left](FaultyFileSystem::Operation operation, const fs::path& path) {
            const bool changesProgress = path.extension() != ".jsonl" && operation != FaultyFileSystem::Operation::Sync;
            // Event logs and syncs are not counted. With allowed at 2, two operations pass and the
            // third cuts the power.
            if (changesProgress && (*left)-- == 0) driver.CutPower();
            return false;
        });
        steps();
        driver.Kill();
        driver.disk.Heal();

        StartFresh();
        check();
        driver.Kill();
        // A cut leaves the counter below zero. If it is still zero or more, the steps ended first:
        // five operations with allowed at 5 leave 0, and six runs are reported.
        if (*left >= 0 || HasFailure()) return allowed + 1;
    }
}

}  // namespace lw
