#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/money/money_text.hpp"
#include "engine/animation/rig.hpp"
#include "engine/ui/button.hpp"
#include "floor/minions/minion_skins.hpp"
#include "play/edited_assets.hpp"
#include "play/game_scenario.hpp"

namespace lw {
namespace {

using testing::ElementsAre;

// The inherited constructors let a derived fixture start the game with other options, as
// LinesWithoutAdCounts does.
class Lines : public GameScenario {
protected:
    using GameScenario::GameScenario;

    MinerGenerator& Line(int id) { return Main().mining.Generators().at(id); }

    /// The shown nodes of that name in one line's room, whether or not they are on screen.
    std::vector<Node*> NodesIn(int id, std::string_view name) {
        std::vector<Node*> found;
        const Node* room = Main().floor.lines.Children().at(id).get();
        driver.Game().GetStage().Walk([&](Node& node, const Stage::Sight&) {
            if (node.name == name) found.push_back(&node);
            // Keeps the walk out of the sibling rooms: a node with the same parent as the wanted
            // room is entered just when it is that room. Nodes elsewhere are still visited, so the
            // name should be one that belongs to the lines.
            return node.Parent() != room->Parent() || &node == room;
        });
        return found;
    }

    void ScrollDown(int lines) {
        // One drag lifts the finger by 244 pixels, which moves the view down by about a line.
        for (int i = 0; i < lines; ++i) driver.Drag({280, 900}, {280, 656});
    }
};

void MakeFirstLineManual(GameState& state) {
    state.catwalkStates[0].is_auto = false;
}

// With the elevator manual too, nothing carries the line's money away, so its amount shows exactly
// what was produced.
void MakeLineAndElevatorManual(GameState& state) {
    state.catwalkStates[0].is_auto = state.porterState.is_auto = false;
}

TEST_F(Lines, AWorkerRunsOneCyclePerTapAndAsksForTheNext) {
    StartAs({.lines = 1, .rocketStages = 0, .adjust = MakeLineAndElevatorManual});
    WaitFor("produceMinionReminder", 1);
    Shot("line-idle");
    Press("activateCatwalkButton");
    // The second press comes during the cycle. It is reported as a click but makes no further
    // sound and starts no second cycle.
    Press("activateCatwalkButton");
    EXPECT_FALSE(IsVisible("produceMinionReminder"));
    EXPECT_EQ(TimesHeard("character_tap"), 1);
    EXPECT_EQ(Reported("worker_clicked").size(), 2);

    WaitFor("produceMinionReminder");
    // Once the reminder is back the worker rests: after six more seconds the line still holds 30,
    // the pay of one cycle, and not 60.
    Wait(6);
    EXPECT_EQ(TextOf("amountMoneyText"), "30");
}

TEST_F(Lines, ACycleThatAQuitCutsShortIsPaidOnceOnTheReturn) {
    StartAs({.lines = 1, .rocketStages = 0, .adjust = MakeLineAndElevatorManual});
    Press("activateCatwalkButton");
    Wait(1);
    Restart(60);
    AwaitMainScene();
    EXPECT_EQ(TextOf("amountMoneyText"), "30");
    // The second absence shows that the finished cycle is not paid again and that a manual line
    // starts no new one while the game is closed.
    Restart(60);
    AwaitMainScene();
    EXPECT_EQ(TextOf("amountMoneyText"), "30");
}

TEST_F(Lines, ASlowBeltCarriesOneMinionAtATimeAndAFastOneIsFull) {
    // The second line at level 800 is the fast belt; the first keeps its starting level and is the
    // slow one.
    StartAs({.adjust = [](GameState& state) { state.catwalkStates[1].levelCount = 800; }});
    std::set<std::size_t> onSlowBelt;
    for (int frame = 0; frame < 700; ++frame) {
        driver.Frame();
        // Collects the different counts seen over 700 frames. The result 0 and 1 means that the
        // belt was empty at times and never held two.
        onSlowBelt.insert(NodesIn(0, "lineMinion").size());
        const auto minions = NodesIn(1, "lineMinion");
        ASSERT_GE(minions.size(), 5);
        // The parent's children include minions that are not shown, so this limits the pool: nodes
        // have to be reused and not added for each new minion.
        ASSERT_LE(minions.front()->Parent()->Children().size(), 7);
        for (const Node* minion : minions)
            ASSERT_THAT(minion->position.x, testing::AllOf(testing::Ge(260), testing::Le(770)));
    }
    EXPECT_THAT(onSlowBelt, ElementsAre(0, 1));
    State().currentToolType.Set(3);
    Wait(0.7);
    Shot("lines-working");
}

TEST_F(Lines, AMinionThatComesBackFromThePoolIsNoLongerFalling) {
    StartAs({.lines = 1});
    Wait(37.5);
    // Without a minion on the belt the loop below would check nothing and still pass.
    ASSERT_FALSE(NodesIn(0, "lineMinion").empty());
    for (Node* minion : NodesIn(0, "lineMinion")) {
        EXPECT_THAT(dynamic_cast<MinionSkins&>(*minion).skeleton.CurrentAnimation(), testing::StartsWith("skin_"));
    }
}

TEST_F(Lines, ThePriceAndItsArrowFollowCashLevelAndDiscount) {
    StartAs({.lines = 1, .rocketStages = 0, .adjust = MakeFirstLineManual});
    // The line starts at level 1, so 29 more make it 30.
    Line(0).IncrementMinerCount(29);
    const LargeNumber price = Line(0).GetPriceForLevel(30, 1, false);
    // Half the price is too little at full cost but enough for the discounted quarter, so the
    // arrow shows the discount at work.
    State().playerMoney.Set(price * 0.5);
    EXPECT_EQ(TextOf("upgradeButton"), "Level 30 " + Utils::LNToString(price));
    EXPECT_FALSE(IsVisible("upgradeArrow"));

    Game().prefs.SaveDiscountUpgradeBoosterActive(true);
    State().discountUpgradeState.Set(BadgeState::active);
    EXPECT_EQ(TextOf("upgradeCostText"), Utils::LNToString(price * 0.25));
    EXPECT_TRUE(IsVisible("upgradeArrow"));

    // Level 30 plus 770 is the maximum of 800. The huge balance makes the level the one reason for
    // the missing arrow.
    Line(0).IncrementMinerCount(770);
    State().playerMoney.Set(1e200);
    EXPECT_EQ(TextOf("upgradeButton"), "Level 800 MAX");
    Shot("line-max");
    EXPECT_FALSE(IsVisible("upgradeArrow"));
}

TEST_F(Lines, ALineCostsExactlyItsPriceAndTheNextOneIsOfferedAtOnce) {
    StartAs({.lines = 1, .rocketStages = 0, .adjust = MakeFirstLineManual});
    const LargeNumber price = Line(1).Settings().rigBaseCost;
    State().playerMoney.Set(price - 1);
    EXPECT_FALSE(IsTappable("unlockButton"));
    State().playerMoney.Set(price);
    Press("unlockButton");
    // The balance was exactly the price, so zero proves that the price was taken and no more.
    EXPECT_TRUE(State().Money().IsZero());
    EXPECT_EQ(Reported("unlocked_new_line").at(0)["line_number"], "2");

    ScrollDown(2);
    EXPECT_EQ(TextOf("unlockPriceText"), Utils::LNToString(Line(2).Settings().rigBaseCost));
    EXPECT_FALSE(IsVisible("unlockWithAdsPanel"));
}

TEST_F(Lines, TheThirdToTheSixthEachUnlockATool) {
    StartAs({.lines = 1, .rocketStages = 0, .cash = 1e30});
    std::vector<std::pair<int, int>> linesAndTools;
    // Records the number of open lines and the tool each time the popup shows. The subscription
    // has to be kept, or the recording would end at once.
    const Subscription watch = Main().hub.toolsUnlockedPopup.OnShowCallback.Subscribe(
        [&](const ToolsUnlockedData& data) { linesAndTools.emplace_back(State().OpenLinesCount(), data.ToolType); });
    for (int id = 1; id <= 6; ++id) {
        // The click goes to the button found in that line's room, because six rooms don't fit on
        // the screen and the name alone is ambiguous.
        dynamic_cast<Button&>(*NodesIn(id, "unlockButton").at(0)).Click();
        DismissPopups(driver);
    }
    // Ids 1 to 6 open the second to the seventh line, but popups come just for the third to the
    // sixth; the second and the seventh bring no tool.
    EXPECT_EQ(linesAndTools, (std::vector<std::pair<int, int>>{{3, 1}, {4, 2}, {5, 3}, {6, 4}}));
}

TEST_F(Lines, WatchedAdsOpenALineAndWhatIsLeftCountsTowardsTheNext) {
    StartAs();
    ScrollDown(2);
    State().viewedAdsCounter.Set(2);
    EXPECT_EQ(TextOf("watchAdsLabelText"), "Watch any 3 ADS to unlock for free!");
    EXPECT_EQ(TextOf("adsCounterText"), "2/3");
    EXPECT_FALSE(IsVisible("unlockWithAdsButton"));
    Shot("line-offer");

    // Three of three is enough.
    State().viewedAdsCounter.Set(3);
    EXPECT_TRUE(IsVisible("unlockWithAdsButton"));
    EXPECT_FALSE(IsVisible("unlockButton"));
    // One ad more than needed: opening the line uses three of the four, and the one left over
    // counts towards the four that the next line asks for.
    State().viewedAdsCounter.Set(4);
    Shot("line-free");
    Tap("unlockWithAdsButton");
    EXPECT_TRUE(Line(2).IsOwned().Get());
    EXPECT_EQ(TextOf("adsCounterText"), "1/4");
    EXPECT_TRUE(Reported("unlocked_new_line").empty());
    WaitFor("toolsUnlockedPopup");
}

/// The third line takes no ads to unlock, and the later ones have no record of it.
class LinesWithoutAdCounts : EditedAssets, public Lines {
protected:
    // EditedAssets is the first base and so is built before Lines, which makes the folder ready
    // when its path is passed on.
    LinesWithoutAdCounts()
        : EditedAssets("balance.json", R"({"unlockConveyorSettings": [{"id": 2, "adsToUnlock": 0}]})"),
          Lines({.assetsFolder = assets.Path()}) {}
};

TEST_F(LinesWithoutAdCounts, AreSoldForCashOnly) {
    StartAs();
    // Id 2 has a count of zero and id 3 has no entry; both have to lead to an offer for cash
    // alone.
    for (const int id : {2, 3}) {
        EXPECT_EQ(NodesIn(id, "unlockButton").size(), 1) << id;
        EXPECT_TRUE(NodesIn(id, "unlockWithAdsPanel").empty()) << id;
        EXPECT_TRUE(NodesIn(id, "unlockWithAdsButton").empty()) << id;
        // Opening the line brings up the offer for the next one, which the following round looks
        // at after a frame.
        Line(id).Open();
        driver.Frame();
    }
}

TEST_F(Lines, AManagerIsHiredOnceThereIsCashForIt) {
    StartAs({.lines = 1, .rocketStages = 0, .cash = 299, .adjust = MakeFirstLineManual});
    EXPECT_FALSE(IsVisible("hireManagerReminder"));
    WaitFor("produceMinionReminder", 1);
    State().IncrementMoney(1);
    EXPECT_TRUE(IsVisible("hireManagerReminder"));
    // The worker's hint does not give way to it.
    EXPECT_TRUE(IsVisible("produceMinionReminder"));
    Shot("line-hire-hint");
    // Back to 299, one below the price of 300: the hint has to go again as the cash falls, not
    // just come as it rises.
    State().DecrementAmount(1);
    EXPECT_FALSE(IsVisible("hireManagerReminder"));
    EXPECT_TRUE(IsVisible("produceMinionReminder"));

    Press("managerPresenter");
    EXPECT_EQ(TextOf("priceText"), "300");
    EXPECT_FALSE(IsTappable("hireButton"));
    Shot("hire-too-dear");
    // 299 and 11 make 310, so 10 are left after the hire.
    State().IncrementMoney(11);
    Press("hireButton");
    EXPECT_EQ(State().Money(), 10);
    EXPECT_TRUE(Line(0).IsActivated().Get());
    EXPECT_FALSE(IsTappable("managerPresenter"));
    EXPECT_TRUE(Reported("finished_tutorial").empty());
    const nlohmann::json hire = Reported("hired_manager").at(0);
    EXPECT_EQ(hire["building_type"], "worker");
    EXPECT_EQ(hire["line_number"], "1");
    EXPECT_EQ(hire["cost"], LargeNumber(300).ToString());
}

TEST_F(Lines, AHireAndTheCrossAskForAnInterstitialButTheBackgroundDoesNot) {
    StartAs({.cash = 300, .adjust = MakeFirstLineManual});
    Game().prefs.SaveRateUsClosed();
    Press("managerPresenter");
    // This point lies on the background outside the popup; the tap closes it without an ad.
    driver.Tap(Vec2{280, 1170});
    Wait(0.35);
    EXPECT_FALSE(Main().hub.AnyActiveScreen());
    EXPECT_FALSE(IsVisible("adBreak"));

    // The cross has to come before the hire, since a hired manager can no longer be pressed for a
    // second round.
    for (const auto& [button, placement] :
         {std::pair{"cancelButton", "popup_closed"}, {"hireButton", "hired_manager"}}) {
        // Clears the cooldown in both rounds, so that the ad of the first can't hold back the one
        // of the second.
        State().interstitialCooldownEndedAt = {};
        Press("managerPresenter");
        WatchAd(button);
        DismissPopups(driver);
        EXPECT_EQ(Reported("video_ads_started").back()["placement"], placement);
    }
}

TEST_F(Lines, TheThirdLineHasTheCheaperManager) {
    StartAs({.lines = 4, .rocketStages = 0, .adjust = [](GameState& state) {
                 for (CatwalkState& line : state.catwalkStates) line.is_auto = false;
             }});
    // Ids count from zero, so the third line is id 2, whose manager costs 10 times its initial
    // revenue where its neighbours cost 20 times theirs.
    for (const auto& [id, multiplier] : {std::pair{1, 20}, {2, 10}, {3, 20}}) {
        NodesIn(id, "managerPresenter").at(0)->Events().tapped.Emit({});
        Wait(0.4);
        EXPECT_EQ(TextOf("priceText"), Utils::LNToString(Line(id).Settings().initialRevenue * multiplier)) << id;
        Press("cancelButton");
    }
}

TEST_F(Lines, TheUpgradeHintWaitsForCashShowsTwiceRunningAndEndsAtLevelTen) {
    StartAs({.lines = 1, .rocketStages = 0, .cash = 57, .adjust = MakeFirstLineManual});
    // Lets the hints move on for 20 seconds, notes whether this one is shown, then opens and
    // cancels the upgrade popup. No level is bought, so the turns differ just in the hints' own
    // order.
    const auto isHintedNext = [this] {
        Wait(20);
        const bool isHinted = IsVisible("upgradeLineReminder");
        Press("upgradeButton");
        Press("cancelButton");
        return isHinted;
    };
    EXPECT_FALSE(isHintedNext());
    State().IncrementMoney(1);
    // The third turn passes over the other two hints; in the fifth, the fourth move makes the cycle rest.
    const std::vector turns{isHintedNext(), isHintedNext(), isHintedNext(), isHintedNext(), isHintedNext()};
    // Values in braces are evaluated from left to right, so the list holds the turns in the order
    // they were played.
    EXPECT_THAT(turns, ElementsAre(true, true, true, true, false));

    WaitFor("upgradeLineReminder", 20);
    // Level nine still has its hint; level ten has none.
    Line(0).IncrementMinerCount(8);
    Wait(21);
    EXPECT_TRUE(IsVisible("upgradeLineReminder"));
    // One more level makes ten, and the hint has to disappear although the cash still lasts.
    Line(0).IncrementMinerCount(1);
    WaitUntilGone("upgradeLineReminder", 21);
}

}  // namespace
}  // namespace lw
