/*
 * Plays a complete game from a fresh save to the tenth rocket stage. A simulated newcomer taps
 * through the tutorial, then short visits by a greedy buyer alternate with absences until no quest
 * is left. Limits on time and visits turn a stuck game into a failure, and the final state is
 * checked again after a restart.
 */
#include <fmt/core.h>

#include "engine/time/scheduler.hpp"
#include "pacing/greedy_buyer.hpp"
#include "play/game_scenario.hpp"
#include "playtest/newcomer.hpp"

namespace lw {
namespace {

constexpr double Hour = 3600;
// The hours add up to 24, so four visits make a day. ComeBackAfter recognises the night by its
// value, so no other entry may equal the last.
constexpr std::array HoursBetweenVisits{4, 5, 4, 11};
constexpr int PatienceDays = 56;

/// Far shorter than a real visit, because the buyer spends everything at once.
constexpr int VisitSeconds = 10;

class WholeGame : public GameScenario {
protected:
    // A failed assertion leaves only this function, so the caller has to check for it.
    void TapThroughTheTutorial() {
        Newcomer newcomer(driver);
        while (State().OpenLinesCount() < 2) {
            ASSERT_LT(Game().scheduler.Time(), Hour) << "stuck at " << NameOf(State().questState.questType);
            newcomer.Act();
        }
    }

    void Visit() {
        // Made anew for each visit, since a restart in between replaces the objects it refers to.
        GreedyBuyer buyer(Player(), Main().mining, Main().delivery);
        for (int second = 0; second < VisitSeconds; ++second) {
            buyer.Act();
            Wait(1);
        }
        DismissPopups(driver);
    }

    /// The game is closed overnight, and only left in the background by day.
    void ComeBackAfter(int hours) {
        if (hours == HoursBetweenVisits.back()) {
            Restart(hours * Hour);
            AwaitMainScene();
        } else {
            driver.Away(hours * Hour);
        }
        WaitFor("earningAmountText");
        Press("actionButton");
    }

    void ExpectWholeRocket() {
        EXPECT_EQ(State().rocketStageCount, -1);
        EXPECT_FALSE(IsVisible("questPanel"));
        EXPECT_FALSE(IsVisible("rocketStroke"));
        for (int stage = 1; stage <= 10; ++stage) EXPECT_TRUE(IsVisible(fmt::format("rocketStage{}", stage))) << stage;
    }
};

TEST_F(WholeGame, ACasualPlayerGoesFromTheFirstTapToTheTenthStage) {
    StartFresh();
    ASSERT_NO_FATAL_FAILURE(TapThroughTheTutorial());
    Visit();
    std::size_t visits = 0;
    for (; State().questState.questType != QuestType::undefined; ++visits) {
        // 56 days of four visits allow 224.
        ASSERT_LT(visits, PatienceDays * HoursBetweenVisits.size()) << NameOf(State().questState.questType);
        ComeBackAfter(HoursBetweenVisits.at(visits % HoursBetweenVisits.size()));
        Visit();
    }
    RecordProperty("visits", static_cast<int>(visits));
    Shot("whole-game-won");
    ExpectWholeRocket();

    Restart();
    AwaitMainScene();
    DismissPopups(driver);
    Shot("whole-game-restarted");
    ExpectWholeRocket();
}

}  // namespace
}  // namespace lw
