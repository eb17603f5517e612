/*
 * Watches the crowd of minions that walk, work and leave around the rocket. Most tests build a
 * second rocket site over the running game, spawn minions into it by hand and follow their
 * activity and position frame by frame, so the counts depend on nothing but the test. They cover
 * where minions are sent, how they are layered, how they react to taps and how often a tap finds
 * uranium. The last test needs no game: it compares the site map's choice of a standing place with
 * a plain search over the whole pad.
 */
#include <limits>
#include <map>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/project_context_installer.hpp"
#include "engine/base/random.hpp"
#include "floor/floor_geometry.hpp"
#include "floor/rocket/minion_spawner.hpp"
#include "floor/rocket/rocket_site_geometry.hpp"
#include "floor/rocket/rocket_site_layout.hpp"
#include "floor/rocket/site_map.hpp"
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
        // The point is given in the world's coordinates and taken through the front layer to the
        // canvas, so a tap hits the same place wherever the camera stands.
        Pointer& pointer = view.minionSpawner.GetStage().pointer;
        const Vec2 point = view.minionsInFront.ToCanvas()(world);
        pointer.Down(point);
        pointer.Up(point);
    }

    // The order of these members matters, as they are built from top to bottom: the wallet takes
    // the tabs and the tutor, and the spawner takes the view and the wallet. They go away in the
    // reverse order.
    TutorScreenController tutor;
    TabBarScreensNavigationSystem tabs;
    WalletPresenter wallet;
    RocketSiteLayout view;
    MinionSpawner spawner;
};

class WorldMinions : public GameScenario {
protected:
    void StartWith(int stages, int minions) {
        // The old site was built on the previous game's scene, so it has to go before StartAs puts
        // another game in its place.
        site.reset();
        StartAs({.rocketStages = stages});
        site.emplace(Main()).spawner.SpawnMinions(minions);
        driver.Frame();
    }
    const auto& Minions() { return site->spawner.Minions(); }

    /// Follows the only minion until it is back in its pool, and counts the places at which it worked.
    int CountJobs() {
        int jobs = 0;
        // Starting from Pooled means that a minion already at work when the count begins is
        // counted for that job too.
        Activity last = Activity::Pooled;
        WaitUntil(
            "the minion to leave",
            [&] {
                if (Minions().empty()) return true;
                // Counts the changes into Working, not the frames spent there: walking, working,
                // working, walking, working makes two jobs.
                const Activity before = std::exchange(last, Minions()[0]->CurrentActivity());
                jobs += last == Activity::Working && before != last;
                return false;
            },
            90);
        return jobs;
    }

    std::optional<Site> site;
};

/// The rocket's stages, and the highest stairs level that they give.
class SixUnloads : public WorldMinions, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(SixUnloads, SendThirtyToTheLinesOfTheStairsThatStand) {
    const auto [stages, level] = GetParam();
    const std::array<Vec2, 5> lines = SiteMap::StageDestinations();
    StartWith(stages, 0);
    for (int unload = 0; unload < 6; ++unload) {
        // Six unloads of five make thirty minions, more than the pool holds, so the spawner also
        // has to cope with an empty pool.
        site->spawner.SpawnMinions(5);
        Wait(0.5);
    }
    ASSERT_EQ(Minions().size(), 30) << "past the pool of twenty too";

    std::set<long> used;
    for (const auto* minion : Minions()) {
        const auto* const line = std::ranges::find(lines, minion->InitialDestination());
        ASSERT_NE(line, lines.end());
        used.insert(line - lines.begin());
    }
    // Together the two checks leave no gap: with a level of 2, three different lines of which the
    // highest is 2 can only be 0, 1 and 2.
    EXPECT_EQ(std::ssize(used), level + 1);
    EXPECT_EQ(*used.rbegin(), level);

    // Every point is on the minion's line, up to its length to the right of the anchor, and they reach both ends.
    float leftmost = SiteMap::LineLength;
    float rightmost = 0;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        driver.Frame();
        for (const auto* minion : Minions()) {
            // Only a walking minion is held to this; in its other activities the destination need
            // not lie on its line.
            if (minion->CurrentActivity() != Activity::Walking) continue;
            const Vec2 along = minion->Destination() - minion->InitialDestination();
            ASSERT_EQ(along.y, 0);
            ASSERT_GE(along.x, 0);
            ASSERT_LE(along.x, SiteMap::LineLength);
            leftmost = std::min(leftmost, along.x);
            rightmost = std::max(rightmost, along.x);
        }
    }
    // Coming within 50 of both ends shows that the points are spread over the line and not merely
    // inside it.
    EXPECT_LT(leftmost, 50);
    EXPECT_GT(rightmost, SiteMap::LineLength - 50);
}

INSTANTIATE_TEST_SUITE_P(WorldMinions, SixUnloads, testing::Values(std::pair{0, 0}, std::pair{3, 2}, std::pair{9, 4}));

TEST_F(WorldMinions, AMinionComesOutBehindTheShop) {
    StartWith(0, 1);
    const Vec2 entrance = SiteMap::Entrance();
    // y grows downwards, so the minion appears up to 10 to the right of the entrance and up to 10
    // above it. The extra tenth allows for the frame that has already passed.
    const Vec2 offset = Minions().at(0)->Position() - entrance;
    EXPECT_GE(offset.x, 0);
    EXPECT_LE(offset.x, 10.1F);
    EXPECT_LE(offset.y, 0.1F);
    EXPECT_GE(offset.y, -10);
}

TEST_F(WorldMinions, WorkOnEveryScaffoldThatStandsAndLeaveOffTheScreen) {
    StartWith(5, 40);
    std::set<long> floors;
    // Where each minion stood one frame ago. A minion that has left is no longer in the list, so
    // its last place can be known only from here.
    std::map<const WorldMinionPresenter*, Vec2> last;
    std::vector<Vec2> gone;
    WaitUntil(
        "all minions to leave",
        [&] {
            std::map<const WorldMinionPresenter*, Vec2> now;
            for (const auto* minion : Minions()) {
                now[minion] = minion->Position();
                // Rounding turns the heights of one floor into a single number, so the set ends up
                // with one entry for each floor worked on.
                if (minion->CurrentActivity() == Activity::Working) floors.insert(std::lround(minion->Position().y));
            }
            for (const auto& [minion, position] : last) {
                if (!now.contains(minion)) gone.push_back(position);
            }
            last = std::move(now);
            return Minions().empty();
        },
        120);
    // The lawn behind the shop and the warehouse, the pad and three scaffolds.
    EXPECT_EQ(floors, (std::set<long>{1020, 915, 810, 704, 599}));
    ASSERT_EQ(gone.size(), 40);
    for (const Vec2 position : gone) {
        EXPECT_TRUE(position.x < -20 || position.x > FloorGeometry::Width + 20) << position.x;
    }

    // With the rocket complete there is nothing left to build, and the spawner must send no one
    // even when asked.
    State().rocketStageCount = -1;
    site->spawner.SpawnMinions(5);
    driver.Frame();
    EXPECT_TRUE(Minions().empty());
}

/// Follows a whole tutorial's crowd on the pad, where it is seen.
TEST_F(WorldMinions, TheLowerOnTheScreenStandsInFront) {
    StartWith(9, 30);
    const auto inOrder = [](const Node& layer) {
        // Sorted by y means that a figure lower on the screen comes later among the children and
        // is drawn over those above it.
        return std::ranges::is_sorted(layer.Children(), {}, [](const auto& figure) { return figure->position.y; });
    };
    for (int second = 0; second < 20; ++second) {
        Wait(1);
        EXPECT_TRUE(inOrder(site->view.minionsBehind)) << "second " << second;
        EXPECT_TRUE(inOrder(site->view.minionsInFront)) << "second " << second;
    }
}

TEST_F(WorldMinions, FewWorkSideBySideOnThePad) {
    StartWith(0, 0);
    int most = 0;
    for (int frame = 0; frame < 90 * 60; ++frame) {
        // Five more arrive every 480 frames, a steady stream in which the crowd on the pad can
        // build up.
        if (frame % (8 * 60) == 0) site->spawner.SpawnMinions(5);
        driver.Frame();
        std::vector<float> working;
        for (const auto* minion : Minions()) {
            const Vec2 at = minion->Position();
            if (minion->CurrentActivity() == Activity::Working && std::abs(at.y - 915) < 1) working.push_back(at.x);
        }
        // The window below moves over the places from left to right and works only on a sorted
        // list.
        std::ranges::sort(working);
        // Within one minion's width.
        for (std::size_t i = 0, j = 0; j < working.size(); ++j) {
            while (working[j] - working[i] > 47) ++i;
            // The window from i to j holds minions within 47 of each other. With places 100, 130
            // and 160, the last is 60 from the first, so i moves on and the window holds two.
            most = std::max(most, static_cast<int>(j - i + 1));
        }
    }
    EXPECT_LE(most, 2);
}

TEST_F(WorldMinions, ANearTapCostsAJobAndTheNextUseOfTheViewStartsClean) {
    StartWith(0, 1);
    // The reference stays good after the minion leaves, because it goes back to the pool and is
    // used again; the address check below depends on that.
    const WorldMinionPresenter& minion = *Minions().at(0);
    WaitUntil("work", [&] { return minion.CurrentActivity() == Activity::Working; });
    site->Tap(minion.Position() - Vec2{0, 30});
    EXPECT_EQ(minion.CurrentActivity(), Activity::Working) << "a tap on the minion itself only makes it squeak";
    int squeaks = 0;
    for (int sound = 1; sound <= 6; ++sound) squeaks += TimesHeard(fmt::format("minion_{}", sound));
    EXPECT_EQ(squeaks, 1);
    // A tap 201 away leaves the minion at work and one 190 away scares it off, so the limit of its
    // hearing lies between the two.
    site->Tap(minion.Position() - Vec2{0, 201});
    EXPECT_EQ(minion.CurrentActivity(), Activity::Working);
    site->Tap(minion.Position() - Vec2{0, 190});
    EXPECT_EQ(minion.CurrentActivity(), Activity::Fleeing);
    // One job was begun before the tap and one follows it, two in all where an undisturbed minion
    // does three.
    EXPECT_EQ(CountJobs(), 1);

    site->spawner.SpawnMinions(1);
    driver.Frame();
    ASSERT_EQ(Minions().at(0), &minion);
    // The same object does its full three jobs on its next round, so nothing of the scare is
    // carried over.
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
        // The count also changes when a new day sets it back to zero, which is not a find. A
        // change from 5 to 0 is left out, one from 5 to 1 is a find.
        return State().receivedUraniumCount != before && State().receivedUraniumCount > 0;
    };
    int taps = 0;
    for (int day = 0; day < Days; ++day) {
        // Only the taps made while finds are still possible are counted, since the fruitless ones
        // below would spoil the rate. The cap ends the loop if no uranium ever comes.
        for (int finds = 0; finds < 5 && taps < 100'000; ++taps) finds += tap();
        // The day counts from the first find.
        for (const auto later : {std::chrono::hours(0), std::chrono::hours(23)}) {
            // Tries right after the fifth find and again 23 hours later. The hour added at the end
            // of the loop completes the day and opens the next five finds.
            driver.clock.Advance(later);
            for (int more = 0; more < 100; ++more) EXPECT_FALSE(tap());
        }
        ASSERT_EQ(Reported("got_uranium").size(), 5 * (day + 1)) << "day " << day;
        driver.clock.Advance(std::chrono::hours(1));
    }
    // A hundred finds over the taps they took: at a rate of 0.03 that is about 3333 taps, and
    // anything from 2500 to 5000 passes.
    EXPECT_NEAR(5.0 * Days / taps, 0.03, 0.01);

    // The wallet is compared with the reported sum only after the last find has had time to reach
    // it.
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
        // Setting the count back before each tap keeps the daily limit out of play, so all 4000
        // taps have the same chance. Between 60 and 180 finds pass.
        State().receivedUraniumCount = 0;
        site->Tap(Minions().at(0)->Position() - Vec2{0, 100});
    }
    const auto finds = Reported("got_uranium");
    EXPECT_NEAR(static_cast<double>(finds.size()) / Taps, 0.03, 0.015);
    std::set<int> amounts;
    for (const auto& event : finds) amounts.insert(std::stoi(event.at("amount").get<std::string>()));
    EXPECT_EQ(amounts, (std::set<int>{1, 2, 3, 4, 5}));
}

/// On a crowded pad a minion stops as near to where it was sent as leaves elbowroom to everyone there, and on a full
/// pad where it has the most room, whatever the crowd.
TEST(SiteMapFoothold, LeavesElbowroomNearestTheGoalOrTheMostRoomOnAFullPad) {
    const SiteMap map;
    // The pad, floor 0, from its left edge to its right one; and a little less than the room between two middles.
    constexpr float Pad = RocketSite::ToWorld({0, 0}).y;
    constexpr float Left = RocketSite::ToWorld({-215, 0}).x;
    constexpr float Right = RocketSite::ToWorld({160, 0}).x;
    constexpr float Room = 41;
    // A fixed seed gives the same crowds on each run, so a failure can be repeated by its crowd
    // number.
    Random random(7);
    for (int crowd = 0; crowd < 200; ++crowd) {
        std::vector<Vec2> taken;
        for (int other = random.Range(1, 13); other > 0; --other) taken.push_back({random.Range(Left, Right), Pad});
        // Clear of the foot of the stairs up to the first scaffold, on which no one stops.
        const Vec2 goal{random.Range(Left + 25, Right), Pad};
        SCOPED_TRACE(fmt::format("crowd {}: {} others, sent to {}", crowd, taken.size(), goal.x));
        // The distance to the nearest neighbour on either side. There is always at least one
        // other, so the result is finite.
        const auto roomAt = [&](float x) {
            float nearest = std::numeric_limits<float>::infinity();
            for (const Vec2 other : taken) nearest = std::min(nearest, std::abs(other.x - x));
            return nearest;
        };
        const Vec2 stop = map.Foothold(goal, taken);
        ASSERT_EQ(stop.y, Pad);
        ASSERT_GE(stop.x, Left - 0.5F);
        ASSERT_LE(stop.x, Right + 0.5F);
        // Every quarter of a pixel of the pad.
        float nearestRoomy = std::numeric_limits<float>::infinity();
        float most = 0;
        // One pass finds both answers: the nearest place to the goal with enough room, and the
        // most room to be had anywhere. The first stays infinite when the pad is full, and that
        // decides which rule applies below.
        for (float x = Left; x <= Right; x += 0.25F) {
            if (roomAt(x) >= Room) nearestRoomy = std::min(nearestRoomy, std::abs(x - goal.x));
            most = std::max(most, roomAt(x));
        }
        if (std::isfinite(nearestRoomy)) {
            EXPECT_GE(roomAt(stop.x), Room);
            // It stops a whole elbowroom from its neighbour, a pixel farther than the least room that would do.
            EXPECT_LE(std::abs(stop.x - goal.x), nearestRoomy + 1.5F);
        } else {
            // On a full pad the distance to the goal no longer counts. The stop only has to be as
            // roomy as the best place found, with a hundredth for rounding.
            EXPECT_GE(roomAt(stop.x), most - 0.01F);
        }
    }
}

}  // namespace
}  // namespace lw
