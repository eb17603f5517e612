#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "app/project_context_installer.hpp"
#include "floor/rocket/minion_spawner.hpp"
#include "floor/rocket/rocket_site_layout.hpp"
#include "play/game_scenario.hpp"
#include "screens/hud/wallet_presenter.hpp"
#include "screens/tabs/tab_bar_screens_navigation_system.hpp"
#include "screens/tutorial/tutor_screen_controller.hpp"

namespace lw {
namespace {

using Activity = WorldMinionPresenter::Activity;

/// A site of the test's own over the game's, so that no delivery adds minions to it.
struct Site {
    explicit Site(MainScene& main)
        : tutor(main.layers),
          tabs(main.hub, main.layers),
          wallet(main.services, main.layers, main.controller, main.hub, tabs, tutor),
          view(BuildRocketSiteLayout(main.floor.rocketSite, main.floor.signs, main.services.art)),
          spawner(main.services, view, wallet, main.controller) {}

    void Tap(Vec2 world) const {
        Pointer& pointer = view.minionSpawner.GetStage().pointer;
        const Vec2 point = view.minionsInFront.ToCanvas()(world);
        pointer.Down(point);
        pointer.Up(point);
    }

    TutorScreenController tutor;
    TabBarScreensNavigationSystem tabs;
    WalletPresenter wallet;
    RocketSiteLayout view;
    MinionSpawner spawner;
};

class WorldMinions : public GameScenario {
protected:
    void StartWith(int stages, int minions) {
        StartAs({.rocketStages = stages});
        site.emplace(Main()).spawner.SpawnMinions(minions);
        driver.Frame();
    }
    const auto& Minions() { return site->spawner.Minions(); }

    /// Follows the only minion until it is back in its pool, and counts the places at which it worked.
    int CountJobs() {
        int jobs = 0;
        Activity last = Activity::Pooled;
        WaitUntil(
            "the minion to leave",
            [&] {
                if (Minions().empty()) return true;
                const Activity before = std::exchange(last, Minions()[0]->CurrentActivity());
                jobs += last == Activity::Working && before != last;
                return false;
            },
            90);
        return jobs;
    }

    std::optional<Site> site;
};

TEST_F(WorldMinions, ClimbToEveryScaffoldThatStandsAndAllLeaveInTheEnd) {
    StartWith(5, 40);
    std::set<long> floors;
    WaitUntil(
        "all minions to leave",
        [&] {
            EXPECT_LE(Minions().size(), 20) << "more than the pool";
            for (const auto* minion : Minions()) {
                if (minion->CurrentActivity() == Activity::Working) floors.insert(std::lround(minion->Position().y));
            }
            return Minions().empty();
        },
        90);
    EXPECT_EQ(floors, (std::set<long>{915, 810, 704, 599}));

    State().rocketStageCount = -1;
    site->spawner.SpawnMinions(5);
    driver.Frame();
    EXPECT_TRUE(Minions().empty());
}

TEST_F(WorldMinions, WorkApartFromOneAnother) {
    StartWith(0, 7);
    float closest = std::numeric_limits<float>::infinity();
    for (int frame = 0; frame < 20 * 60; ++frame) {
        driver.Frame();
        for (const auto* minion : Minions()) {
            for (const auto* other : Minions()) {
                if (minion != other && minion->Workplace() && other->Workplace())
                    closest = std::min(closest, (*minion->Workplace() - *other->Workplace()).Length());
            }
        }
    }
    EXPECT_GT(closest, 30) << "a minion is 47 wide";
}

TEST_F(WorldMinions, ANearTapCostsAJobAndTheNextUseOfTheViewStartsClean) {
    StartWith(0, 1);
    const WorldMinionPresenter& minion = *Minions().at(0);
    WaitUntil("work", [&] { return minion.CurrentActivity() == Activity::Working; });
    site->Tap(minion.Position() - Vec2{0, 201});
    EXPECT_EQ(minion.CurrentActivity(), Activity::Working);
    site->Tap(minion.Position() - Vec2{0, 190});
    EXPECT_EQ(minion.CurrentActivity(), Activity::Fleeing);
    EXPECT_EQ(CountJobs(), 1);

    site->spawner.SpawnMinions(1);
    driver.Frame();
    ASSERT_EQ(Minions().at(0), &minion);
    EXPECT_EQ(CountJobs(), 3);
}

TEST_F(WorldMinions, OneTapInThirtyFindsOneToFiveUraniumUpToFiveTimesADay) {
    constexpr int Days = 20;
    StartWith(0, 1);
    WaitUntil("work", [&] { return Minions().at(0)->CurrentActivity() == Activity::Working; });
    /// Whether it found uranium.
    const auto tap = [&] {
        const int before = State().receivedUraniumCount;
        site->Tap(Minions().at(0)->Position() - Vec2{0, 100});
        return State().receivedUraniumCount != before && State().receivedUraniumCount > 0;
    };
    int taps = 0;
    for (int day = 0; day < Days; ++day) {
        for (int finds = 0; finds < 5 && taps < 100'000; ++taps) finds += tap();
        // The day counts from the first find.
        for (const auto later : {std::chrono::hours(0), std::chrono::hours(23)}) {
            driver.clock.Advance(later);
            for (int more = 0; more < 100; ++more) EXPECT_FALSE(tap());
        }
        ASSERT_EQ(Reported("got_uranium").size(), 5 * (day + 1)) << "day " << day;
        driver.clock.Advance(std::chrono::hours(1));
    }
    EXPECT_NEAR(5.0 * Days / taps, 0.03, 0.01);

    Wait(4);
    int found = 0;
    std::set<int> amounts;
    for (const auto& event : Reported("got_uranium")) {
        const int amount = std::stoi(event.at("amount").get<std::string>());
        amounts.insert(amount);
        found += amount;
    }
    EXPECT_EQ(amounts, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Uranium(), found);
}

TEST_F(WorldMinions, AboutThreeTapsInAHundredFindOneToFiveUranium) {
    StartWith(0, 1);
    WaitUntil("work", [&] { return Minions().at(0)->CurrentActivity() == Activity::Working; });
    constexpr int Taps = 4000;
    for (int tap = 0; tap < Taps; ++tap) {
        State().receivedUraniumCount = 0;
        site->Tap(Minions().at(0)->Position() - Vec2{0, 100});
    }
    const auto finds = Reported("got_uranium");
    EXPECT_NEAR(static_cast<double>(finds.size()) / Taps, 0.03, 0.015);
    std::set<int> amounts;
    for (const auto& event : finds) amounts.insert(std::stoi(event.at("amount").get<std::string>()));
    EXPECT_EQ(amounts, (std::set<int>{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace lw
