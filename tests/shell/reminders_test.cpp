#include <gmock/gmock.h>

#include "core/time/dates.hpp"
#include "shell/notifications/local_notification_manager.hpp"
#include "shell/notifications/logging_notification_service.hpp"
#include "shell/notifications/push_notification_manager.hpp"
#include "support/player_fixture.hpp"

namespace lw {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

auto Reminder(const char* title, std::chrono::seconds delay) {
    return testing::Pair(HasSubstr(title), delay.count());
}

struct RemindersTest : testing::Test {
    /// The titles and delays of what is pending once the player has left.
    std::vector<std::pair<std::string, std::int64_t>> Leave() {
        game.scheduler.hasFocus.Set(true);
        game.scheduler.hasFocus.Set(false);
        std::vector<std::pair<std::string, std::int64_t>> pending;
        for (const Notification& reminder : service.Pending())
            pending.emplace_back(reminder.title, (reminder.deliveryTime - now) / 1s);
        return pending;
    }

    void AddBooster(BoosterType type, std::int64_t duration, std::int64_t timeLeft) {
        state.finiteBoosters.push_back({.type = type, .coof = 2, .duration = duration, .timeLeft = Property(timeLeft)});
    }

    TestMachine machine;
    PlayerFixture game{machine};
    GameState& state = game.player.CurrentState();
    const UtcTime now = machine.clock.UtcNow();
    LoggingNotificationService service{machine.log};
    LocalNotificationManager manager{service, game.scheduler};
    PushNotificationManager reminders{service,      game.player,   [] { return true; },
                                      game.timings, machine.clock, game.scheduler};
};

TEST_F(RemindersTest, ANewPlayerGetsThreeHoweverOftenTheyLeave) {
    Leave();
    EXPECT_THAT(Leave(),
                ElementsAre(Reminder("Hey Boss! \uE10D", 60s), Reminder("New line", 22h), Reminder("Crocodile", 26h)));
    game.scheduler.hasFocus.Set(true);
    EXPECT_THAT(service.Pending(), IsEmpty());
}

TEST_F(RemindersTest, AVeteranGetsEachAtItsOwnTime) {
    machine.clock.offset = 2h;
    state.isFirstRocketStageBuilt = state.isTutorialFinished = true;
    state.porterState.is_auto = state.deliveryManStates[0].is_auto = true;
    for (CatwalkState& line : state.catwalkStates) line.is_active = line.is_auto = true;
    state.toolsUpgradeFinishedAt.Set(Extension::TotalSeconds(now + 2h));
    for (const int slot : {0, 2}) {
        state.eggSlots.at(slot).eggState.Set(EggState::InProgress);
        state.eggSlots.at(slot).timeToOpenEggSlot = now + 10min * (slot + 1);
    }
    AddBooster(BoosterType::FasterDelivery, 3600, 3000);
    AddBooster(BoosterType::Profit, 7200, 100);
    AddBooster(BoosterType::FasterDelivery, 7200, 5000);

    EXPECT_THAT(Leave(), ElementsAre(Reminder("Hey Boss! 🚀", 1h), Reminder("Alarm!", 2h), Reminder("New line", 22h),
                                     Reminder("Crocodile", 26h), Reminder("Egg cracked!", 10min),
                                     Reminder("Egg cracked!", 30min), Reminder("New Egg", 5min),
                                     Reminder("Your x2 AD boost is over!", 100s), Reminder("MOON EVENT!", 130h),
                                     Reminder("EVENT FINISHED!", 106h)));
}

TEST_F(RemindersTest, OnlyABoosterThatStillRunsIsMentioned) {
    AddBooster(BoosterType::FasterDelivery, 3600, 30);
    EXPECT_THAT(Leave().back(), Reminder("Your Faster Delivery booster is over!", 30s));
    state.finiteBoosters.front().timeLeft.Set(0);
    EXPECT_EQ(Leave().size(), 3);
}

TEST_F(RemindersTest, NoneWithoutPermissionOrDuringALoad) {
    service.isPermissionGranted = false;
    EXPECT_THAT(Leave(), IsEmpty());
    service.isPermissionGranted = true;
    game.player.ClearState();
    EXPECT_THAT(Leave(), IsEmpty());
}

}  // namespace
}  // namespace lw
