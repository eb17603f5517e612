/*
 * Plays the upgrade popups of a line, the elevator and the shop inside a running game and checks
 * their texts, prices, sounds, reports and advertisement offers. A test sets cash and levels
 * through StartWith, opens a popup through the hub and then acts on nodes by name. Expected
 * figures are mostly computed by the game's own model objects and run through the same number
 * formatter, so what a test pins is which levels and which precision a text is built from. One
 * popup is closed before the next is opened.
 */
#include <nlohmann/json.hpp>

#include "app/project_context_installer.hpp"
#include "core/money/money_text.hpp"
#include "play/game_scenario.hpp"
#include "shell/widgets/progress_bar_helper.hpp"

namespace lw {
namespace {

using Json = nlohmann::json;

class Upgrades : public GameScenario {
protected:
    using GameScenario::GameScenario;

    /// The lines have no managers, so that only purchases change the cash, and no rocket stage ends in between.
    void StartWith(LargeNumber cash, int lineLevel = 1, int carrierLevel = 1) {
        // The levels are captured by value, so the adjustment does not depend on the parameters of
        // this function still being alive when it runs.
        StartAs({.cash = cash, .adjust = [=](GameState& state) {
                     for (CatwalkState& line : state.catwalkStates) line.is_auto = false;
                     // Index 1 is the line that Line() returns; texts and reports count from one
                     // and call it number 2.
                     state.catwalkStates[1].levelCount = lineLevel;
                     // One parameter sets both the elevator and the first delivery man, so the
                     // elevator and shop popups start from the same level.
                     state.porterState.porterLevel = state.deliveryManStates[0].porterLevel = carrierLevel;
                 }});
    }

    // Looked up on each call instead of being kept, so a test can use it again after a restart.
    MinerGenerator& Line() { return Main().mining.Generators()[1]; }
    Porter& DeliveryMan() { return Main().delivery.DeliveryManPorters().front(); }

    void OpenLine() {
        Main().hub.ShowUpgradeModelPopup(Line());
        // A popup takes no taps while it opens, so the wait has to outlast the opening transition.
        Wait(0.35);
    }
    void OpenElevator() {
        Main().hub.ShowUpgradeElevator();
        Wait(0.35);
    }
    void OpenShop() {
        Main().hub.ShowUpgradeShop();
        Wait(0.35);
    }

    // The result stays at -1 when no bar of that name is on the stage, which no expected fill can
    // equal. If several nodes match, the one visited last wins.
    float BarValue() {
        float value = -1;
        driver.Game().Project().stage.Walk([&](Node& node, const Stage::Sight&) {
            const auto* bar = dynamic_cast<ProgressBarHelper*>(&node);
            if (bar && bar->name == "progressBar") value = bar->Value();
            return true;
        });
        return value;
    }

    void ExpectTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
        for (const auto& [name, text] : texts) EXPECT_EQ(TextOf(name), text) << name;
    }

    // The precision is handed on to the formatter. The gains per second are compared with
    // precision 2, because the figure beside them is formatted that way too.
    static std::string Plus(LargeNumber gain, int precision = -1) { return "+" + Utils::LNToString(gain, precision); }
};

// The levels are picked around the boost at 25: ten levels from 14 end at 24, one short of it, and
// a single level more then reaches it.
TEST_F(Upgrades, ALineSellsTheSelectedLevelsAndCelebratesOnlyAMilestone) {
    StartWith(1e9, 14);
    OpenLine();
    EXPECT_EQ(TextOf("nextMilestoneText"), "Next boost at level 25");
    Press("buttonX10");
    // Counted after the first press, so that an equal count later proves that pressing the
    // selected button again is silent.
    const int taps = TimesHeard("buttop_tap");
    Press("buttonX10");
    EXPECT_EQ(TimesHeard("buttop_tap"), taps);
    EXPECT_EQ(TextOf("collectionPriceDeltaText"),
              "+" + Utils::LNToString(Line().CalculatePurePPPForLevel(24) - Line().CalculatePurePPPForLevel(14)));
    Shot("line");

    // The cash has to be read before the purchase. The price covers the ten levels that follow
    // level 14.
    const LargeNumber left = State().Money() - Line().GetPriceForLevel(14, 10, false);
    Press("upgradeButton");
    Shot("line-bought");
    EXPECT_EQ(TextOf("levelsGainedText"), "+10");
    EXPECT_EQ(State().Money(), left);
    EXPECT_EQ(TimesHeard("upgraded"), 1);
    EXPECT_EQ(TimesHeard("milestone_reached"), 0);
    EXPECT_EQ(Reported("upgraded").at(0),
              Json({{"building_type", "worker"}, {"catwalk_number", 2}, {"new_level", 24}, {"world", "earth"}}));

    Press("cancelButton");
    OpenLine();
    // Reopening puts the selection back to one level, so the next press buys exactly the step from
    // 24 to 25.
    EXPECT_EQ(TextOf("upgradeButtonText"), "Upgrade x1");
    // A known value set just before the purchase, so that the check below shows the counter
    // unchanged by it.
    State().lineUpgradeCounter = 50;
    Press("upgradeButton");
    Shot("line-milestone");
    EXPECT_EQ(TimesHeard("milestone_reached"), 1);
    EXPECT_EQ(State().lineUpgradeCounter, 50);
    // Fifty levels from 25 lead to 75, enough to raise the period by one, whereas the step from 14
    // to 24 in the next test shows a gain of zero.
    Press("buttonX50");
    EXPECT_EQ(TextOf("periodDeltaText"), "+1");
}

// A plain text describes the current level, and its delta text the difference to the level after
// the selected purchase: 14 against 24 for the line, 9 against 19 for the elevator. The bar
// measures the way between two boosts, here (14 - 1) / (25 - 1).
TEST_F(Upgrades, EachFigureIsTheLevelsAndItsGainThatOfTheSelectedLevels) {
    StartWith(1e9, 14, 9);
    OpenLine();
    Press("buttonX10");
    const MinerGenerator& line = Line();
    ExpectTexts(
        {{"titleText", "Conveyer 2"},
         {"levelText", "14"},
         {"progressText", "14 / 25"},
         {"collectionPriceText", Utils::LNToString(line.CalculatePurePPPForLevel(14))},
         {"collectionPriceDeltaText", Plus(line.CalculatePurePPPForLevel(24) - line.CalculatePurePPPForLevel(14))},
         {"apsText", Utils::LNToString(line.GetPureAPS(14), 2)},
         {"apsDeltaText", Plus(line.GetPureAPS(24) - line.GetPureAPS(14), 2)},
         {"periodText", "1"},
         {"periodDeltaText", "+0"}});
    // From level 1, since no boost has been reached.
    EXPECT_NEAR(BarValue(), 13.0 / 24, 1e-6);
    Press("cancelButton");

    OpenElevator();
    Press("buttonX10");
    const Porter& elevator = Main().delivery.GetElevator();
    LargeNumber capacity = elevator.Capacity().Get();
    LargeNumber gain = elevator.CalculateCapacityForLevel(19) - capacity;
    // Loading speed is a quarter of the capacity, so the same factor turns the capacity gain into
    // the loading gain.
    ExpectTexts({{"porterCapacityText", Utils::LNToString(capacity)},
                 {"porterCapacityDeltaText", Plus(gain)},
                 {"movementSpeedText", "0.54"},
                 {"movementSpeedDeltaText", "+0.05"},
                 {"loadingSpeedText", Utils::LNToString(capacity * 0.25)},
                 {"loadignSpeedDeltaText", Plus(gain * 0.25)}});
    Press("cancelButton");

    OpenShop();
    capacity = Main().delivery.TotalDeliveryCapacity().Get();
    // The 1 is the number of levels to add, not a level to reach as in the elevator's 19: the shop
    // opens with one level selected, and the delivery man already stands at 9.
    gain = Main().delivery.CalculateDeliveryCapacityForLevel(1) - capacity;
    // A fifth of the capacity gain arrives per second.
    ExpectTexts({{"transporterCapacityText", Utils::LNToString(capacity)},
                 {"transporterCapacityDeltaText", Plus(gain)},
                 {"apsText", Utils::LNToString(Main().delivery.ShopDeliveryAmountPerSecond().Get(), 2)},
                 {"apsDeltaText", Plus(gain * 0.2, 2)}});
}

TEST_F(Upgrades, MaxFollowsTheCashAndTheDiscount) {
    StartWith(0);
    // The price comes from the running game, which is why the test starts without cash and sets it
    // afterwards. It pays for exactly seven levels, so the maximum must be x7 and ten must be out
    // of reach.
    const LargeNumber price = Line().GetPriceForLevel(1, 7, false);
    State().playerMoney.Set(price);
    OpenLine();
    Press("buttonMax");
    EXPECT_EQ(TextOf("upgradeButtonText"), "Upgrade x7");
    Press("buttonX10");
    EXPECT_FALSE(IsTappable("upgradeButton"));
    EXPECT_FALSE(IsVisible("sale"));
    Shot("line-short");

    // The preference is saved before the state changes, so whatever reacts to the state already
    // finds it. The open popup has to follow without being reopened.
    Game().prefs.SaveDiscountUpgradeBoosterActive(true);
    State().discountUpgradeState.Set(BadgeState::active);
    EXPECT_TRUE(IsVisible("sale"));
    // The discount leaves a quarter of the price, which brings ten levels within the cash that
    // paid for seven at full price.
    EXPECT_EQ(TextOf("upgradeCostText"), Utils::LNToString(Line().GetPriceForLevel(1, 10, false) / 4));
    EXPECT_TRUE(IsTappable("upgradeButton"));
    Shot("line-sale");
}

// Ten levels from 55 lead to 65, and on the way a second delivery man joins.
TEST_F(Upgrades, TheShopChargesThePriceThatWasShownAndGainsAMan) {
    StartWith(0, 1, 55);
    const LargeNumber price = DeliveryMan().GetUpgradeCostPrice(10, false);
    State().playerMoney.Set(price * 3);
    OpenShop();
    EXPECT_EQ(TextOf("transporterAmountDeltaText"), "+0");
    Press("buttonX10");
    EXPECT_EQ(TextOf("transporterAmountDeltaText"), "+1");
    Shot("shop");
    Press("upgradeButton");
    // Three times the price less one purchase leaves two. The ratio gets a tolerance because it
    // comes out of floating-point arithmetic.
    EXPECT_NEAR((State().Money() / price).Standard(), 2, 1e-9);
    EXPECT_EQ(TextOf("transporterAmountText"), "2");

    // The purchase must have reached the save within these three seconds, since the crash gives no
    // later chance to check for it.
    Wait(3);
    CrashAndRestart();
    AwaitMainScene();
    EXPECT_EQ(DeliveryMan().State().porterLevel, 65);
}

TEST_F(Upgrades, TheElevatorShowsBoostedGainsAndLightsItsArrowWhileClosed) {
    StartWith(1e9, 1, 9);
    Porter& elevator = Main().delivery.GetElevator();
    // CalculateCapacityForLevel leaves this booster out, so the expected gain below is multiplied
    // by the same ten.
    Main().controller.AddBoosterToState(10, 7200, BoosterType::FasterDelivery, true, false);
    OpenElevator();
    Shot("elevator");
    EXPECT_EQ(TextOf("nextMilestoneText"), "Next boost at level 10");
    const LargeNumber gain = elevator.CalculateCapacityForLevel(10) - elevator.CalculateCapacityForLevel(9);
    EXPECT_EQ(TextOf("porterCapacityDeltaText"), "+" + Utils::LNToString(gain * 10));
    Press("upgradeButton");
    EXPECT_EQ(TimesHeard("milestone_reached"), 1);
    EXPECT_EQ(Reported("upgraded").at(0).at("building_type"), "warehouse");

    Press("buttonX10");
    Press("cancelButton");
    bool isLit = false;
    const auto following = Main().delivery.elevatorUpgradeBadge.Subscribe([&](bool show) { isLit = show; });
    // The arrow needs the cash for ten levels, the number selected before closing. Cash for nine
    // would buy many single levels and still has to put it out.
    State().playerMoney.Set(elevator.GetUpgradeCostPrice(10, false));
    EXPECT_TRUE(isLit);
    State().playerMoney.Set(elevator.GetUpgradeCostPrice(9, false));
    EXPECT_FALSE(isLit);
}

TEST_F(Upgrades, CashForExactlyOneLevelBuysItAndOnlyLessOffersTheAd) {
    StartWith(0, 6, 7);
    const LargeNumber price = Line().GetPriceForLevel(6, 1, false);
    State().IncrementMoney(price);
    OpenLine();
    EXPECT_FALSE(IsVisible("adsButton"));
    Press("upgradeButton");
    EXPECT_EQ(TextOf("levelText"), "7");
    // Confirms the premise of the next check: what is left does not pay for level 8.
    EXPECT_LT(State().Money(), Line().GetPriceForLevel(7, 1, false));
    EXPECT_TRUE(IsVisible("adsButton"));
}

// The line goes from 6 to 10, hence x4, and the delivery man would go from 7 to 20, hence x13. The
// countdown belongs to one building, so the shop still offers its ad while the line waits.
TEST_F(Upgrades, AnAdGivesLevelsUpToARoundNumberAndThenCoolsDownOverARestart) {
    StartWith(0, 6, 7);
    OpenLine();
    EXPECT_FALSE(IsVisible("upgradeButtonText"));
    EXPECT_EQ(TextOf("adsButtonText"), "Upgrade x4");
    WaitUntilTappable("adsButton");
    Shot("line-ad");
    WatchAd("adsButton");
    EXPECT_EQ(TextOf("levelText"), "10");
    EXPECT_EQ(Reported("video_ads_started").back()["placement"], "conveyor_upgrade");
    EXPECT_EQ(TextOf("waitForAdsButtonText"), "29m 59s");
    // Levels given by an ad are not reported as an upgrade, unlike bought ones.
    EXPECT_TRUE(Reported("upgraded").empty());

    // The countdown starts at 30 minutes, or 1800 seconds. After 1780 of them at most 20 remain,
    // which is the limit given to the last wait.
    Restart(1780);
    AwaitMainScene();
    DismissPopups(driver);
    OpenShop();
    EXPECT_EQ(TextOf("adsButtonText"), "Upgrade x13");
    Press("cancelButton");
    OpenLine();
    EXPECT_FALSE(IsVisible("adsButton"));
    Shot("line-wait");
    WaitFor("adsButton", 20);
}

TEST_F(Upgrades, AnAdThatFailedForOneLineUpgradesNoOther) {
    StartWith(0);
    WaitUntil("an ad", [&] { return Game().ads.IsAnyAdReady(); });
    // With rewarded ads no longer loading, an interstitial has to stand in, which is why the
    // display failure below is set for that format.
    AdProvider().FailLoads(AdFormat::Rewarded, 1000);
    Game().ads.ShowAds(EventKeys::ufo, [] {}).Cancel();
    Wait(6);
    OpenLine();
    AdProvider().FailDisplays(AdFormat::Interstitial, 1);
    Press("adsButton");
    Press("cancelButton");

    MinerGenerator& other = Main().mining.Generators()[0];
    const int level = other.MinerCount().Get();
    Main().hub.ShowUpgradeModelPopup(other);
    // This ad's own reward is an empty callback, so the level could only change if the reward left
    // over from the first line were applied to the line now on show.
    Game().ads.ShowAds(EventKeys::ufo, [] {}).Cancel();
    WaitFor("interstitialRewardPopup");
    EXPECT_EQ(other.MinerCount().Get(), level);
}

TEST_F(Upgrades, APurchaseAndTheCrossAskForAnInterstitialButTheBackgroundDoesNot) {
    StartAs({.cash = 1e6});
    Game().prefs.SaveRateUsClosed();
    OpenShop();
    // A point beside the panel, on the background.
    driver.Tap(Vec2{280, 1170});
    Wait(0.35);
    EXPECT_FALSE(IsVisible("upgradeShopPopup"));
    EXPECT_FALSE(IsVisible("adBreak"));

    OpenShop();
    WatchAd("upgradeButton");
    Press("closeButton");
    // The ad after the purchase has started the cooldown. Clearing its end lets the cross ask for
    // another one straight away.
    State().interstitialCooldownEndedAt = {};
    Wait(1);
    WatchAd("cancelButton");
    const std::vector<Json> ads = Reported("video_ads_started");
    EXPECT_EQ(ads.at(0).at("placement"), "shop_upgrade");
    EXPECT_EQ(ads.at(1).at("placement"), "popup_closed");
}

TEST_F(Upgrades, TheTutorialsLessonIsGivenOnlyOnce) {
    StartFresh();
    MinerGenerator& first = Main().mining.Generators()[0];
    Main().hub.ShowUpgradeModelPopup(first);
    Wait(0.6);
    Shot("lesson-buy");
    Press("upgradeButton");
    EXPECT_EQ(State().tutorialStep.Get(), TutorialSteps::ShowCloseUpgradePopupArrow);
    Shot("lesson-close");
    Press("cancelButton");
    EXPECT_EQ(State().tutorialStep.Get(), TutorialSteps::ActivateFirstLineV2);

    // Opening the same popup and tapping its button again must not move the tutorial back to the
    // step of the closing arrow.
    Main().hub.ShowUpgradeModelPopup(first);
    Wait(0.6);
    driver.Tap("upgradeButton");
    EXPECT_EQ(first.MinerCount().Get(), 2);
    EXPECT_EQ(State().tutorialStep.Get(), TutorialSteps::ActivateFirstLineV2);
}

class UpgradesOnAShortScreen : public Upgrades {
protected:
    UpgradesOnAShortScreen() : Upgrades({.size = {562, 1000}}) {}

    // Expects the building to stand five levels below its cap, so that a selection of 50 is cut
    // down to 5. At the cap the buying controls and gains disappear, and the bar must be exactly
    // full.
    void BuyTheLastFiveLevels(const std::string& cap) {
        Press("buttonX50");
        EXPECT_EQ(TextOf("upgradeButtonText"), "Upgrade x5");
        Shot("near-cap-" + cap);
        Press("upgradeButton");
        Wait(2);
        Shot("cap-" + cap);
        EXPECT_EQ(TextOf("levelText"), cap + " (MAX)");
        EXPECT_EQ(TextOf("nextMilestoneText"), "You've reached MAX Level!");
        EXPECT_FALSE(IsVisible("actionPanel"));
        EXPECT_FALSE(IsVisible("buttonMax"));
        EXPECT_FALSE(IsVisible("apsDeltaText"));
        EXPECT_EQ(BarValue(), 1);
        Press("cancelButton");
    }
};

TEST_F(UpgradesOnAShortScreen, EveryBuildingStopsAtItsCapWithAFullBar) {
    // 795 and 1495 are five below the caps of 800 and 1500, and the cash has to pay for the last
    // five levels of all three buildings.
    StartWith(LargeNumber(1, 200), 795, 1495);
    OpenLine();
    BuyTheLastFiveLevels("800");
    OpenElevator();
    BuyTheLastFiveLevels("1500");
    OpenShop();
    BuyTheLastFiveLevels("1500");
}

}  // namespace
}  // namespace lw
