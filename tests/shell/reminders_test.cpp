/*
 * Checks which reminders are scheduled when the player leaves, and for when. Losing focus makes
 * the push manager read the game state and the clock and hand its reminders to a service that just
 * keeps them, and gaining focus clears them again. Leave plays through this and returns title,
 * body and delay. The clock stands still during a test, so all delays count from the same moment.
 */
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

using Pending = std::tuple<std::string, std::string, std::int64_t>;

// For tests that care about a part of the title and the delay but not the body. The overload below
// compares all three exactly.
auto Reminder(const char* title, std::chrono::seconds delay) {
    return testing::FieldsAre(HasSubstr(title), testing::_, delay.count());
}

Pending Reminder(const char* title, const char* body, std::chrono::seconds delay) {
    return {title, body, delay.count()};
}

struct RemindersTest : testing::Test {
    /// The titles, bodies and delays of what is pending once the player has left.
    std::vector<Pending> Leave() {
        // Focus has to be gained first: setting a value that is already false would be no change,
        // and nothing would be scheduled anew.
        game.scheduler.hasFocus.Set(true);
        game.scheduler.hasFocus.Set(false);
        std::vector<Pending> pending;
        for (const Notification& reminder : service.Pending())
            pending.emplace_back(reminder.title, reminder.body, (reminder.deliveryTime - now) / 1s);
        return pending;
    }

    void AddBooster(BoosterType type, std::int64_t duration, std::int64_t timeLeft) {
        // The factor is always 2, which is where the x2 in the expected title comes from.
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
    // The first leave fills the list. The second must replace its reminders and not add three
    // more.
    Leave();
    EXPECT_THAT(
        Leave(),
        ElementsAre(Reminder("🌎 Hey Boss! \uE10D",
                             "😴 Minions fell asleep. Hire managers to automate your business! 👷♀️", 60s),
                    Reminder("New line", 22h), Reminder("Crocodile", 26h)));
    game.scheduler.hasFocus.Set(true);
    EXPECT_THAT(service.Pending(), IsEmpty());
}

TEST_F(RemindersTest, AVeteranGetsEachAtItsOwnTime) {
    // Shifts local time to 14:00. The event reminders depend on it: 14 + 130 = 144 and 14 + 106 =
    // 120 hours are whole days, so both fall on local midnight.
    machine.clock.offset = 2h;
    state.isFirstRocketStageBuilt = state.isTutorialFinished = true;
    state.porterState.is_auto = state.deliveryManStates[0].is_auto = true;
    for (CatwalkState& line : state.catwalkStates) line.is_active = line.is_auto = true;
    state.toolsUpgradeFinishedAt.Set(Extension::TotalSeconds(now + 2h));
    // Slots 0 and 2 give delays of 10 and 30 minutes. Slot 1 stays empty, which brings the
    // reminder about a free slot.
    for (const int slot : {0, 2}) {
        state.eggSlots.at(slot).eggState.Set(EggState::InProgress);
        state.eggSlots.at(slot).timeToOpenEggSlot = now + 10min * (slot + 1);
    }
    // Three boosters run, but the list below holds a single booster reminder, for the one with 100
    // seconds left.
    AddBooster(BoosterType::FasterDelivery, 3600, 3000);
    AddBooster(BoosterType::Profit, 7200, 100);
    AddBooster(BoosterType::FasterDelivery, 7200, 5000);

    const auto egg = [](std::chrono::seconds delay) {
        return Reminder("⏰ Egg cracked!",
                        "🥚 Your egg is ready to be unlocked.\n😎 Come back and get a new worker!", delay);
    };
    // The reminders come grouped by kind and not sorted by time, so the order here is part of the
    // check.
    EXPECT_THAT(
        Leave(),
        ElementsAre(Reminder("🌎 Hey Boss! 🚀", "💰 We've collected a lot of money for you! 🤑", 1h),
                    Reminder("😲 Alarm!", "⚠ Your upgraded tools are broken.\n 🛠 Come back and get new tools!", 2h),
                    Reminder("🦠 New line unlocked! 🔓", "🤑 Claim money and build the rocket! 💰", 22h),
                    Reminder("🐊 Crocodile attacked your minions! 🆘", "🏃🏻 Come back and save them! \uE107", 26h),
                    egg(10min), egg(30min),
                    Reminder("🥚 New Egg is ready!",
                             "❗ You have an empty slot for egg!\n😎 Come back and receive a new egg!", 5min),
                    Reminder("⌛ Your x2 AD boost is over!", "🔙 Come back and activate it again!", 100s),
                    Reminder("MOON EVENT!", "New event has started.\nJoin to earn cool rewards!", 130h),
                    Reminder("EVENT FINISHED!", "Moon event has finished.\nCome back and claim your rewards!", 106h)));
}

TEST_F(RemindersTest, OnlyABoosterThatStillRunsIsMentioned) {
    AddBooster(BoosterType::FasterDelivery, 3600, 30);
    EXPECT_THAT(Leave().back(), Reminder("Your Faster Delivery booster is over!", 30s));
    // A booster with no time left stays in the list but is not mentioned, which leaves the three
    // reminders of a new player.
    state.finiteBoosters.front().timeLeft.Set(0);
    EXPECT_EQ(Leave().size(), 3);
}

TEST_F(RemindersTest, NoneWithoutPermissionOrDuringALoad) {
    service.isPermissionGranted = false;
    EXPECT_THAT(Leave(), IsEmpty());
    // Granted again, so that below only the missing game state can keep the list empty.
    service.isPermissionGranted = true;
    game.player.ClearState();
    EXPECT_THAT(Leave(), IsEmpty());
}

}  // namespace
}  // namespace lw
