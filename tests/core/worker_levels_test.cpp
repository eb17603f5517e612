/*
 * Checks what a worker's upgrade costs and how many cards eggs give. The upgrade test builds a
 * fresh state for each level and location and compares the charge with a table of prices. The egg
 * test opens many eggs with one seeded generator, collects the amounts in sets and compares those
 * with the expected ranges.
 */
#include "core/workers/worker_levels.hpp"

#include <array>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "core/state/game_state.hpp"
#include "core/workers/egg_opening.hpp"
#include "engine/base/random.hpp"
#include "support/player_fixture.hpp"

namespace lw {
namespace {

TEST(WorkerLevels, TakeExactlyTheLocationsPriceAndLeaveTheSurplusCards) {
    // The price of leaving each level from 1, on the Earth and on the Moon.
    const auto prices = std::to_array<std::array<double, 2>>({{3522, 3416},
                                                              {21673, 21023},
                                                              {2886333, 2799743},
                                                              {584607468, 567069244},
                                                              {633514233479, 614508806475},
                                                              {1.40021607635249e19, 1.35821e19},
                                                              {5.37522158622474e24, 5.21396e24},
                                                              {2.93668017510724e31, 2.84858e31},
                                                              {9.36724251776257e43, 9.08623e43}});
    // The cards that each level takes.
    const std::array cards{3, 5, 7, 15, 40, 80, 160, 320, 600};
    for (int level = 1; level <= std::ssize(prices); ++level) {
        for (const LocationType location : {LocationType::Earth, LocationType::Moon}) {
            const double price = prices[level - 1][IndexOf(location)];
            GameState state;
            state.locationType = location;
            WorkerSlotData worker{.level = Property(level)};
            // Sets the card limit that belongs to the level, which the lines below build on.
            state.ApplyWorkerLevel(worker);
            EXPECT_EQ(worker.maxCardsAmount, cards.at(level - 1)) << level;
            // Two cards more than needed: at level 1 the worker holds 5, the upgrade takes 3, and
            // 2 must remain.
            worker.currentCardsAmount.Set(worker.maxCardsAmount + 2);

            // Just short of the price, 3518.478 of 3522 for level 1 on Earth. The refused try must
            // take no cards, or the next one could not succeed and leave two.
            state.playerMoney.Set(price * 0.999);
            EXPECT_FALSE(TryUpgradeWorker(state, worker)) << NameOf(location) << ' ' << level;
            state.playerMoney.Set(price);
            EXPECT_TRUE(TryUpgradeWorker(state, worker)) << NameOf(location) << ' ' << level;
            EXPECT_TRUE(state.Money().IsZero());
            EXPECT_EQ(worker.level.Get(), level + 1);
            EXPECT_EQ(worker.currentCardsAmount.Get(), 2);
        }
    }
}

TEST(EggOpening, AnEggGivesTwoToFiveCardsAndABlackHoleTenToTwentyNineToEachOfThreeWorkers) {
    TestMachine machine;
    PlayerFixture game(machine);
    // The fixed seed draws the same cards on every run, so the checks of the sets below cannot
    // fail by chance.
    Random random(7);
    std::set<int> eggCards;
    std::set<int> holeCards;
    for (int round = 0; round < 200; ++round) {
        game.player.AddEggToOpen(RarityType::Rare);
        for (const CardGrant& grant : OpenWaitingEgg(game.player, RarityType::Rare, random))
            eggCards.insert(grant.cards);
        game.player.AddEggToOpen(RarityType::BlackHole);
        std::vector<RarityType> workers;
        for (const CardGrant& grant : OpenWaitingEgg(game.player, RarityType::BlackHole, random)) {
            workers.push_back(grant.worker->type);
            holeCards.insert(grant.cards);
        }
        // Compares vectors, so the order of the grants counts as well as their types.
        ASSERT_EQ(workers, (std::vector{RarityType::Legendary, RarityType::Epic, RarityType::Rare}));
    }
    EXPECT_EQ(eggCards, (std::set{2, 3, 4, 5}));
    // Twenty different whole numbers with 10 as the smallest and 29 as the largest must be all
    // those between.
    EXPECT_EQ(holeCards.size(), 20);
    EXPECT_EQ(*holeCards.begin(), 10);
    EXPECT_EQ(*holeCards.rbegin(), 29);
}

}  // namespace
}  // namespace lw
