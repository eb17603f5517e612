/*
 * Drives the ad manager against a simulated ad provider, on a game clock that moves only when a
 * test ticks it. A test starts the manager, waits for the loads, shows an ad, lets its countdown
 * run out, and then reads the events, the callback count and the player's counters. Callbacks
 * write into the same list as the analytics events, so one comparison checks both content and
 * order. Interstitials asked for directly need OpenGate first, while rewarded requests work
 * without it.
 */
#include <array>
#include <cmath>

#include <gmock/gmock.h>

#include "support/services_fixture.hpp"

namespace lw {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum AdFormat;

// An eighth of a second is exact in binary, so ticks add up without rounding error: five seconds
// are exactly 40 ticks, and a test can look one tick before a deadline.
constexpr double Step = 0.125;

// The world is fixed to earth and the connection to 1, so this fits only events sent while Earth
// is loaded and the probe reports a connection.
std::string AdEvent(const char* name, const char* type, const char* placement, const char* result) {
    return fmt::format(R"(video_ads_{} ad_type="{}" placement="{}" result="{}" connection=1 world="earth")", name, type,
                       placement, result);
}

struct AdsManagerTest : testing::Test {
    // Rounds up to whole ticks: 0.2 seconds become ceil(1.6) = 2 ticks, which is 0.25 seconds of
    // game time.
    void Wait(double seconds) {
        for (auto steps = std::lround(std::ceil(seconds / Step)); steps > 0; --steps) game.Tick(Step);
    }

    // The first tick completes the initialisation and the loads take LoadSeconds after that, so
    // both ad formats have loaded on return unless a test made them fail.
    void Start() {
        ads.Initialize();
        Wait(Step + HouseAdProvider::LoadSeconds);
    }

    // Meets all four conditions for an interstitial at once.
    // EachConditionAloneKeepsInterstitialsAway takes them back one at a time. A location must be
    // loaded, because the state is written directly.
    void OpenGate() {
        GameState& state = game.player.CurrentState();
        state.isFirstRocketStageBuilt = state.isTutorialFinished = state.catwalkStates[0].is_auto = true;
        game.prefs.SaveRateUsClosed();
    }

    // Really opens the ad when it can. After a true result the caller has to let the two seconds
    // of the break pass before the next one.
    bool ShowsInterstitial() {
        ads.ShowInterstitialWithReward(EventKeys::popup_closed);
        return house.CurrentBreak().has_value();
    }

    /// Leaves its mark among the events, so that its place in their order shows.
    AdsManager::Action Callback() {
        return [this] {
            ++calls;
            events.lines.emplace_back("callback");
        };
    }

    // Each member is built from those above it, so the order of declaration matters.
    TestMachine machine;
    PlayerFixture game{machine};
    ServicesFixture services{game};
    AdsManager& ads = services.ads;
    HouseAdProvider& house = services.house;
    RecordingAnalytics& events = services.firstService;
    int calls = 0;
};

TEST_F(AdsManagerTest, NothingIsShownUntilAnAdHasLoaded) {
    int notices = 0;
    const auto listening = ads.IsAdsLoaded().Changed().Subscribe([&] { ++notices; });
    ads.Initialize();
    Wait(Step);
    EXPECT_TRUE(ads.IsReady().Get());
    EXPECT_FALSE(ads.IsAnyAdReady());
    const auto reward = ads.ShowAds(EventKeys::ufo, Callback());
    EXPECT_THAT(machine.logged, HasSubstr("Ads not ready"));

    Wait(10);
    EXPECT_TRUE(ads.IsAnyAdReady());
    EXPECT_EQ(notices, 2);
    // Nothing was taken from the list before, so this also covers the refused request: it is
    // logged but sends no event.
    EXPECT_THAT(events.Take(), IsEmpty());
}

TEST_F(AdsManagerTest, ARewardedAdPaysWhenItsCountdownEnds) {
    Start();
    const auto reward = ads.ShowAds(EventKeys::ufo, Callback());
    house.Click();
    // The countdown lasts five seconds. At 4.875 nothing may be paid yet, and the one remaining
    // tick pays.
    Wait(5 - Step);
    EXPECT_EQ(calls, 0);
    Wait(Step);

    EXPECT_FALSE(house.CurrentBreak());
    EXPECT_EQ(game.player.CurrentState().viewedAdsCounter.Get(), 1);
    // The callback runs before the watched event and the milestones. The canceled event belongs to
    // the closing of the ad and comes last even though the reward was paid.
    EXPECT_THAT(events.Take(), ElementsAre(AdEvent("available", "rewarded", "ufo", "success"),
                                           AdEvent("started", "rewarded", "ufo", "start"),
                                           AdEvent("watch", "rewarded", "ufo", "clicked"), "callback",
                                           AdEvent("watch", "rewarded", "ufo", "watched"), R"(RV1 world="earth")",
                                           R"(RV1d0 world="earth")", AdEvent("watch", "rewarded", "ufo", "canceled")));
    EXPECT_THAT(services.secondService.Take(), ElementsAre(HasSubstr("ad_impression"), "RV1", "RV1d0"));
}

TEST_F(AdsManagerTest, ARewardedAdThatIsClosedEarlyOrNeverShownPaysNothingEvenLater) {
    Start();
    const auto closed = ads.ShowAds(EventKeys::ufo, Callback());
    Wait(4);
    house.Close();
    // Carries the clock past the fifth second, when the closed ad would have paid, and gives the
    // next ad time to load.
    Wait(2);
    house.FailDisplays(Rewarded, 1);
    const auto failed = ads.ShowAds(EventKeys::ufo, Callback());
    EXPECT_FALSE(house.CurrentBreak());
    // The failed display has used up the loaded ad, so the manager must load again before the next
    // request.
    EXPECT_FALSE(ads.IsAdsLoaded().Get());
    Wait(1);
    EXPECT_EQ(game.player.CurrentState().viewedAdsCounter.Get(), 0);

    const auto watched = ads.ShowAds(EventKeys::ufo, Callback());
    // The format shows that a rewarded ad has loaded again and no interstitial stands in for it.
    EXPECT_EQ(house.CurrentBreak()->format, Rewarded);
    Wait(5);
    // Three requests handed over a callback, and only the watched one may count. A callback left
    // over from the first two would raise this number.
    EXPECT_EQ(calls, 1);
}

TEST_F(AdsManagerTest, AnInterstitialStandsInForAMissingRewardedAdWhateverTheGate) {
    house.FailLoads(Rewarded, 1);
    Start();
    EXPECT_THAT(events.Take(), ElementsAre(HasSubstr(R"(rewarded_failed_to_load error_code="NoAd" error_message=)")));
    // Marks the moment the manager announces the end of the ad, which has to come after the
    // milestones IT1 and IT1d0.
    const auto hub = ads.InterstitialHidden().Subscribe([&] { events.lines.emplace_back("hub"); });
    const auto reward = ads.ShowAds(EventKeys::get_egg, Callback());
    house.Click();
    // A second click on the same ad must not add a second event.
    house.Click();
    Wait(2);
    EXPECT_THAT(events.Take(), ElementsAre(AdEvent("available", "interstitial", "get_egg", "success"),
                                           AdEvent("started", "interstitial", "get_egg", "start"),
                                           AdEvent("watch", "interstitial", "get_egg", "clicked"), "callback",
                                           AdEvent("watch", "interstitial", "get_egg", "watched"),
                                           R"(IT1 world="earth")", R"(IT1d0 world="earth")", "hub"));
}

TEST_F(AdsManagerTest, CallbacksEndWithTheViewThatGaveThem) {
    Start();
    OpenGate();
    // Cancelling the returned subscription withdraws only the callback. The ad itself runs to its
    // end and is counted, as the amounts below show.
    ads.ShowInterstitialWithReward(EventKeys::welcome_back, Callback()).Cancel();
    Wait(3);
    ads.ShowAds(EventKeys::ufo, Callback()).Cancel();
    Wait(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(game.player.CurrentState().analyticsModel.interstitialAmount, 1);
    EXPECT_EQ(game.player.CurrentState().analyticsModel.rewardedVideoAmount, 1);
}

TEST_F(AdsManagerTest, APopupThatClosesOnItsRewardOpensNoSecondAd) {
    Start();
    OpenGate();
    // Declared before the call so that the callback can cancel the very subscription it is running
    // from.
    Subscription reward;
    reward = ads.ShowAds(EventKeys::ufo, [&] {
        reward.Cancel();
        ads.ShowInterstitialWithReward(EventKeys::popup_closed);
    });
    Wait(5);
    EXPECT_FALSE(house.CurrentBreak());
    // A closed gate would leave no event at all. This one shows that the request passed the gate
    // and was turned down because no ad could be shown at that moment.
    EXPECT_THAT(events.Take(),
                testing::Contains(AdEvent("available", "interstitial", "popup_closed", "not_available")));
}

TEST_F(AdsManagerTest, FailedLoadsBackOffUpTo64SecondsAndASuccessStartsOver) {
    for (const AdFormat format : {Rewarded, Interstitial}) {
        std::vector<double> pauses;
        double failedAt = 0;
        // The time between two failures minus the load time is the pause before the retry. The
        // first value of each run counts from an earlier run or from zero, so it says nothing and
        // is matched by a wildcard.
        const auto timing = house.Notifications(format).loadFailed.Subscribe([&] {
            pauses.push_back(game.scheduler.Time() - std::exchange(failedAt, game.scheduler.Time()) -
                             HouseAdProvider::LoadSeconds);
        });
        for (const int failures : {8, 2}) {
            house.FailLoads(format, failures);
            Start();
            // Long enough for the whole run: the pauses up to the eighth failure add up to 190
            // seconds, and 64 more before the load that succeeds make 254, plus the load times.
            Wait(300);
        }
        EXPECT_THAT(pauses, ElementsAre(testing::_, 2, 4, 8, 16, 32, 64, 64, testing::_, 2)) << NameOf(format);
    }
}

TEST_F(AdsManagerTest, EachConditionAloneKeepsInterstitialsAway) {
    Start();
    GameState& state = game.player.CurrentState();
    const auto obstacles = std::to_array<std::function<void()>>({
        [&] { state.isFirstRocketStageBuilt = false; },
        [&] { state.isTutorialFinished = false; },
        [&] { state.catwalkStates[0].is_auto = false; },
        [&] { game.preferences.Set("is_rate_us_closed", 0); },
    });
    // OpenGate restores what the previous round took away, so exactly one condition is missing
    // each time.
    for (const auto& raise : obstacles) {
        OpenGate();
        raise();
        EXPECT_FALSE(ShowsInterstitial());
    }
    EXPECT_THAT(events.Take(), IsEmpty());
    OpenGate();
    // Without this, the refusals above could have come from something other than the missing
    // condition.
    EXPECT_TRUE(ShowsInterstitial());
}

TEST_F(AdsManagerTest, EitherKindOfAdStartsTheCoolDown) {
    Start();
    OpenGate();
    const auto reward = ads.ShowAds(EventKeys::ufo, nullptr);
    Wait(5);
    // The first round measures the cool-down after the rewarded ad, the second after an
    // interstitial. It counts 50 seconds from the end of the ad, and the refused request after 49
    // does not start it again.
    for (int round = 0; round < 2; ++round) {
        Wait(49);
        EXPECT_FALSE(ShowsInterstitial());
        Wait(1);
        EXPECT_TRUE(ShowsInterstitial());
        Wait(2);
    }
}

TEST_F(AdsManagerTest, AnInterstitialThatFailsToDisplayIsMadeUpForByTheNext) {
    Start();
    OpenGate();
    house.FailDisplays(Interstitial, 1);
    const auto first = ads.ShowInterstitialWithReward(EventKeys::welcome_back, Callback());
    Wait(3);
    EXPECT_EQ(calls, 0);
    // The failed display has started no cool-down, so three seconds later the next interstitial
    // opens. It brings no callback of its own, yet its end pays the one still owed from the first.
    EXPECT_TRUE(ShowsInterstitial());
    Wait(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(AdsManagerTest, RestartsNeverDoubleAHandler) {
    Start();
    ads.Dispose();
    Start();
    // Starts again without Dispose. If handlers piled up, the single view below would be counted
    // more than once.
    Start();
    const auto reward = ads.ShowAds(EventKeys::ufo, Callback());
    Wait(5);
    EXPECT_EQ(game.player.CurrentState().viewedAdsCounter.Get(), 1);

    // Gives the next ad time to load, so that the silence below comes from Dispose and not from a
    // missing ad.
    Wait(1);
    ads.Dispose();
    const auto unheard = ads.ShowAds(EventKeys::ufo, Callback());
    Wait(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(AdsManagerTest, AnAdMayEndWhileNoLocationIsLoaded) {
    Start();
    const auto reward = ads.ShowAds(EventKeys::ufo, nullptr);
    // Drops the game state while the ad is still running, so its end finds no counters to update
    // and no world to name. The last event therefore lacks the world parameter.
    game.player.ClearState();
    Wait(6);
    EXPECT_FALSE(ShowsInterstitial());
    EXPECT_EQ(events.lines.back(),
              R"(video_ads_watch ad_type="rewarded" placement="ufo" result="canceled" connection=1)");
}

}  // namespace
}  // namespace lw
