/*
 * Buys everything the shop sells for uranium, ads or nothing, and checks price, payout, receipt
 * and reported event for each. One parameterized test runs the same purchase over all priced
 * slots; the others cover what differs by kind, such as boosters that add up, ads that are missing
 * and eggs bought while animations lock the screen. Crashes and restarts in between check that a
 * purchase is already saved when its effect is seen. The last fixture starts the game on altered
 * assets to check the order of the slots.
 */
#include <array>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/money/money_text.hpp"
#include "engine/scene/stage.hpp"
#include "play/edited_assets.hpp"
#include "play/shop_scenario.hpp"
#include "shell/ads/house_ad_provider.hpp"

namespace lw {
namespace {

using nlohmann::json;

using Shop = ShopScenario;

struct Good {
    std::string slot;
    int price;
    // Expected as the "source" of the spent_uranium event.
    std::string spentOn;
    /// The popup that hands it over.
    std::string popup = "successPurchasePopup";
};

// GoogleTest finds this by the type's namespace and uses it to print the parameter, so it has to
// stay beside Good.
void PrintTo(const Good& good, std::ostream* out) {
    *out << good.slot;
}

class ShopGood : public ShopScenario, public testing::WithParamInterface<Good> {};

TEST_P(ShopGood, IsSoldOnlyWhenTheUraniumCoversItsPrice) {
    const Good& good = GetParam();
    // Egg slots name their button differently from the others. The offer slots also need another
    // way in, through the view button rather than by scrolling.
    const std::string button = good.slot + (good.slot.starts_with("shopEgg") ? "/eggSlotButton" : "/slotButton");
    // One short of the price is the closest case that must fail.
    StartAs({.uranium = good.price - 1});
    Press("shopButton");
    if (good.slot.starts_with("offer"))
        PressInShop("viewButton");
    else
        ScrollTo(button);
    EXPECT_EQ(TextOf(button), std::to_string(good.price));
    EXPECT_FALSE(IsTappable(button));
    // Taps the blocked button all the same: the uranium has to stay, and the count of two events
    // below shows that nothing was reported either.
    driver.Tap(button);
    EXPECT_EQ(Uranium(), good.price - 1);

    // Buys once with the exact price and once with 7 to spare. At a price of 60 the first pass
    // adds 1 to the 59 left over, and the second adds 67 to an empty balance.
    for (const int spare : {0, 7}) {
        Player().IncrementRocketCoins(good.price + spare - Uranium());
        Press(button);
        EXPECT_EQ(Uranium(), spare);
        EXPECT_TRUE(IsVisible(good.popup));
        CloseTopPopup();
        // A bought booster blocks its slot for an hour, so without this step the second purchase
        // would be impossible.
        driver.clock.Advance(std::chrono::hours(1));
    }
    const auto spent = Reported("spent_uranium");
    ASSERT_EQ(spent.size(), 2);
    EXPECT_EQ(spent[0]["amount"], std::to_string(good.price));
    EXPECT_EQ(spent[0]["source"], good.spentOn);
}

// The slot also serves as the test's name, so it must be unique in the list and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Every, ShopGood,
    testing::Values(Good{"cashSlot0", 60, "instant_cash_bought"}, Good{"cashSlot1", 200, "instant_cash_bought"},
                    Good{"cashSlot2", 1000, "instant_cash_bought"}, Good{"offerSlot0", 150, "instant_cash_bought"},
                    Good{"offerSlot1", 400, "instant_cash_bought"}, Good{"offerSlot2", 60, "instant_cash_bought"},
                    Good{"boosterSlot0", 100, "time_booster_bought"}, Good{"boosterSlot1", 180, "time_booster_bought"},
                    Good{"boosterSlot2", 360, "time_booster_bought"},
                    Good{"shopEgg0", 100, "egg_bought", "eggIncubatorPopup"},
                    Good{"shopEgg1", 250, "egg_bought", "eggIncubatorPopup"},
                    Good{"shopEgg2", 600, "egg_bought", "eggIncubatorPopup"},
                    Good{"shopEgg3", 1500, "egg_bought", "blackHoleIncubatorPopup"}),
    [](const auto& test) { return test.param.slot; });

TEST_F(Shop, InstantCashFollowsTheIncomeAndPaysWhatItShows) {
    StartAs({.uranium = 300});
    Press("addCashButton");
    // Taken before the booster. The slot's label and payout must both follow the doubled income,
    // which is why the ratio to this amount is 2.
    const LargeNumber hour = Income() * 3600;
    EXPECT_EQ(TextOf("cashSlot0/amount"), "+" + Utils::LNToString(hour));
    Main().controller.AddBoosterToState(2, 600, BoosterType::Profit, false, true);
    const std::string doubled = Utils::LNToString(hour * 2);
    EXPECT_EQ(TextOf("cashSlot0/amount"), "+" + doubled);
    Shot("shop-cash");

    EXPECT_NEAR(CashFromTapping("cashSlot0/slotButton", hour), 2, 0.01);
    EXPECT_EQ(TextOf("successPurchasePopup/amount"), doubled);
    // A paid receipt carries a thank-you and no free notice; the free uranium slot is checked for
    // the opposite.
    EXPECT_FALSE(IsVisible("freeNotice"));
    EXPECT_EQ(TextOf("successPurchasePopup/info"), "Thank you for your purchase!");
    EXPECT_FALSE(IsVisible("durationIcon"));
    Shot("success-cash");
    const json used = Reported("instant_cash_use").at(0);
    EXPECT_EQ(used["amount"], doubled);
    EXPECT_EQ(used["type"], "HOUR_1");
}

TEST_F(Shop, BoostersAddUpAndBlockTheirSlotForAnHourOverARestart) {
    StartAs({.uranium = 1000});
    const LargeNumber plain = Income();
    Press("shopButton");
    ScrollTo("boosterSlot2/slotButton");
    EXPECT_EQ((std::array{TextOf("boosterSlot0/amount"), TextOf("boosterSlot1/amount"), TextOf("boosterSlot2/amount")}),
              (std::array<std::string, 3>{"3X", "5X", "10X"}));
    PressInShop("boosterSlot1/slotButton");
    EXPECT_EQ(TextOf("successPurchasePopup/amount"), "1 hour");
    EXPECT_TRUE(IsVisible("durationIcon"));
    Shot("success-booster");
    CloseTopPopup();
    Tap("boosterSlot0/slotButton");
    EXPECT_EQ(TextOf("boosterSlot0/timeLeft"), "1h 0m 0s");
    // Multipliers are added, not multiplied: 5 and 3 give 8, not 15.
    EXPECT_NEAR(Ratio(Income(), plain), 8, 0.001);
    EXPECT_EQ(Reported("time_busters_use").at(1)["type"], "3");

    // After 3500 seconds about 100 of the hour remain, so the slot is still blocked after the
    // crash. The uranium is 1000 - 180 - 100 = 720. Another 100 seconds and a short wait free the
    // slot and return the income to its plain rate.
    CrashAndRestart(3500);
    ReturnToFloor();
    Press("shopButton");
    ScrollTo("boosterSlot2/slotButton");
    Shot("shop-boosters");
    EXPECT_EQ(Uranium(), 720);
    EXPECT_FALSE(IsVisible("boosterSlot0/slotButton"));
    driver.clock.Advance(std::chrono::seconds(100));
    Wait(1.1);
    EXPECT_TRUE(IsTappable("boosterSlot0/slotButton"));
    EXPECT_NEAR(Ratio(Income(), plain), 1, 0.001);
}

TEST_F(Shop, UraniumComesForAnAdOrForFree) {
    StartAs();
    Press("addRocketCoinsButton");
    EXPECT_THAT((std::array{TextOf("uraniumSlot0/title"), TextOf("uraniumSlot1/title"), TextOf("uraniumSlot2/title")}),
                testing::ElementsAre("Barrel", "Handful", "Crate"));
    Shot("shop-uranium");
    WatchAd("uraniumSlot0/slotButton");
    Wait(4);
    EXPECT_EQ(Uranium(), 20);
    EXPECT_EQ(Reported("video_ads_started").back()["placement"], "get_uranium");
    DismissPopups(driver);

    EXPECT_EQ(TextOf("uraniumSlot2/slotButton"), "Free");
    Press("uraniumSlot2/slotButton");
    EXPECT_EQ(TextOf("successPurchasePopup/amount"), "10");
    EXPECT_TRUE(IsVisible("freeNotice"));
    EXPECT_EQ(TextOf("successPurchasePopup/description"), "You've successfully received:");
    EXPECT_FALSE(IsVisible("successPurchasePopup/info"));
    const auto got = Reported("got_uranium");
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0]["amount"], "20");
    EXPECT_EQ(got[1]["source"], "shop");
    CrashAndRestart();
    AwaitMainScene();
    // The 20 from the ad and the free 10 both survive the crash.
    EXPECT_EQ(Uranium(), 30);
}

TEST_F(Shop, WithNoAdLoadedEveryAdButtonOfTheTabsSpinsUntilOneComes) {
    StartAs({.lines = 3});
    RunOutOfAds();
    const auto expectSpinner = [this](const char* button) {
        EXPECT_TRUE(IsVisible("loader")) << button;
        EXPECT_FALSE(IsTappable(button)) << button;
    };
    for (const char* tab : {"toolsBoosterButton", "workersUpgradeButton"}) {
        Press(tab);
        expectSpinner("watchAdButton");
    }
    Main().hub.ShowOfferInstantCashPopup();
    Wait(0.5);
    expectSpinner("offerSlot3/slotButton");
    DismissPopups(driver);
    Press("addRocketCoinsButton");
    expectSpinner("uraniumSlot0/slotButton");
    Shot("shop-no-ad");

    // Ends the failures without touching the shop. The button has to come alive by itself once a
    // later load succeeds, for which up to 70 seconds are allowed.
    AdProvider().FailLoads(AdFormat::Rewarded, 0);
    WaitUntilTappable("uraniumSlot0/slotButton", 70);
    EXPECT_FALSE(IsVisible("loader"));
}

TEST_F(Shop, AnEggBoughtUnderTheAnimationLockOutlivesACrash) {
    StartAs({.uranium = 250});
    Press("shopButton");
    ScrollTo("shopEgg1/eggSlotButton");
    Shot("shop-eggs");
    // A popup that is on its way in holds the lock; the finger must get past it.
    Main().hub.ShowSettingsPopup();
    Main().hub.settingsPopup.Root().catchesHits = false;
    Tap("shopEgg1/eggSlotButton");
    EXPECT_EQ(Reported("received_egg").at(0)["egg_type"], "Epic");
    // The egg is received at once, but its popup is held back by the lock. The crash comes in that
    // gap; afterwards the uranium must be spent and the popup opened exactly once.
    EXPECT_TRUE(Reported("egg_incubator_popup_open").empty());

    CrashAndRestart();
    ReturnToFloor();
    EXPECT_EQ(Uranium(), 0);
    EXPECT_EQ(Reported("egg_incubator_popup_open").size(), 1);
}

TEST_F(Shop, ScrollsToTheSectionAskedForAndByDragAndWheel) {
    StartAs();
    Press("addRocketCoinsButton");
    EXPECT_TRUE(IsTappable("uraniumSlot1/slotButton"));
    EXPECT_FALSE(IsVisible("instantCashHeader"));
    Press("addCashButton");
    Wait(0.5);
    // The header's place when its section is asked for serves as the base for the drag, which
    // should move the content by the same 200 units, give or take 15.
    const float top = Seen("instantCashHeader").area.y;
    EXPECT_NEAR(top, 132, 2);

    const Vec2 start = Seen("cashSlot1/amount").area.Center();
    driver.Drag(start, start + Vec2{0, 200});
    EXPECT_NEAR(Seen("instantCashHeader").area.y, top + 200, 15);
    Stage& stage = driver.Game().GetStage();
    stage.pointer.Wheel(stage.Size() / 2, -100);
    Wait(1);
    EXPECT_TRUE(IsTappable("uraniumSlot2/slotButton"));

    // Leaving for another tab and coming back by the shop button starts at the top again, whatever
    // the last scroll was.
    Press("buildButton");
    Press("shopButton");
    EXPECT_TRUE(IsTappable("x2ForeverTakeButton"));
    Shot("shop-top");
}

// EditedAssets has to stand first in the list: bases are built in that order, and the scenario's
// constructor needs the path to the edited folder.
class ShopWithAShuffledBalance : EditedAssets, public ShopScenario {
protected:
    ShopWithAShuffledBalance() : EditedAssets("balance.json", Patch()), ShopScenario({.assetsFolder = assets.Path()}) {}

    // Static because it runs before any base is built. It swaps the first two cash entries whole,
    // ids included, so just their order in the list changes.
    static std::string Patch() {
        json cash = json::parse(std::ifstream(FindAssetsFolder() / "balance.json")).at("instantCashExchanges");
        std::swap(cash[0], cash[1]);
        return json{{"instantCashExchanges", cash}}.dump();
    }
};

TEST_F(ShopWithAShuffledBalance, StillStandsItsSlotsInTheOrderOfTheirIds) {
    StartAs();
    Press("addCashButton");
    EXPECT_LT(Seen("cashSlot0").area.x, Seen("cashSlot1").area.x);
}

}  // namespace
}  // namespace lw
