/*
 * Checks the texts of the quest panel by writing cash, quest and rocket progress straight into the
 * game state and reading the panel a frame later. No quest is played through, so each case stands
 * alone. Idle delivery men keep the numbers still between the write and the read.
 */
#include <array>

#include "core/player/location_switcher.hpp"
#include "play/game_scenario.hpp"

namespace lw {
namespace {

class QuestPanel : public GameScenario {
protected:
    /// With no delivery man at work, so that the cash stays as the test sets it.
    void StartStill(LocationType location = LocationType::Earth) {
        StartAs({.location = location, .adjust = [](GameState& state) {
                     for (PorterState& man : state.deliveryManStates) man.is_auto = false;
                 }});
    }

    // Replaces the cash and the whole quest, then runs one frame so that the panel's texts follow
    // before they are read.
    void Show(QuestType quest, int target, double cash) {
        State().playerMoney.Set(cash);
        State().questState = {.targetAmount = target, .questType = quest};
        driver.Frame();
    }
};

TEST_F(QuestPanel, ACoinQuestNamesItsTargetInTheLocationsCashAndCountsTheRoundedCash) {
    struct Case {
        QuestType quest;
        int target;
        double cash;
        const char* title;
        const char* amount;
    };
    // The halves pin down the rounding: 56.5 shows as 56 but 57.5 as 58, so a half goes to the
    // even neighbour.
    const auto cases = std::to_array<Case>({
        {QuestType::collect_coins_100x, 100, 57, "Collect 100 Cash", "57/100"},
        {QuestType::collect_coins_300x, 300, 56.5, "Collect 300 Cash", "56/300"},
        {QuestType::collect_coins_1300x, 1300, 57.5, "Collect 1300 Cash", "58/1300"},
    });
    StartStill();
    for (const Case& c : cases) {
        Show(c.quest, c.target, c.cash);
        EXPECT_EQ(TextOf("currentQuestField"), c.title);
        EXPECT_EQ(TextOf("currentAmountField"), c.amount) << c.title;
    }

    Game().locationSwitcher.SwitchTo(LocationType::Moon);
    driver.Frame();
    AwaitMainScene();
    DismissPopups(driver);
    // The same quest type as on Earth, so the changed name of the cash can come only from the
    // location.
    Show(QuestType::collect_coins_300x, 300, 12);
    EXPECT_EQ(TextOf("currentQuestField"), "Collect 300 Moon Cash");
    EXPECT_EQ(TextOf("cashText"), "MOON CASH");
    EXPECT_EQ(TextOf("currentAmountField"), "12/300");
}

TEST_F(QuestPanel, ARocketStageShowsItsShareOnACurveThatRisesEarly) {
    struct Case {
        double share;
        const char* amount;
    };
    // The expected values fit the share raised to the power 0.3: 0.001 gives 0.1259, 0.1 gives
    // 0.5012 and 0.5 gives 0.8123. Zero stays zero.
    const auto cases = std::to_array<Case>({{0, "0.00%"}, {0.001, "12.59%"}, {0.1, "50.12%"}, {0.5, "81.23%"}});
    StartStill();
    const LargeNumber milestone = Player().CurrentGameSettings().rocketStagesMilestones.at(1);
    for (const Case& c : cases) {
        State().buildRocketProgress.Set(milestone * c.share);
        driver.Frame();
        EXPECT_EQ(TextOf("currentAmountField"), c.amount) << c.share;
    }
}

}  // namespace
}  // namespace lw
