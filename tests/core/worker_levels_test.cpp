#include "core/workers/worker_levels.hpp"

#include <gtest/gtest.h>

#include "core/state/game_state.hpp"

namespace lw {
namespace {

TEST(WorkerLevels, TakeExactlyTheLocationsPriceAndLeaveTheSurplusCards) {
    struct Case {
        LocationType location;
        int level;
        double price;
    };
    using enum LocationType;
    for (const auto& [location, level, price] :
         {Case{Earth, 1, 3522}, {Moon, 2, 21023}, {Earth, 9, 9.36724251776257e43}}) {
        GameState state;
        state.locationType = location;
        WorkerSlotData worker{.level = Property(level)};
        state.ApplyWorkerLevel(worker);
        worker.currentCardsAmount.Set(worker.maxCardsAmount + 2);

        state.playerMoney.Set(price * 0.999);
        EXPECT_FALSE(TryUpgradeWorker(state, worker));
        state.playerMoney.Set(price);
        EXPECT_TRUE(TryUpgradeWorker(state, worker));
        EXPECT_TRUE(state.Money().IsZero());
        EXPECT_EQ(worker.level.Get(), level + 1);
        EXPECT_EQ(worker.currentCardsAmount.Get(), 2);
    }
}

}  // namespace
}  // namespace lw
