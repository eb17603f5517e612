/*
 * Drives the player's data through uranium, tools, trips between Earth and Moon and event rewards,
 * then checks the event calendar on its own. The player tests share a fixture that stands in for
 * the scene manager: a switch hands it a callback, the test runs the callback, and finishing the
 * worker makes the new location ready. A restart builds a new game over the same machine, so what
 * carries over is what reached its files, together with its clock and the balance. The calendar
 * test needs no player and asks both timings about one movable clock.
 */
#include <array>
#include <climits>

#include <gmock/gmock.h>

#include "core/player/location_switcher.hpp"
#include "core/state/date_text.hpp"
#include "core/time/dates.hpp"
#include "support/player_fixture.hpp"

namespace lw {
namespace {

using namespace std::chrono_literals;
using enum LocationType;
using testing::ElementsAre;

// The parse result is dereferenced unchecked, so the text must be a valid month/day/year date. The
// count since the epoch is relabelled as local time without applying an offset; going to UTC is
// left to the clock's ToUtc.
LocalTime Local(const char* text) {
    return LocalTime(ParseDateText(text)->time_since_epoch());
}

/// A player past the first tutorial phase, nine hours ahead of UTC, and the scene manager as the switcher sees it.
struct Player : testing::Test, ILoadingSceneLoader {
    Player() {
        using enum EventRewardType;
        // Joining and opening three lines together pay 25 + 50 = 75 uranium and 2 rare eggs. The
        // 1000 for nine lines is not earned in these tests, so it would stand out in the sum if an
        // unfinished task were paid.
        balance.eventTaskSettings = {{EventTaskType::JoinEvent, 1, {{Uranium, 25}}},
                                     {EventTaskType::BuildLine, 3, {{Uranium, 50}, {Eggs, 2, RarityType::Rare}}},
                                     {EventTaskType::BuildLine, 9, {{Uranium, 1000}}}};
        // Local midnight on 07/09 is 15:00 UTC on 07/08, so taking the week's boundaries from UTC
        // would fail the tests below.
        machine.clock.offset = 9h;
        Restart();
        Data().CurrentState().tutorialPhase = 2;
    }

    PlayerData& Data() { return game->player; }
    // Replacing the game destroys the old one first, so the new one reads the files its
    // predecessor left. The switcher has to be rebuilt afterwards, because it is given the player
    // and preferences of the game that now exists.
    void Restart() {
        game.emplace(machine, balance);
        switcher.emplace(Data(), *this, game->prefs, machine.clock);
    }
    // The clock moves after the save is asked for and before the new game is built, so the new
    // game finds an old save at a later, or earlier, local time.
    void SaveAndRestartAt(const char* localTime) {
        Data().ForceSaveCurrentData();
        machine.clock.Set(machine.clock.ToUtc(Local(localTime)));
        Restart();
    }
    void OpenLines(int count) {
        for (int id = 0; id < count; ++id) Data().CurrentState().catwalkStates[id].is_active = true;
    }

    // Keeps the callback instead of loading anything. While one is pending, a further request is
    // refused and the first callback stays in place.
    bool LoadLoadingScene(std::function<void()> onLoaded) override {
        if (sceneLoad) return false;
        sceneLoad = std::move(onLoaded);
        return true;
    }
    void StartSwitch(LocationType location) {
        switcher->SwitchTo(location);
        // The slot is emptied before the callback runs, so a new load can be asked for from then
        // on. With no load pending, the empty function would throw.
        std::exchange(sceneLoad, nullptr)();
    }
    void Travel(LocationType location) {
        StartSwitch(location);
        game->worker.Finish();
        // The state that is current now may be a new one, and in the first tutorial phase ordinary
        // saves are skipped.
        Data().CurrentState().tutorialPhase = 2;
    }

    // The balance and the machine come before the game that is built from them, so they also
    // outlive it.
    SettingsSO balance = ShippedBalance();
    TestMachine machine;
    std::optional<PlayerFixture> game;
    std::optional<LocationSwitcher> switcher;
    std::function<void()> sceneLoad;
};

TEST_F(Player, UraniumSaturates) {
    Data().IncrementRocketCoins(INT_MAX);
    // Adding one to INT_MAX would overflow an int; the sum has to stay at the limit. Taking
    // INT_MAX - 3 away then leaves 3, enough to pay 3 but not 4.
    Data().IncrementRocketCoins(1);
    EXPECT_EQ(Data().RocketCoins().Get(), INT_MAX);
    Data().DecrementRocketCoins(INT_MAX - 3);
    EXPECT_TRUE(Data().CanDecrementRocketCoins(3));
    EXPECT_FALSE(Data().CanDecrementRocketCoins(4));
}

TEST_F(Player, ToolsFollowTheOpenLinesAndRunOut) {
    OpenLines(2);
    Data().CheckToolsUpgradeStatus();
    EXPECT_FALSE(Data().IsToolsUpgradeAvailable().Get());
    EXPECT_EQ(Data().GetStateForToolMilestone(1), ToolMilestoneState::locked);

    // The third open line makes the first milestone available; with two it was still locked.
    OpenLines(3);
    Data().CheckToolsUpgradeStatus();
    EXPECT_TRUE(Data().IsToolsUpgradeAvailable().Get());
    EXPECT_EQ(Data().GetStateForToolMilestone(1), ToolMilestoneState::available);
    EXPECT_EQ(Data().GetStateForToolMilestone(2), ToolMilestoneState::locked);

    OpenLines(10);
    // Four calls of 60 seconds give at most 240 seconds of tools, so advancing by 241 goes past
    // their end and the tool type falls back to 0.
    for (int i = 0; i < 4; ++i) Data().CurrentState().TryIncrementToolInfo(60, machine.clock.UtcNow());
    Data().CheckToolsUpgradeStatus();
    EXPECT_FALSE(Data().IsNextToolsUpgradeAvailable().Get());
    machine.clock.Advance(241s);
    Data().CheckToolsUpgradeStatus();
    EXPECT_EQ(Data().CurrentState().currentToolType.Get(), 0);
    EXPECT_TRUE(Data().IsNextToolsUpgradeAvailable().Get());
}

TEST_F(Player, ALocationWithoutBalanceIsNamed) {
    // The running game sees this change without a restart, so the balance must be read when the
    // location is set.
    std::erase_if(balance.games, [](const auto& settings) { return settings.locationType == Moon; });
    EXPECT_THAT([&] { Data().SetCurrentLocation(Moon); },
                testing::ThrowsMessage<std::runtime_error>("There is no settings for such a location: Moon"));
}

TEST_F(Player, TheMoonNeedsFiveEarthLinesAndAnOpenEvent) {
    OpenLines(4);
    EXPECT_FALSE(Data().IsMoonEventAvailable());
    OpenLines(5);
    // The new Moon state has had no lines opened by this test, so availability must still be
    // counted on the Earth's five. 07/08/2024 is a Monday, on which the event is closed whatever
    // the lines.
    Travel(Moon);
    EXPECT_TRUE(Data().IsMoonEventAvailable());
    SaveAndRestartAt("07/08/2024 00:00:00");
    EXPECT_FALSE(Data().IsMoonEventAvailable());
}

TEST_F(Player, ASlowSwitchIsNeverReadyOnTheOldLocation) {
    Data().CurrentState().IncrementMoney(80);
    machine.files.SetStalled(true);
    switcher->SwitchTo(Moon);
    // This asks again while the first load is pending. The scene load is refused, the one callback
    // runs once, and the single event reported at the end shows that the Moon was joined once.
    StartSwitch(Moon);
    game->scheduler.Tick(5);
    machine.clock.Advance(5s);
    EXPECT_FALSE(Data().IsDataReady().Get());
    // A save forced halfway through the switch must not mix the two states: the Earth still ends
    // with 20 + 80 = 100 and the new Moon with its starting 20.
    Data().ForceSaveCurrentData();

    machine.files.SetStalled(false);
    game->worker.Finish();
    ASSERT_TRUE(Data().IsDataReady().Get());
    EXPECT_EQ(Data().CurrentLocation(), Moon);
    EXPECT_EQ(Data().CurrentState().Money(), LargeNumber(20));
    EXPECT_EQ(Data().MainLocation().Money(), LargeNumber(100));
    EXPECT_EQ(game->preferences.GetInt("last_save_time_key"), Utils::GetCurrentUtcTime(machine.clock));
    EXPECT_EQ(game->reporter.events.size(), 1u);
}

TEST_F(Player, ASwitchNeverMovesTheLeaveTimeBack) {
    Travel(Moon);
    const auto left = game->prefs.GetLeaveTime();
    // With the clock an hour back, leaving the Moon would store an earlier time, and that hour
    // could be counted twice as time away.
    machine.clock.Advance(-1h);
    Travel(Earth);
    EXPECT_EQ(game->prefs.GetLeaveTime(), left);
}

TEST_F(Player, ASwitchThatCannotBeWrittenComesBackWithNothingLost) {
    Data().CurrentState().IncrementMoney(80);
    // The switch ends on the same location, yet the state must have been loaded anew: a callback
    // kept from before would call into a scene that no longer exists.
    Data().CurrentState().porterState.OnFinishCycle = [] { FAIL() << "belongs to the scene that is gone"; };
    machine.files.FailEvery(FaultyFileSystem::Operation::Write);
    Travel(Moon);
    ASSERT_TRUE(Data().IsDataReady().Get());
    EXPECT_EQ(Data().CurrentLocation(), Earth);
    EXPECT_FALSE(Data().CurrentState().porterState.OnFinishCycle);

    machine.files.Heal();
    // Gives the failed write its next try, so that the restart reads the 20 + 80 from the disk and
    // not from memory.
    game->Tick(3);
    Restart();
    EXPECT_EQ(Data().CurrentLocation(), Earth);
    EXPECT_EQ(Data().CurrentState().Money(), LargeNumber(100));
}

TEST_F(Player, AKillAtAnyStepOfASwitchLeavesBothStatesWhole) {
    Travel(Moon);
    Data().CurrentState().IncrementMoney(1);
    Data().MainLocation().IncrementMoney(2);
    // Each round lets one more file operation succeed before the disk dies. The loop ends after a
    // round that adds no failure, which means the whole switch fitted into the allowed steps.
    // Starting failures at -1 makes the first round run.
    for (int steps = 0, failures = -1; machine.files.Failures() > failures; ++steps) {
        Data().SetCurrentLocation(Moon);
        // Lets outstanding writes drain first, so that the steps counted below belong to the
        // switch alone.
        game->Tick(60);
        failures = machine.files.Failures();
        // The counter lives in the lambda: with steps = 2 two operations pass, and the third and
        // all later ones fail.
        machine.files.FailWhen([left = steps](auto, const auto&) mutable { return left-- <= 0; });
        try {
            Travel(Earth);
        } catch (const FileError&) {
            // The dead disk refused the reload, which ends this run as well.
        }
        // The game is destroyed while the disk is still dead, so its shutdown cannot complete the
        // write and hide the kill.
        game.reset();
        machine.files.Heal();
        Restart();
        if (Data().CurrentLocation() == Earth) {
            EXPECT_EQ(Data().GetLastSaveTime(), Utils::GetCurrentUtcTime(machine.clock))
                << "the Moon's time is not owed";
        }
        Data().SetCurrentLocation(Moon);
        // Whichever location came back, the Moon must hold 20 + 1 and the Earth 20 + 2; a
        // half-written switch would lose one of them.
        EXPECT_EQ(Data().CurrentState().Money(), LargeNumber(21)) << steps;
        EXPECT_EQ(Data().MainLocation().Money(), LargeNumber(22)) << steps;
    }
}

TEST_F(Player, TheMoonOutlastsMondayAndItsRewardsArePaidOnce) {
    EXPECT_EQ(Data().GetCurrentMinionTheme(), MinionTheme::Earth);
    Travel(Moon);
    EXPECT_EQ(Data().GetCurrentMinionTheme(), MinionTheme::Moon);
    EXPECT_FALSE(Data().TryToCompleteEventBuildLineTask(3));
    EXPECT_TRUE(Data().TryToCompleteEventBuildLineTask(2));
    EXPECT_FALSE(Data().TryToCompleteEventBuildLineTask(2));
    EXPECT_THAT(game->reporter.events.at(0).parameters,
                ElementsAre(EventParameter(EventKeys::task_name, "Join Event")));
    EXPECT_THAT(game->reporter.events.at(1).parameters,
                ElementsAre(EventParameter(EventKeys::task_name, "Build Line 3")));

    // The last second of Monday: the event is over, but the Moon is kept and nothing can be
    // claimed until Tuesday begins.
    SaveAndRestartAt("07/08/2024 23:59:59");
    EXPECT_EQ(Data().CurrentLocation(), Moon);
    EXPECT_FALSE(Data().CanClaimEventRewards());

    // The balance changes between two runs. The 25 for joining must still be paid, and the added
    // task brings the progress records to four.
    balance.eventTaskSettings[0].rewards.clear();
    balance.eventTaskSettings.push_back({EventTaskType::BuildLine, 20});
    SaveAndRestartAt("07/09/2024 00:00:00");
    EXPECT_EQ(Data().CurrentLocation(), Earth);
    EXPECT_FALSE(Data().IsMoonStateExist());
    EXPECT_EQ(Data().EventTaskProgressStates().size(), 4u);
    ASSERT_TRUE(Data().CanClaimEventRewards());

    Data().ClaimEventRewards();
    using enum EventKeys;
    EXPECT_EQ(
        game->reporter.events.at(0).parameters,
        (EventParameters{{uranium, 75}, {rare_eggs, 2}, {epic_eggs, 0}, {legendary_eggs, 0}, {black_hole_eggs, 0}}));
    // The claim has to survive a restart. The second claim must leave the uranium at 75, and
    // taking one of the 2 rare eggs leaves one.
    SaveAndRestartAt("07/09/2024 00:01:00");
    EXPECT_FALSE(Data().CanClaimEventRewards());
    Data().ClaimEventRewards();
    EXPECT_FALSE(Data().RemoveEggToOpen(RarityType::Epic));
    EXPECT_TRUE(Data().RemoveEggToOpen(RarityType::Rare));
    EXPECT_EQ(Data().RocketCoins().Get(), 75);
    EXPECT_THAT(Data().GetEggsToOpen(), ElementsAre(RarityType::Rare));
}

TEST_F(Player, TheMoonIsRemovedOnlyFromTheEarthAndNotEnteredOnAMonday) {
    Travel(Moon);
    // While the Moon is the current location the call must do nothing; from the Earth it removes
    // the state and makes the rewards claimable.
    Data().RemoveMoonState();
    EXPECT_TRUE(Data().IsMoonStateExist());
    Travel(Earth);
    Data().RemoveMoonState();
    EXPECT_TRUE(Data().CanClaimEventRewards());

    SaveAndRestartAt("07/08/2024 08:00:00");
    Travel(Moon);
    EXPECT_EQ(Data().CurrentLocation(), Earth);
    EXPECT_FALSE(Data().IsMoonStateExist());
}

TEST_F(Player, PreferencesHaveDefaultsAndSurviveNonsense) {
    PlayerPrefsHelper& prefs = game->prefs;
    EXPECT_EQ(prefs.GetLeaveTime(), Utils::GetCurrentUtcTime(machine.clock));
    EXPECT_TRUE(prefs.IsMusicEnabled() && prefs.IsSoundEnabled() && prefs.CanShowRateUsPopup());
    // Times are stored in whole seconds, so the 900 ms are dropped and the time read back equals
    // now.
    prefs.SaveWindowCloseRespawnTime(machine.clock.UtcNow() + 900ms);
    EXPECT_EQ(prefs.GetWindowCloseRespawnTime(), machine.clock.UtcNow());

    // A flag of 2 counts as off, text in place of a time gives the earliest date, and a negative
    // leave time reads as 0.
    game->preferences.LoadJson(
        R"({"music_enabled_key":2,"window_close_respawn":"soon","last_save_time_key":-9223372036854775807})");
    EXPECT_FALSE(prefs.IsMusicEnabled());
    EXPECT_EQ(prefs.GetWindowCloseRespawnTime(), EarliestDate);
    EXPECT_EQ(prefs.GetLeaveTime(), 0);
}

TEST(EventTimings, FollowTheLocalCalendar) {
    ZonedClock clock{UtcTime{}};
    // At eleven hours behind, 23:59:59 on Sunday 07/07 is already Monday in UTC, so the first case
    // fails if the weekday is taken from UTC.
    clock.offset = -11h;
    const ReleaseEventTimings weekly(clock);
    const DebugEventTimings hourly(clock);
    struct Case {
        // Both timings watch the same clock, so moving it changes their answers without building
        // them again. A state dated oldBefore is still kept, and one dated a second earlier is
        // old.
        const IEventTimings& timings;
        const char* now;
        bool isAvailable;
        const char *nextStart, *nextEnd, *oldBefore;
    };
    // The weekly event runs from Tuesday to the next Monday, both at midnight; the hourly one runs
    // for 20 minutes of each half hour. They differ once closed: on Monday 07/08 the weekly bound
    // is still 07/01, which keeps the week just ended, while the hourly bound moves to 10:20 at
    // once.
    const auto cases = std::to_array<Case>({
        {weekly, "07/07/2024 23:59:59", true, "07/09/2024 00:00:00", "07/08/2024 00:00:00", "07/01/2024 00:00:00"},
        {weekly, "07/08/2024 00:00:00", false, "07/09/2024 00:00:00", "07/15/2024 00:00:00", "07/01/2024 00:00:00"},
        {weekly, "07/09/2024 00:00:00", true, "07/16/2024 00:00:00", "07/15/2024 00:00:00", "07/08/2024 00:00:00"},
        {hourly, "07/09/2024 10:00:00", true, "07/09/2024 10:30:00", "07/09/2024 10:20:00", "07/09/2024 09:50:00"},
        {hourly, "07/09/2024 10:20:00", false, "07/09/2024 10:30:00", "07/09/2024 10:50:00", "07/09/2024 10:20:00"},
        {hourly, "07/09/2024 10:55:10", false, "07/09/2024 11:00:00", "07/09/2024 11:20:00", "07/09/2024 10:50:00"},
    });
    for (const auto& each : cases) {
        SCOPED_TRACE(each.now);
        clock.Set(clock.ToUtc(Local(each.now)));
        EXPECT_EQ(each.timings.IsAvailable(), each.isAvailable);
        EXPECT_EQ(each.timings.GetNextStart(), Local(each.nextStart));
        EXPECT_EQ(each.timings.GetNextEnd(), Local(each.nextEnd));
        EXPECT_TRUE(each.timings.IsOldEventState(Local(each.oldBefore) - 1s));
        EXPECT_FALSE(each.timings.IsOldEventState(Local(each.oldBefore)));
    }
}

}  // namespace
}  // namespace lw
