/*
 * Walks the chain of quests from the first roll to the finished rocket by changing the game state
 * directly and letting the chain catch up. Update reports whether the current quest is done and
 * Advance moves to the next, so the tests settle the chain after their changes and compare the
 * quest that is left. They also cover saves whose counters or quest record are gone, where the
 * chain has to judge by the state itself.
 */
#include "core/quests/quest_chain.hpp"

#include <array>

#include <gtest/gtest.h>

#include "support/game_fixture.hpp"

namespace lw {
namespace {

using enum QuestType;

struct Quests : testing::Test {
    /// Completes whatever is done, and gives the quest that is left.
    QuestType Settle() {
        while (chain.Update()) chain.Advance();
        return chain.Current().questType;
    }
    // Stages count from 0 here, so Milestone(2) belongs to the third stage. An index past the list
    // throws.
    LargeNumber Milestone(int stage) { return game.player.CurrentGameSettings().rocketStagesMilestones.at(stage); }

    TestMachine machine;
    GameFixture game{machine};
    // The tests write through this reference to the same state that the chain reads through the
    // player.
    GameState& state = game.State();
    QuestChain chain{game.player};
};

TEST_F(Quests, EachDeedMovesTheChainOnByOneUntilTheRocketIsBuilt) {
    EXPECT_EQ(Settle(), undefined);
    state.questState = {.targetAmount = 1, .questType = produce_first_roll};
    // The counter is captured by reference: nothing changes until the deed is called, and each
    // deed must see the live state.
    const auto count = [](int& counter) { return [&counter] { counter = 1; }; };
    const auto own = [this](double cash) { return [this, cash] { state.playerMoney.Set(cash); }; };
    // The order is that of the quests. The fifth deed makes the second delivery and then leaves
    // 59.5 in cash, which must already count as the 60 asked for.
    const auto deeds = std::to_array<std::function<void()>>(
        {count(state.firstLineRollCounter), count(state.firstElevatorDelivered), count(state.firstCuriersRollDelivered),
         count(state.firstLineUpgraded), [&] { state.secondCuriersRollDelivered = 1, own(59.5)(); },
         count(state.shopManagerHired), own(100), count(state.liftManagerHired), own(300),
         count(state.lineManagerHired), own(1300), count(state.secondLineUnlocked)});
    for (std::size_t quest = 1; const auto& deed : deeds) {
        // Exactly one step per deed: a quest skipped or left standing breaks the count, which
        // relies on the quest types being numbered in chain order.
        ASSERT_EQ(IndexOf(Settle()), quest++);
        deed();
    }
    for (int stage = 0; stage < 10; ++stage) {
        ASSERT_EQ(IndexOf(Settle()), IndexOf(build_rocket_stage_1) + stage);
        // The first stage too is measured by the rocket's own milestone.
        EXPECT_TRUE(chain.Current().isLnTarget) << stage;
        EXPECT_EQ(chain.Current().lnTargetAmount, Milestone(stage)) << stage;
        // Money earned also counts as progress on the rocket, so earning the milestone completes
        // the stage.
        state.IncrementMoney(Milestone(stage));
    }
    EXPECT_EQ(Settle(), undefined);
}

TEST_F(Quests, DeedsOnRecordCountThoughTheirCountersWereLost) {
    game.Automate(1);
    // Enough cash for each coin quest, so that just the deeds can hold the chain back.
    state.playerMoney.Set(1e45);
    state.questState = {.targetAmount = 1, .questType = produce_first_roll};
    // One open line is not yet a second.
    EXPECT_EQ(Settle(), unlock_line_2_1x);
    game.Automate(2);
    // The third stage's milestone is reached, so three stages are passed at once and the fourth is
    // left.
    state.buildRocketProgress.Set(Milestone(2));
    EXPECT_EQ(Settle(), build_rocket_stage_4);
}

TEST_F(Quests, TheFirstCoinQuestFollowsTheCashFromTheSecondDeliveryAndStaysDone) {
    state.questState = {.targetAmount = 60, .questType = collect_coins_60x};
    // 70 is more than the 60 asked for, but without the second delivery it does not count and is
    // not remembered: 20 after the delivery is still too little.
    state.playerMoney.Set(70);
    EXPECT_FALSE(chain.Update());
    state.playerMoney.Set(20);
    state.secondCuriersRollDelivered = 1;
    EXPECT_FALSE(chain.Update());
    state.playerMoney.Set(60);
    EXPECT_TRUE(chain.Update());
    // Once reached, the quest stays done even though the cash is spent.
    state.playerMoney.Set(0);
    EXPECT_TRUE(chain.Update());
}

TEST_F(Quests, ASaveWithoutAQuestGetsTheOneThatFitsIt) {
    const auto resumed = [this] {
        // Clearing the record before each call makes the chain choose from the state alone, not
        // from the quest it chose last.
        state.questState = {};
        return Settle();
    };
    state.tutorialPhase = 1;
    state.catwalkStates[0].is_active = true;
    EXPECT_EQ(resumed(), hire_shop_manager_1x);
    state.deliveryManStates[0].is_auto = true;
    EXPECT_EQ(resumed(), collect_coins_100x);
    state.porterState.is_auto = true;
    EXPECT_EQ(resumed(), collect_coins_300x);
    EXPECT_EQ(chain.Current().targetAmount, 300);
    state.catwalkStates[0].is_auto = true;
    EXPECT_EQ(resumed(), collect_coins_1300x);
    EXPECT_EQ(chain.Current().targetAmount, 1300);
    state.isTutorialFinished = true;
    EXPECT_EQ(resumed(), build_rocket_stage_1);
    // Index 9 is the last of the ten stages, so no quest is left.
    state.buildRocketProgress.Set(Milestone(9));
    EXPECT_EQ(resumed(), undefined);
}

}  // namespace
}  // namespace lw
