/*
 * Travels between the Earth and the Moon and checks that neither location loses its state, whether
 * the switch goes well, waits on the disk, fails, or is cut short by a kill.
 * StartWithBothLocations gives the two locations unlike amounts of cash and open lines, so
 * ExpectWholeState can tell a mixed-up save from a sound one. ExpectBothWhole looks at the present
 * location, then travels and looks at the other, so it leaves the game on the opposite side.
 */
#include <set>

#include <gmock/gmock.h>
#include <malloc.h>

#include "play/moon_scenario.hpp"
#include "shell/ads/ads_manager.hpp"

#ifdef __SANITIZE_ADDRESS__
// Declared by hand and called only in builds with AddressSanitizer, which puts its own allocator
// in place of the one that mallinfo2 reports on.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace lw {
namespace {

using enum LocationType;
using Operation = FaultyFileSystem::Operation;

std::size_t BytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    // Large blocks that malloc maps directly are not in uordblks, so hblkhd is added.
    return heap.uordblks + heap.hblkhd;
#endif
}

class LocationSwitch : public MoonScenario {
protected:
    static constexpr double EarthCash = 1e40;
    static constexpr double MoonCash = 1e20;

    /// Ends on the Earth. Each location has far more cash than it can earn in a test.
    void StartWithBothLocations() {
        StartAs({.lines = 5, .cash = EarthCash, .uranium = 7});
        // The Moon has to be visited once before its cash can be set, because State gives the
        // state of the current location.
        TravelTo(Moon);
        State().playerMoney.Set(MoonCash);
        TravelTo(Earth);
    }

    void ExpectWholeState() {
        const bool onEarth = Location() == Earth;
        // Compared as a ratio, since the amounts are too large for a fixed margin: 1e-6 of the
        // Earth's 1e40 still allows 1e34. Uranium must be 7 on both sides, because the locations
        // share it.
        EXPECT_NEAR(State().Money().Standard() / (onEarth ? EarthCash : MoonCash), 1, 1e-6);
        EXPECT_EQ(State().OpenLinesCount(), onEarth ? 5 : 1);
        EXPECT_EQ(Uranium(), 7);
    }

    void ExpectBothWhole() {
        Settle();
        ExpectWholeState();
        TravelTo(Location() == Earth ? Moon : Earth);
        ExpectWholeState();
    }
};

TEST_F(LocationSwitch, OnTheMoonTheEarthOffersTheWayHome) {
    StartAs({.lines = 5});
    Press("mapButton");
    EXPECT_FALSE(IsVisible("homeSign"));
    TravelTo(Moon);
    Press("mapButton");
    EXPECT_EQ(TextOf("homeSignText"), "Go Home");
    driver.Tap("homeSign");
    AwaitMainScene();
    EXPECT_EQ(Location(), Earth);
}

TEST_F(LocationSwitch, TakesTheLoadingBarAndLittleMore) {
    StartAs({.lines = 5});
    // A tap on the planet where the player already is must not start a switch, so the scene is
    // still there at once.
    TapPlanet(Earth);
    ASSERT_NE(driver.Game().GetMainScene(), nullptr);
    TapPlanet(Moon);
    int frames = 0;
    // Counts single frames until the new scene exists. The frames times FrameSeconds must come to
    // between 0.99 and 1.3 seconds of game time.
    for (; !driver.Game().GetMainScene(); ++frames) driver.Frame();
    RecordProperty("frames", frames);
    EXPECT_THAT(frames * Driver::FrameSeconds, testing::AllOf(testing::Ge(0.99), testing::Le(1.3)));
    EXPECT_EQ(Location(), Moon);
}

TEST_F(LocationSwitch, TheMapShowsTheEarthsCashWhichEarnsNothingMeanwhile) {
    StartAs({.lines = 5});
    TravelTo(Moon);
    const LargeNumber cash = Player().MainLocation().Money();
    State().playerMoney.Set(MoonCash);
    Wait(1);
    const std::string moonCash = TextOf("walletAmountText");
    Press("mapButton");
    EXPECT_NE(TextOf("walletAmountText"), moonCash);
    EXPECT_FALSE(IsVisible("joinButton"));
    Shot("map-from-moon");
    Press("buildButton");
    EXPECT_EQ(TextOf("walletAmountText"), moonCash);

    driver.clock.Advance(std::chrono::hours(2));
    TapPlanet(Earth);
    AwaitMainScene();
    Wait(0.5);
    EXPECT_FALSE(IsVisible("welcomeBackPopup"));
    // The margin of 1e7 leaves room for what the lines earn after the return, but the two hours
    // away must not be paid.
    EXPECT_LT(State().Money(), cash + 1e7);
}

TEST_F(LocationSwitch, WaitsForASlowWrite) {
    StartWithBothLocations();
    Press("mapButton");
    // The disk stalls before the tap, so the switch cannot finish its write, and no scene may
    // appear in the five seconds that follow.
    driver.disk.SetStalled(true);
    TapPlanet(Moon);
    Wait(5);
    EXPECT_EQ(driver.Game().GetMainScene(), nullptr);
    driver.disk.SetStalled(false);
    AwaitMainScene();
    EXPECT_EQ(Location(), Moon);
    ExpectBothWhole();
}

TEST_F(LocationSwitch, StaysWhereItWasWhenTheWriteFails) {
    StartWithBothLocations();
    for (const Operation failing : {Operation::Write, Operation::Rename}) {
        // The passes start from different sides. ExpectBothWhole ends the first one on the Moon,
        // so failed writes are tried from the Earth and failed renames from the Moon.
        const LocationType from = Location();
        driver.disk.FailEvery(failing);
        TapPlanet(from == Earth ? Moon : Earth);
        AwaitMainScene();
        EXPECT_EQ(Location(), from);
        driver.disk.Heal();
        ExpectBothWhole();
    }
}

TEST_F(LocationSwitch, AFailedJoinPaysNothing) {
    StartAs({.lines = 5});
    driver.disk.FailEvery(Operation::Write);
    TapPlanet(Moon);
    AwaitMainScene();
    driver.disk.Heal();
    PassMidnightInto(19);
    ComeBackOn(20);
    // The event is over by the 20th, but the join was never saved, so there is nothing to claim.
    EXPECT_FALSE(Player().CanClaimEventRewards());
}

TEST_F(LocationSwitch, LeavesNoLockBehindAPopupInMidTransition) {
    StartWithBothLocations();
    for (const bool isClosing : {false, true}) {
        Tap("settingsButton");
        // After 0.1 seconds the popup is still opening. After 0.4 it is open, and the tap on
        // closeButton starts its closing. Either way the stack is locked, which the assertion
        // confirms before the switch begins.
        Wait(isClosing ? 0.4 : 0.1);
        if (isClosing) Tap("closeButton");
        ASSERT_TRUE(Main().hub.stack.IsLocked());
        Main().hub.ShowEventRewardsPopup({EventRewardsPopupType::ClaimRewards});
        Game().locationSwitcher.SwitchTo(Location() == Earth ? Moon : Earth);
        driver.Frame();
        AwaitMainScene();
        EXPECT_FALSE(IsVisible("eventRewardsPopup"));
        Settle();
    }
    ExpectBothWhole();
}

TEST_F(LocationSwitch, OutlivesAnAdThatRunsWhenTheEventEnds) {
    StartWithBothLocations();
    TravelTo(Moon);
    Press("timeBoosterButton");
    Press("watchAdButton");
    ASSERT_TRUE(IsVisible("adBreak"));
    PassMidnightInto(19);
    AwaitMainScene();
    Settle();
    EXPECT_EQ(Location(), Earth);
    ExpectWholeState();
    // The ad was cut off by the end of the event, so no boost may have been paid. The ad watched
    // in full below pays 7200 seconds, less the little that has run off since.
    EXPECT_LE(State().adsBoosterTimeLeft.Get(), 0);

    Press("timeBoosterButton");
    WatchAd("watchAdButton");
    Wait(1.5);
    EXPECT_NEAR(State().adsBoosterTimeLeft.Get(), 7200, 10);
}

TEST_F(LocationSwitch, AStageThatIsLeftDuringItsCelebrationCompletesOnTheReturn) {
    StartAs({.lines = 5});
    Press("mapButton");
    State().buildRocketProgress.Set(State().questState.lnTargetAmount);
    // Half a second leaves the celebration unfinished. The sound count below spans both switches,
    // as the game is not restarted, and so shows that the stage completes once and only after the
    // return.
    Wait(0.5);
    TravelTo(Moon);
    EXPECT_EQ(TextOf("currentQuestField"), "Build Rocket Stage #1");
    EXPECT_EQ(TimesHeard("rocket_stage_build"), 0);
    TravelTo(Earth);
    Wait(1);
    EXPECT_EQ(TextOf("currentQuestField"), "Build Rocket Stage #3");
    EXPECT_EQ(TimesHeard("rocket_stage_build"), 1);
}

TEST_F(LocationSwitch, SurvivesAKillAtEveryStep) {
    StartWithBothLocations();
    std::set<LocationType> cameUpOn;
    const auto prepare = [this] {
        Settle();
        Press("mapButton");
    };
    const auto travel = [this] {
        TapPlanet(Moon);
        AwaitMainScene();
    };
    KillAtEveryFileOperation(prepare, travel, [&] {
        cameUpOn.insert(Location());
        ExpectBothWhole();
    });
    // Both locations must turn up, which proves that some kills came before the switch was saved
    // and others after it.
    EXPECT_EQ(cameUpOn.size(), 2);
}

TEST_F(LocationSwitch, FiftyInARowDoNotGrowTheHeap) {
    StartWithBothLocations();
    const auto roundTrips = [this](int count) {
        for (int trip = 0; trip < count; ++trip) {
            TravelTo(Moon);
            TravelTo(Earth);
        }
        return static_cast<double>(BytesInUse());
    };
    // Five round trips come first, so that what is allocated once and then kept is not taken for
    // growth. The 25 that follow are the fifty switches measured.
    const double before = roundTrips(5);
    const double growth = roundTrips(25) - before;
    RecordProperty("bytes", static_cast<int>(growth));
    // The test's own log and list of played sounds account for some of this.
    EXPECT_LT(growth, 100'000);
    ExpectBothWhole();
}

}  // namespace
}  // namespace lw
