/*
 * Plays the boosters that are paid for with ads, from the offer through the ad to the end of the
 * boost, and checks prices, capacity, income and labels on the way. The fixture starts a game,
 * brings the player back after a closed or crashed one, and speeds through the wait for the next
 * offer. Which offer comes depends on the cash and the number of lines, so the tests steer it by
 * holding the cash at a chosen amount. The last test needs no game and hands lists of boosters
 * straight to the reading behind the profit badge.
 */
#include <array>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/state/global_constant.hpp"
#include "engine/time/scheduler.hpp"
#include "play/game_scenario.hpp"
#include "screens/badges/profit_badge.hpp"
#include "screens/boosters/booster_popup_presenter.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/ads/house_ad_provider.hpp"

namespace lw {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr int Hour = 3600;

class AdBoosters : public GameScenario {
protected:
    /// The rocket is finished, so no stage closes a popup.
    void Begin(int lines = 2) { StartAs({.lines = lines, .rocketStages = 10}); }

    // Closes the popups that meet a returning player, so that the caller finds the bare main
    // screen with its badges.
    void ComeBack(double secondsLater, bool afterCrash = false) {
        afterCrash ? CrashAndRestart(secondsLater) : Restart(secondsLater);
        AwaitMainScene();
        DismissPopups(driver);
    }

    // The price of one level at this moment. It takes in a running discount, so the same call
    // gives the full price before the ad and a quarter of it after.
    LargeNumber ElevatorPrice() {
        return Main().delivery.GetElevator().GetUpgradeCostPrice(1, Game().prefs.IsDiscountUpgradeBoosterActive());
    }

    // The cheaper of one elevator level and one level of the first porter, which is the yardstick
    // for the offers. The porter is priced without the discount.
    LargeNumber CheapestPorterUpgrade() {
        return std::min(ElevatorPrice(), Main().delivery.DeliveryManPorters().front().GetUpgradeCostPrice(1, false));
    }

    /// Plays on with the cash held at this amount and the popups closed, until the controller opens or presents
    /// something. Gives the seconds that took.
    double AwaitOffer(LargeNumber cash, double patience = 250) {
        // Patience and result are counted in the scheduler's time, so they stay in game seconds at
        // any time scale.
        const double began = Game().scheduler.Time();
        Game().scheduler.SetTimeScale(20);
        while (Game().scheduler.Time() - began < patience) {
            // Set anew before each frame, since deliveries go on paying and the choice of the
            // offer hangs on the cash.
            State().playerMoney.Set(cash);
            driver.Frame();
            // Stores the new reading and takes the old one. Only a change from no offer to an
            // offer ends the wait, so an offer left standing by an earlier call has to go before
            // the next one counts.
            const bool wasOffered = std::exchange(isOffered_, IsOffered());
            if (isOffered_ && !wasOffered) break;
            // Comes after the break, so a popup that is itself the awaited offer stays open for
            // the caller, while others are closed.
            if (Main().hub.AnyActiveScreen()) Main().hub.GetLastScreenPresenter().OnClose();
        }
        Game().scheduler.SetTimeScale(1);
        return Game().scheduler.Time() - began;
    }

private:
    // A badge reads DELIVERY! or DISCOUNT! only while it offers. Once the ad is watched it shows a
    // timer or the percentage, so a running booster is not taken for an offer.
    bool IsOffered() {
        const auto presents = [](const auto& node) {
            return node->visible && (node->Text() == "DELIVERY!" || node->Text() == "DISCOUNT!");
        };
        return Main().hub.timeBoosterPopup.IsOpen() ||
               std::ranges::any_of(Main().layers.rightBadges.Children(), presents);
    }

    // Outlives a single call of AwaitOffer, so that the next call can tell a new offer from the
    // one it starts with.
    bool isOffered_ = false;
};

TEST_F(AdBoosters, TheTimeBoosterDoublesTheIncomeOverACrashUntilItEnds) {
    Begin();
    const LargeNumber income = Main().controller.CalculateIdleCashValue();
    EXPECT_EQ(TextOf("profitBadge/timerText"), "BOOST!");
    Shot("hud");
    Press("profitBadge");
    EXPECT_EQ(TextOf("remainingTimeText"), "0s");
    EXPECT_EQ(TextOf("reachableText"), "+2h");
    EXPECT_THAT(TextsOf("hourMark"), testing::ElementsAre("0h", "2h", "4h", "6h", "8h"));
    Shot("time-booster");
    WatchAd("watchAdButton");
    EXPECT_EQ(Reported("video_ads_started").back()["placement"], "get_boost_x2");
    EXPECT_EQ(TextOf("remainingTimeText"), "2h 0m");
    EXPECT_EQ(Main().controller.CalculateIdleCashValue(), income * 2);
    Wait(1.2);
    Shot("time-booster-paid");

    ComeBack(Hour, true);
    EXPECT_EQ(Main().controller.CalculateIdleCashValue(), income * 2);
    // One ad gives two hours. The hour of the crash and the moments played since leave a little
    // less than one, hence 59 minutes.
    EXPECT_THAT(TextOf("profitBadge/timerText"), StartsWith("59m"));
    // This hour passes with the game still running, so the booster has to end without the help of
    // a restart.
    driver.Away(Hour);
    Wait(1.1);
    DismissPopups(driver);
    EXPECT_EQ(Main().controller.CalculateIdleCashValue(), income);
    EXPECT_EQ(TextOf("profitBadge/timerText"), "BOOST!");
}

// Each ad adds two hours, so four of them fill the eight hours of either booster. The first round
// takes the profit booster, the second faster delivery.
TEST_F(AdBoosters, FourAdsReachEitherCapAndTheButtonGoesAtOnce) {
    Begin();
    for (const bool isDelivery : {false, true}) {
        isDelivery ? Main().hub.ShowDeliveryX10Popup() : Press("timeBoosterButton");
        for (int ad = 0; ad < 4; ++ad) {
            Wait(0.7);
            WatchAd("watchAdButton");
        }
        EXPECT_FALSE(IsVisible("watchAdButton"));
        EXPECT_FALSE(IsVisible("reachableText"));
        // Eight hours less the moments since the first ad.
        EXPECT_EQ(TextOf("remainingTimeText"), "7h 59m");
        EXPECT_THAT(TextOf("infoText"), HasSubstr("maximum"));
        Wait(4);
        Shot(isDelivery ? "x10-cap" : "time-booster-cap");
        Press("closeButton");
        EXPECT_FALSE(Main().hub.AnyActiveScreen());
    }
    // Eight ads leave two boosters, so a further ad lengthens the running one instead of adding
    // another beside it.
    EXPECT_EQ(State().finiteBoosters.size(), 2);
    const auto marks = {"timeBoosterBadge", "profitBadge/badge", "deliveryX10Badge/badge"};
    for (const char* mark : marks) EXPECT_FALSE(IsVisible(mark)) << mark;
    // Two hours later less than six of the eight are left. There is room for another ad, and the
    // marks that were hidden at the cap return.
    ComeBack(2 * Hour);
    for (const char* mark : marks) EXPECT_TRUE(IsVisible(mark)) << mark;
}

TEST_F(AdBoosters, FasterDeliveryLastsOverARestartUntilItEnds) {
    Begin();
    const auto capacity = [&] { return Main().delivery.GetElevator().Capacity().Get(); };
    const LargeNumber normal = capacity();
    // With two lines the discount needs less cash than one upgrade costs, so this fortune can only
    // bring faster delivery.
    AwaitOffer(1e9);
    EXPECT_EQ(TextOf("deliveryX10Badge/timerText"), "DELIVERY!");
    Wait(0.4);
    Shot("x10");
    WatchAd("watchAdButton");
    EXPECT_EQ(Reported("video_ads_started").back()["placement"], "get_delivery_x10");
    EXPECT_EQ(capacity(), normal * 10);
    EXPECT_EQ(TextOf("deliveryX10Badge/timerText"), "2h 0m 0s");

    ComeBack(Hour);
    EXPECT_EQ(capacity(), normal * 10);
    Press("deliveryX10Badge");
    EXPECT_THAT(TextOf("remainingTimeText"), StartsWith("59m"));
    driver.Away(Hour);
    Wait(1.1);
    EXPECT_EQ(capacity(), normal);
    EXPECT_FALSE(IsVisible("deliveryX10Badge"));
}

TEST_F(AdBoosters, TheDiscountKeepsItsPricesOverACrashAndEndsOnTime) {
    Begin();
    const LargeNumber full = ElevatorPrice();
    // An empty wallet cannot pay for one upgrade, which is what makes the discount the offer here.
    AwaitOffer(0);
    Wait(0.4);
    Shot("discount");
    LargeNumber announced;
    // Reads the price from inside the notification. Whoever redraws a price on this signal must
    // already get the new one, so the discount has to be in force before the state announces it.
    Subscription following = State().discountUpgradeState.Subscribe([&] { announced = ElevatorPrice(); });
    WatchAd("watchAdButton");
    EXPECT_EQ(Reported("video_ads_started").back()["placement"], "get_discount_upgrade");
    EXPECT_EQ(announced, full / 4);
    EXPECT_EQ(TextOf("discountBadge/timerText"), "-75%");
    WaitUntilGone("discountUpgradePopup", 0.5);

    ComeBack(300, true);
    EXPECT_EQ(ElevatorPrice(), full / 4);
    Wait(1);
    // Five minutes away leave four minutes and some seconds, so the further 300 seconds below go
    // past the end.
    EXPECT_THAT(TextOf("discountBadge/timerText"), StartsWith("4m"));
    // Subscribed again because the restarted game has its own state. This time the price read
    // inside the notification must be the full one.
    following = State().discountUpgradeState.Subscribe([&] { announced = ElevatorPrice(); });
    driver.Away(300);
    Wait(1.1);
    EXPECT_EQ(announced, full);
    EXPECT_FALSE(IsVisible("discountBadge"));
}

TEST_F(AdBoosters, ADiscountThatEndedWhileTheGameWasClosedIsGoneAtTheStart) {
    Begin();
    Main().hub.ShowDiscountUpgradePopup();
    WatchAd("watchAdButton");
    ComeBack(600);
    EXPECT_FALSE(Game().prefs.IsDiscountUpgradeBoosterActive());
    EXPECT_FALSE(IsVisible("discountBadge"));
}

// Five lines suit the discount at any cash, and a fortune suits faster delivery, so both qualify
// on every turn and have to take turns. Even turns bring the discount, odd ones the delivery.
TEST_F(AdBoosters, OffersThatBothSuitAlternateAndEveryOtherOneOpensItsPopup) {
    Begin(5);
    MainScreenNavigationSystem& hub = Main().hub;
    for (int turn = 0; turn < 5; ++turn) {
        SCOPED_TRACE(turn);
        const bool isDiscount = turn % 2 == 0;
        EXPECT_NEAR(AwaitOffer(1e9), turn == 0 ? 180 : 240, turn == 0 ? 5 : 1);
        EXPECT_EQ(IsVisible("discountBadge"), isDiscount);
        EXPECT_EQ(IsVisible("deliveryX10Badge"), !isDiscount);
        // Turns 0 and 1 open their popups, turns 2 and 3 show only the badge, and turn 4 opens the
        // popup again. Each kind of offer thus alternates by itself.
        EXPECT_EQ(hub.discountUpgradePopup.IsOpen() || hub.deliveryX10Popup.IsOpen(), turn / 2 != 1);
    }
}

TEST_F(AdBoosters, WhenNeitherOfferSuitsTheTimeBoosterOpensUnlessItRuns) {
    Begin();
    // Two upgrades' worth on two lines is too much for the discount and too little for faster
    // delivery.
    const LargeNumber middling = CheapestPorterUpgrade() * 2;
    AwaitOffer(middling);
    WaitFor("timeBoosterPopup", 0.1);
    WatchAd("watchAdButton");
    Press("closeButton");
    // An offer would break off the wait early. A result of at least 200 means that the patience
    // ran out with nothing shown.
    EXPECT_GE(AwaitOffer(middling, 200), 200);
}

// The pairs sit on either side of each limit: 5 against 5.001 upgrades, 1 against 0.999, and 4
// lines against 5. At the limit itself the offer does not come, and the time booster takes its
// place.
TEST_F(AdBoosters, EachOfferSuitsOnlyTheCashStrictlyBeyondItsPrice) {
    enum class Offered { TimeBooster, FasterDelivery, Discount };
    struct Case {
        int lines;
        double timesCheapest;
        Offered offered;
    };
    // Faster delivery wants more than five upgrades' worth, the discount less than one, or more than four lines.
    for (const auto& [lines, times, offered] : std::to_array<Case>({{2, 5, Offered::TimeBooster},
                                                                    {2, 5.001, Offered::FasterDelivery},
                                                                    {2, 1, Offered::TimeBooster},
                                                                    {2, 0.999, Offered::Discount},
                                                                    {4, 2, Offered::TimeBooster},
                                                                    {5, 2, Offered::Discount}})) {
        SCOPED_TRACE(fmt::format("{} lines, {} upgrades' worth", lines, times));
        Begin(lines);
        AwaitOffer(CheapestPorterUpgrade() * times);
        EXPECT_EQ(Main().hub.timeBoosterPopup.IsOpen(), offered == Offered::TimeBooster);
        EXPECT_EQ(IsVisible("deliveryX10Badge"), offered == Offered::FasterDelivery);
        EXPECT_EQ(IsVisible("discountBadge"), offered == Offered::Discount);
        // Ends this game so that the next case can begin its own. The offer flag is still set
        // then, and the first frame without an offer clears it.
        driver.Quit();
    }
}

// The discount is only on offer when the ad for faster delivery is watched. That ad takes the
// discount's badge away, and the next offer comes a full 180 seconds later, not at the time the
// old round would have set.
TEST_F(AdBoosters, TakingAnEarlierOfferEndsThePresentOneAndRestartsTheWait) {
    Begin();
    AwaitOffer(0);
    Wait(0.4);
    Press("closeButton");
    ASSERT_TRUE(IsVisible("discountBadge"));
    Main().hub.ShowDeliveryX10Popup();
    WatchAd("watchAdButton");
    EXPECT_FALSE(IsVisible("discountBadge"));
    Wait(0.1);
    EXPECT_NEAR(AwaitOffer(0), 180, 1);
}

TEST_F(AdBoosters, TheTimeBoosterDoesNotOpenOverATutorialsHighlight) {
    Begin();
    Main().hub.ShowNewEventPopup();
    Press("eventStartedPopup/button");
    WaitFor("tutorArrow");
    // This cash suits only the time booster, and 200 seconds exceed the usual 180, so the popup
    // would have come if the highlight did not hold it back.
    EXPECT_GE(AwaitOffer(CheapestPorterUpgrade() * 2, 200), 200);
    EXPECT_TRUE(IsTappable("mapButton"));
}

TEST_F(AdBoosters, WithNoAdLoadedTheSpinnerShowsAndNothingIsGranted) {
    Begin();
    RunOutOfAds();
    // Taps the button although it is not tappable, then waits long enough for a late effect to
    // show in the final checks.
    const auto expectNoAd = [&](const char* button) {
        Wait(0.35);
        EXPECT_TRUE(IsVisible("loader"));
        EXPECT_FALSE(IsTappable(button));
        driver.Tap(button);
        Wait(6);
        DismissPopups(driver);
    };
    MainScreenNavigationSystem& hub = Main().hub;
    for (Screen<>* screen : {&hub.timeBoosterPopup, &hub.deliveryX10Popup, &hub.discountUpgradePopup}) {
        hub.stack.Show(*screen, NavigationSystem::Order::OnTop);
        expectNoAd("watchAdButton");
    }
    // Interstitials are withheld until the rating question is answered. With that settled, the
    // missing ad is the only thing that keeps the next buttons from working.
    Game().prefs.SaveRateUsClosed();
    hub.ShowWelcomeBack({1000, 200});
    expectNoAd("adsButton");
    // Takes the first delivery man off the job and lets his trip end, so that the cash stays at
    // zero while the elevator popup is open.
    State().deliveryManStates.front().is_auto = false;
    Wait(10);
    State().playerMoney.Set(0);
    hub.ShowUpgradeElevator();
    expectNoAd("adsButton");
    EXPECT_TRUE(State().finiteBoosters.empty());
    EXPECT_FALSE(Game().prefs.IsDiscountUpgradeBoosterActive());
}

TEST_F(AdBoosters, TheTwelveHourPopupCountsDownAfterSixAds) {
    Begin();
    // Built by the test itself and put on the game's stack, with its own ad placement, get_boost.
    BoosterPopupPresenter popup(Game(), Main().hub.stack, Main().layers, Main().controller);
    Main().hub.stack.Show(popup.screen, NavigationSystem::Order::OnTop);
    for (int ad = 0; ad < 6; ++ad) {
        Wait(0.7);
        EXPECT_EQ(TextOf("watchAdButton"), ad == 0 ? "Watch Ad" : "Watch More");
        WatchAd("watchAdButton");
    }
    EXPECT_FALSE(IsVisible("watchAdButton"));
    EXPECT_EQ(Reported("video_ads_started").back()["placement"], "get_boost");
    EXPECT_EQ(TextOf("largeButton"), "Next video: 11h 59m");
    Shot("booster-popup");
    Press("cancelButton");
    EXPECT_FALSE(IsVisible("boosterPopup"));
}

TEST(ProfitBadgeReading, SumsTheRunningProfitBoostersAndCountsToTheFirstEnd) {
    // After the type and the id come the multiplier, the start and the length in seconds. The
    // reading is taken at time 0, so endedAd ended five seconds ago and endingAd ends at that very
    // moment, which already counts as over.
    const FiniteBooster ad{BoosterType::Profit, GlobalConstant::AdsId, 2, 0, std::int64_t{3} * Hour};
    const FiniteBooster endedAd{BoosterType::Profit, GlobalConstant::AdsId, 2, -Hour - 5, Hour};
    const FiniteBooster endingAd{BoosterType::Profit, GlobalConstant::AdsId, 2, -Hour, Hour};
    const FiniteBooster shop{BoosterType::Profit, 1, 3, 0, Hour};
    const FiniteBooster month{BoosterType::Profit, 0, 4, 0, std::int64_t{168} * Hour};
    const FiniteBooster delivery{BoosterType::FasterDelivery, GlobalConstant::DeliveryBoosterId, 10, 0, 60, false};
    struct Case {
        std::list<FiniteBooster> boosters;
        bool forever;
        const char* text;
        float progress;
    };
    // Multipliers add up: an ad's 2, the shop's 3 and 2 for the lasting boost make X7. The timer
    // follows whichever booster ends first, so the ad's three hours give way to the shop's one.
    // Faster delivery never counts, and three hours of an ad's eight give 0.375.
    const auto cases = std::to_array<Case>({
        {{}, false, "X2 BOOST!", 0},
        {{}, true, "X2 Boost!", 1},
        {{endedAd, delivery}, false, "X2 BOOST!", 0},
        {{endingAd}, false, "X2 BOOST!", 0},
        {{ad}, false, "X2 3h 0m 0s", 0.375F},
        {{ad, delivery}, true, "X4 3h 0m 0s", 0.375F},
        {{ad, shop}, false, "X5 1h 0m 0s", 0.5F},
        {{ad, shop}, true, "X7 1h 0m 0s", 0.5F},
        {{endedAd, shop}, true, "X5 1h 0m 0s", 0.5F},
        {{month}, false, "X4 7d 0h 0m", 1},
    });
    for (const auto& c : cases) {
        const auto reading = ProfitBadge::Read(c.boosters, c.forever, 0);
        EXPECT_EQ(reading.multiplier + ' ' + reading.timer, c.text);
        EXPECT_FLOAT_EQ(reading.progress, c.progress) << c.text;
    }
}

}  // namespace
}  // namespace lw
