/*
 * Plays the four special offers of the shop through the running game: carousel banners, receipts,
 * rewards, expiry and crashes. The fixture reads the screen by node names, and tests compare it
 * with the player's state and reported events. Taking an offer changes two files, the save and the
 * preferences, so several tests break one of them and check that the reward and the offer's
 * availability still agree after a restart. Amounts are checked against an income measured
 * beforehand, because an offer may raise the income itself. A second fixture repeats part of this
 * on a short screen and on the Moon.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/money/money_text.hpp"
#include "core/player/location_switcher.hpp"
#include "core/time/dates.hpp"
#include "play/shop_scenario.hpp"

namespace lw {
namespace {

using namespace std::chrono_literals;

// In seconds, the unit that Restart and CrashBetweenTheWrites take for the time that passes while
// the game is down.
constexpr double Day = 86400;

class Offer : public ShopScenario {
protected:
    using ShopScenario::ShopScenario;

    // Gives the first offer in the list whose banner node is visible, or "none" before the
    // carousel exists. The names double as prefixes for the offers' buttons, so a test can build
    // "thisMonthTakeButton" from the result's spelling.
    std::string Banner() {
        for (const char* offer : {"x2Forever", "thisMonth", "dailyDelivery", "instantCash"}) {
            if (IsVisible(offer + std::string("Banner"))) return offer;
        }
        return "none";
    }

    using Texts = std::array<std::string, 4>;

    /// The receipt's title, description, note (empty while there is none) and button.
    Texts Wording() {
        // The note is looked up only if visible, so a receipt without one compares as an empty
        // string.
        const bool hasNote = IsVisible("successPurchasePopup/info");
        return {TextOf("titleText"), TextOf("successPurchasePopup/description"),
                hasNote ? TextOf("successPurchasePopup/info") : "", TextOf("closeButton")};
    }

    // Counts the carousel's points, which stand for the offers still to be had: 4 at the start,
    // one fewer for each offer taken.
    int Dots() {
        const auto isDot = [](const SeenNode& node) { return node.name.starts_with("bannerPoint"); };
        return static_cast<int>(std::ranges::count_if(driver.Tree(), isDot));
    }

    /// Does something, and leaves the files as a crash between the save's write and the preferences' would.
    void CrashBetweenTheWrites(const std::function<void()>& action, double secondsLater = 0) {
        // Order matters here. File work is finished before the copy, so the copy holds the settled
        // state before the action, and again after it, so the new save is on disk before the kill.
        // Putting the old preferences back while the game is down leaves a new save beside old
        // preferences. The rename also removes the copy, without which the next call's copy_file
        // would fail on an existing target.
        const auto preferences = driver.DataFolder() / "preferences.json";
        const auto before = driver.DataFolder() / "preferences.before";
        driver.Game().FinishFileWork();
        std::filesystem::copy_file(preferences, before);
        action();
        driver.Game().FinishFileWork();
        driver.Kill();
        std::filesystem::rename(before, preferences);
        driver.clock.Advance(std::chrono::duration<double>(secondsLater));
        driver.Start();
        ReturnToFloor();
    }
};

TEST_F(Offer, TheCarouselComesWithTheBottomPanelAndTurnsEveryFiveSeconds) {
    StartAs({.rocketStages = 0});
    EXPECT_EQ(Banner(), "none");
    // The flag is set directly in the state, so the panel has to be told to look at it again.
    State().isFirstRocketStageBuilt = true;
    Player().CheckBottomPanelStatus();
    Wait(0.5);
    EXPECT_EQ(Dots(), 4);
    // The first offer is repeated at the end, so the fifth pass checks that the carousel wraps
    // round from the last banner.
    for (const std::string offer : {"x2Forever", "thisMonth", "dailyDelivery", "instantCash", "x2Forever"}) {
        EXPECT_EQ(Banner(), offer);
        Shot("banner-" + offer);
        Press(offer + "Banner");
        EXPECT_THAT(TextOf(offer + "TakeButton"), testing::HasSubstr("Free"));
        Shot("offer-" + offer);
        driver.Tap(Vec2{8, 1100});
        Wait(4.6);
    }
}

TEST_F(Offer, X2ForeverDoublesTheIncomeForGoodAndIsNotOfferedAgain) {
    StartAs();
    const LargeNumber plain = Income();
    Press("shopButton");
    Press("x2ForeverOfferButton");
    Press("x2ForeverTakeButton");
    EXPECT_EQ(TextOf("successPurchasePopup/amount"), "Forever");
    EXPECT_FALSE(IsVisible("x2ForeverTakeButton"));
    EXPECT_EQ(Reported("x2_forever_use").size(), 1);

    Restart();
    ReturnToFloor();
    EXPECT_NEAR(Ratio(Income(), plain), 2, 0.001);
    EXPECT_EQ(Dots(), 3);
    // Goes past the missing banner and asks the hub directly, which has to refuse an offer that is
    // already owned.
    Main().hub.ShowX2ForeverOfferScreen();
    EXPECT_FALSE(Main().hub.AnyActiveScreen());
}

TEST_F(Offer, TheMonthOfferShowsItsCashAndThenItsUranium) {
    StartAs();
    // Measured before the purchase. Four hours are 14400 seconds of this plain income; had the x4
    // bonus been applied first, the cash would come out four times too large.
    const LargeNumber plain = Income();
    Press("shopButton");
    EXPECT_EQ(TextOf("timeLeft"), "17d 11h 59m");
    EXPECT_THAT(TextsOf("thisMonthOfferButton/perkText"),
                testing::ElementsAre("4 hours of income", "2500 uranium", "x4 income for 7 days"));
    EXPECT_NEAR(CashFromTapping("thisMonthTakeButton", plain * 14400), 1, 0.01);
    EXPECT_EQ(TextOf("successPurchasePopup/amount"), Utils::LNToString(plain * 14400));
    EXPECT_NEAR(Ratio(Income(), plain), 4, 0.001);
    // Asks for an unrelated receipt while the cash one is open. After one close the amount must
    // read 2500 and not 1, so the offer's own second receipt goes ahead of the newcomer.
    Main().hub.ShowSuccessPurchasePopup(Player().DailyDeliverySettings().Showing("1"));
    CloseTopPopup();
    EXPECT_EQ(TextOf("successPurchasePopup/amount"), "2500");
    DismissPopups(driver);
    EXPECT_EQ(Uranium(), 2500);
    EXPECT_FALSE(IsVisible("thisMonthTakeButton"));
}

TEST_F(Offer, ACrashBetweenTheTwoFilesNeitherLosesNorRepeatsAReward) {
    StartAs();
    Press("shopButton");
    // Eight days outlast the x4 income of seven days, so a running booster can't be what marks the
    // offer as taken. The month has over 17 days left at the start, so the missing dot doesn't
    // come from its end either.
    CrashBetweenTheWrites([this] { Tap("thisMonthTakeButton"); }, 8 * Day);
    EXPECT_EQ(Uranium(), 2500);
    EXPECT_EQ(Dots(), 3);

    Press("shopButton");
    CrashBetweenTheWrites([this] { Tap("dailyDeliveryTakeButton"); });
    EXPECT_EQ(Uranium(), 2500 + 3200);
    EXPECT_EQ(Dots(), 2);

    // Forty days exceed the 29 that the delivery runs, so the claim pays 29 * 200 = 5800 and not
    // 8000. The total is 2500 + 3200 + 5800 = 11500, and the dot that returns shows that a
    // finished delivery is on offer again.
    driver.clock.Advance(std::chrono::days(40));
    CrashBetweenTheWrites([this] { Main().controller.dailyDelivery.Claim(); });
    EXPECT_EQ(Uranium(), 2500 + 3200 + 29 * 200);
    EXPECT_EQ(Dots(), 3);
}

TEST_F(Offer, OneWhoseSaveNeverReachedTheDiskCanBeTakenAgainAfterACrash) {
    StartAs();
    const auto takeBothWhileSavesFail = [this] {
        // Only files whose names begin with "saves" fail, so the preferences can still record a
        // purchase whose reward is in no save. This is the reverse of CrashBetweenTheWrites.
        driver.disk.FailWhen(
            [](auto, const std::filesystem::path& path) { return path.filename().string().starts_with("saves"); });
        Press("shopButton");
        for (const char* button : {"thisMonthTakeButton", "dailyDeliveryTakeButton"}) {
            Press(button);
            DismissPopups(driver);
            // Within the running game the offer is gone at once, though its save has failed.
            EXPECT_FALSE(IsVisible(button));
        }
    };
    takeBothWhileSavesFail();
    // The kill comes before the disk heals, so the running game gets no chance to write the save
    // after all. The next start must find no uranium and offer both again, which the second call
    // proves by pressing the same buttons.
    driver.Kill();
    driver.disk.Heal();
    driver.Start();
    ReturnToFloor();
    EXPECT_EQ(Uranium(), 0);

    takeBothWhileSavesFail();
    // This time the disk heals while the game still runs. The wait lets the save get through, and
    // the crash that follows must then keep 2500 + 3200 uranium and both purchases.
    driver.disk.Heal();
    Wait(4);
    EXPECT_TRUE(Game().prefs.IsThisMonthOfferPurchased());
    CrashAndRestart();
    ReturnToFloor();
    EXPECT_EQ(Uranium(), 2500 + 3200);
    EXPECT_EQ(Dots(), 2);
}

TEST_F(Offer, TheMonthOfferRunsOutOnlyIfTheGameIsRunningThen) {
    StartAs();
    // Twenty days carry the clock past the month's end, 17 days and some hours away, with the game
    // closed. The offer must still be there afterwards.
    Restart(20 * Day);
    ReturnToFloor();
    Main().hub.ShowThisMonthOfferScreen();
    // Three seconds before the end, a wait of 2 leaves one second and the button still works. A
    // further 2.1 passes the end by about a second.
    driver.clock.Set(Utils::GetEndOfMonth(driver.clock.UtcNow()) - 3s);
    Wait(2);
    EXPECT_TRUE(IsTappable("thisMonthTakeButton"));
    Wait(2.1);
    EXPECT_FALSE(IsVisible("thisMonthTakeButton"));
    // Running out is stored under the same flag as a purchase; the zero uranium below shows that
    // nothing was paid for it.
    EXPECT_TRUE(Game().prefs.IsThisMonthOfferPurchased());
    EXPECT_EQ(Uranium(), 0);
}

TEST_F(Offer, TheDailyDeliveryPaysThroughItsLastDayAndCanThenBeTakenAgain) {
    StartAs();
    Press("shopButton");
    EXPECT_THAT(TextsOf("dailyDeliveryOfferButton/perkText"),
                testing::ElementsAre("3200 uranium now", "200 more each day", "For the next 29 days"));
    Press("dailyDeliveryTakeButton");
    EXPECT_EQ(TextOf("successPurchasePopup/amount"), "3200");
    EXPECT_EQ(Wording(),
              Texts({"Daily delivery", "You've successfully received:", "Comeback tomorrow to receive more!", "OK"}));
    Wait(0.5);
    Shot("success-daily");

    // The steps add up to days 0, 1, 3, 28 and 29, so the uranium goes 3200, 3400, 3800, 8800,
    // 9000. The jump of 25 days pays 5000 at once: missed days aren't lost. Day 29 is the last
    // paid one, and the fourth dot returns with it.
    for (int day = 0; const int daysLater : {0, 1, 2, 25, 1}) {
        day += daysLater;
        Restart(daysLater * Day);
        ReturnToFloor();
        EXPECT_EQ(Uranium(), 3200 + 200 * day);
        EXPECT_EQ(Dots(), day == 29 ? 4 : 3) << "day " << day;
    }
    Press("shopButton");
    Press("dailyDeliveryTakeButton");
    EXPECT_EQ(Uranium(), 2 * 3200 + 29 * 200);
    CloseTopPopup();
    Press("x2ForeverTakeButton");
    // The receipt used for the delivery must drop its title, note and button text when another
    // offer follows.
    EXPECT_EQ(Wording(), Texts({"Congratulations!", "You've successfully received:", "", "Close"}));
}

TEST_F(Offer, InstantCashComesUpByItselfAndItsHeadlineKeepsTheAmountOfTheShow) {
    StartAs();
    // Just short of ten minutes nothing may show; the popup has to come within the next 12
    // seconds.
    Wait(590);
    DismissPopups(driver);
    EXPECT_FALSE(IsVisible("offerInstantCashPopup"));
    WaitUntilTappable("instantCashTakeButton", 12);
    EXPECT_EQ(TextOf("offerSlot0/sale"), "25%");
    EXPECT_EQ(TextOf("offerSlot1/sale"), "60%");

    // The headline is 300 seconds of the income at the time of the show. The booster then doubles
    // the income, yet both takes must still pay the old amount, a ratio of 1 and not 2.
    const LargeNumber headline = Income() * 300;
    Main().controller.AddBoosterToState(2, 600, BoosterType::Profit, false, true);
    for (int take = 0; take < 2; ++take) {
        EXPECT_NEAR(CashFromTapping("instantCashTakeButton", headline), 1, 0.1);
        EXPECT_EQ("+" + TextOf("successPurchasePopup/amount"), TextOf("cashAmountPerDay"));
        CloseTopPopup();
    }

    WatchAd("offerSlot3/slotButton");
    WaitFor("successPurchasePopup/amount");
    // The slots, unlike the headline, follow the current income: ten minutes at double rate are
    // 600 * 2 = 1200 seconds of the old income, which is four headlines of 300.
    EXPECT_EQ(TextOf("successPurchasePopup/amount"), Utils::LNToString(headline * 4));
    EXPECT_EQ(Reported("instant_cash_use").at(0)["type"], "MINS_10");
    EXPECT_EQ(Reported("video_ads_started").back()["placement"], "special_offer_instant_cash");
}

class OfferOnAShortScreen : public Offer {
protected:
    OfferOnAShortScreen() : Offer({.size = {562, 1000}}) {}

    void TravelTo(LocationType location) {
        Game().locationSwitcher.SwitchTo(location);
        Wait(0.5);
        ReturnToFloor();
    }
};

TEST_F(OfferOnAShortScreen, NoCashIsSoldWhileThereIsNoIncome) {
    // The uranium covers the prices, so what blocks the slots has to be the lack of income.
    StartAs({.lines = 5, .uranium = 1000});
    TravelTo(LocationType::Moon);
    Press("addCashButton");
    EXPECT_EQ(TextOf("cashSlot0/noIncomeText"), "Hire a manager");
    EXPECT_FALSE(IsTappable("cashSlot0/slotButton"));
    Shot("no-income-shop");
    Main().hub.ShowOfferInstantCashPopup();
    Wait(0.5);
    for (const char* button : {"instantCashTakeButton", "offerSlot0/slotButton", "offerSlot3/slotButton"}) {
        EXPECT_FALSE(IsTappable(button)) << button;
    }
    Shot("no-income-offer");
    DismissPopups(driver);

    // Cash is handed over directly, since there is no income to earn it. Leaving the shop and
    // hiring a manager starts the income, and with it the sale.
    State().playerMoney.Set(1e6);
    for (const char* button : {"buildButton", "managerPresenter", "hireButton"}) Press(button);
    DismissPopups(driver);
    Press("addCashButton");
    EXPECT_TRUE(IsTappable("cashSlot0/slotButton"));
}

TEST_F(OfferOnAShortScreen, WhatIsTakenOnTheMoonPaysMoonCashAndIsOwnedAtHomeToo) {
    StartAs({.lines = 6, .uranium = 100000});
    Shot("short-floor");
    TravelTo(LocationType::Moon);
    State().playerMoney.Set(1e6);
    Press("managerPresenter");
    Press("hireButton");
    DismissPopups(driver);
    Shot("moon-floor");
    // Read while the player is on the Moon and compared exactly after the purchase, so any cash
    // paid to the home location would show.
    const LargeNumber earthCash = Player().MainLocation().Money();
    Press("shopButton");
    Shot("moon-shop-top");
    Press("viewButton");
    Shot("moon-instant-cash");
    Press("closeButton");
    DismissPopups(driver);
    Press("thisMonthOfferButton");
    Shot("moon-month");
    const LargeNumber cash = Income() * 14400;
    EXPECT_NEAR(CashFromTapping("thisMonthTakeButton", cash), 1, 0.01);
    Shot("moon-success");
    EXPECT_EQ(Player().MainLocation().Money(), earthCash);
    DismissPopups(driver);
    Press("dailyDeliveryTakeButton");
    DismissPopups(driver);
    Press("addCashButton");
    Wait(0.5);
    Shot("moon-shop-cash");

    TravelTo(LocationType::Earth);
    // Both offers were taken on the Moon, and their dots are missing on Earth as well.
    EXPECT_EQ(Dots(), 2);
}

}  // namespace
}  // namespace lw
