/*
 * Follows money from a line through the elevator, the warehouse and the delivery man to the shop,
 * and checks the labels, arrows, animations, sounds and reports that go with it. The tests set up
 * a saved state, put money at one point of the route and then wait for the nodes that show the
 * next stage. StartQuiet stops the one open line and waits for the elevator to rest, so the
 * amounts on the route are those the test put there. StartWithManualElevator builds on it with an
 * unfinished tutorial and a cab that needs a tap or a manager.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <tuple>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/project_context_installer.hpp"
#include "core/money/money_text.hpp"
#include "core/state/global_constant.hpp"
#include "core/time/dates.hpp"
#include "engine/animation/rig.hpp"
#include "engine/ui/label.hpp"
#include "floor/delivery/delivery_presenter.hpp"
#include "floor/elevator/porter_presenter.hpp"
#include "floor/floor_geometry.hpp"
#include "play/game_scenario.hpp"
#include "shell/assets/color_helper.hpp"

namespace lw {
namespace {

// The two displays round differently, so they can't share one set of thresholds. With a capacity
// of 400, a load of 100 already gives the cab a second row while the gauge stays at one segment
// until later; 301 gives four rows but three segments, and 304 gives four of both. The tiniest
// load above zero shows one step, and huge loads stop at four.
TEST(LoadDisplays, FillStepByStepAndStayFullBeyondTheCapacity) {
    struct Case {
        LargeNumber amount;
        int cabRows, gaugeSegments;
    };
    const auto cases = std::to_array<Case>({{0, 0, 0},
                                            {1e-9, 1, 1},
                                            {99, 1, 1},
                                            {100, 2, 1},
                                            {120, 2, 2},
                                            {200, 2, 2},
                                            {204, 3, 3},
                                            {300, 3, 3},
                                            {301, 4, 3},
                                            {304, 4, 4},
                                            {1e15, 4, 4},
                                            {1e300, 4, 4}});
    for (const Case& c : cases) {
        EXPECT_EQ(CabRowsFor(c.amount, 400), c.cabRows) << c.amount.ToString();
        EXPECT_EQ(GaugeSegmentsFor(c.amount, 400), c.gaugeSegments) << c.amount.ToString();
    }
    // With a capacity of zero there is no ratio to take, and a load then counts as full.
    EXPECT_EQ(CabRowsFor(1, 0), 4);
    EXPECT_EQ(GaugeSegmentsFor(1, 0), 4);
}

class DeliveryArea : public GameScenario {
protected:
    /// One line that produces nothing, so that only the test puts money on the road.
    void StartQuiet(const std::function<void(GameState&)>& adjust = [](GameState&) {}) {
        // The line is stopped before adjust runs, so a test's own changes have the last word over
        // this default.
        StartAs({.lines = 1, .adjust = [&](GameState& state) {
                     state.catwalkStates.front().is_auto = false;
                     adjust(state);
                 }});
        // Money added after this meets a cab at rest, so a test sees the whole trip from its start
        // and not the tail of an earlier one.
        WaitUntil("the elevator to rest", [&] { return Elevator().GetStateName() == StateNames::Idle; });
    }

    /// The tutorial just after the shop's manager was hired.
    void StartWithManualElevator() {
        // With is_auto off the cab stays put until it is tapped or its manager is hired, which is
        // what the reminder and the offer tests need.
        StartQuiet([](GameState& state) {
            state.isTutorialFinished = state.porterState.is_auto = state.isFirstRocketStageBuilt = false;
            state.tutorialPhase = 1;
            state.tutorialStep.Set(TutorialSteps::HardFirstPartFinish);
        });
    }

    Porter& Elevator() { return Main().delivery.GetElevator(); }
    Porter& FirstMan() { return Main().delivery.DeliveryManPorters().front(); }

    std::string_view AnimationOf(std::string_view name) { return NodeNamed<Rig>(name).CurrentAnimation(); }
};

// Each WaitFor marks the next stage of one trip, so the order of the waits is the order of the
// route. The checks after a wait hold just for that stage: the down arrow, for instance, has to be
// gone again once loading starts.
TEST_F(DeliveryArea, MoneyRidesUpTheShaftAndIsWheeledToTheShop) {
    StartQuiet();
    EXPECT_FALSE(IsVisible("shopCapacity1"));
    State().catwalkStates.front().IncrementMoney(150);
    WaitFor("btnDownActive");
    WaitFor("elevatorProgressBar");
    EXPECT_FALSE(IsVisible("btnDownActive"));
    // The cab has to stand at the line while it loads. The two offsets add up to -5.273 in the
    // units that ToPixels converts.
    EXPECT_NEAR(NodeNamed("elevator").position.y, FloorGeometry::ToPixels({0, -0.388F - 4.885F}).y, 0.01);

    WaitFor("btnUpActive");
    EXPECT_EQ(TextOf("porterAmountMoneyText"), "150");
    WaitFor("deliveryManProgressBar");
    EXPECT_EQ(TextOf("warehouseAmountText"), "150");
    // A load of 150 fills the shop's gauge in part: the second mark shows and the third does not.
    EXPECT_TRUE(IsVisible("shopCapacity2"));
    EXPECT_FALSE(IsVisible("shopCapacity3"));
    // Kept so that a later check can prove that he walked left with the money.
    const float atWarehouse = Seen("deliveryMan").area.x;

    WaitFor("deliveryMan/amountMoneyText");
    EXPECT_EQ(AnimationOf("deliveryManSkeleton"), "walk_cycle");
    WaitFor("factMoneyText");
    Wait(0.2);
    Shot("delivered");
    EXPECT_LT(Seen("deliveryMan").area.x, atWarehouse);
    // Comparing the delivered amount with the whole balance works because this delivery is the
    // first cash the game receives.
    EXPECT_EQ(TextOf("factMoneyText"), "+" + Utils::LNToString(State().Money()));
    EXPECT_EQ(AnimationOf("shopOwner"), "throwMoney");
    Wait(1);
    EXPECT_FALSE(IsVisible("factMoneyText"));
    EXPECT_EQ(AnimationOf("shopOwner"), "idle");
    EXPECT_EQ(AnimationOf("deliveryManSkeleton"), "walk_cycle_back");
}

TEST_F(DeliveryArea, AfterTheTutorialOnlyTheCabAnswersATap) {
    StartQuiet();
    // Nor does he keep the tap from a minion that walks behind him.
    EXPECT_FALSE(Seen("deliveryMan").tappable);
    // The tap goes through the driver because the man has just been shown not to be tappable. No
    // sound and no report may follow, and the single sound counted further down then belongs to
    // the cab alone.
    driver.Tap("deliveryMan");
    EXPECT_EQ(TimesHeard("character_tap"), 0);
    EXPECT_TRUE(Reported("deliveryman_clicked").empty());
    Tap("elevator");
    WaitFor("btnDownActive", 0.2);
    EXPECT_EQ(TimesHeard("character_tap"), 1);
    EXPECT_EQ(Reported("elevator_clicked").size(), 1U);
}

TEST_F(DeliveryArea, TheViewsStandStillThroughTimeAwayAndThenCatchUp) {
    StartAs();
    // The four absences differ in length, so the catching up isn't tested from a single point of
    // the trip.
    for (const double seconds : {61, 47, 33, 52}) {
        Wait(0.4);
        const std::string_view before = AnimationOf("deliveryManSkeleton");
        int changes = 0;
        // Counts the state changes during the simulated time at which the man's animation has
        // already moved on from the one before the absence. The subscription has to live through
        // Away, and being declared after the counter it ends before the counter does.
        const Subscription watch = FirstMan().CurrentStateName.Changed().Subscribe([&] {
            if (FirstMan().IsSimulating()) changes += AnimationOf("deliveryManSkeleton") != before;
        });
        driver.Away(seconds);
        EXPECT_EQ(changes, 0);
        // No frame is run between the return and these checks, so text, arrow and animation have
        // to match the state as soon as Away is done.
        EXPECT_EQ(TextOf("porterAmountMoneyText"), Utils::LNToString(Elevator().State().porterMoney.Get()));
        EXPECT_EQ(IsVisible("btnUpActive"), Elevator().IsGoHome());
        EXPECT_EQ(AnimationOf("deliveryManSkeleton") == "walk_cycle", FirstMan().IsGoHome());
    }
}

TEST_F(DeliveryArea, PricesAndArrowsFollowTheCashTheDiscountAndTheLevel) {
    StartQuiet();
    const LargeNumber price = Elevator().GetUpgradeCostPrice(1, false);
    const auto priceColour = [&] { return NodeNamed<Label>("warehouseUpgradeCostText").Style().color; };
    // Ten short of the price gives red and no arrow, while exactly the price gives blue and the
    // arrow, so the limit itself counts as enough.
    State().playerMoney.Set(price - 10);
    EXPECT_FALSE(IsVisible("liftLevelUpArrow"));
    EXPECT_EQ(priceColour(), ColorHelper::RedColor);
    State().playerMoney.Set(price);
    EXPECT_TRUE(IsVisible("liftLevelUpArrow"));
    EXPECT_EQ(priceColour(), ColorHelper::BlueColor);

    // Half the price is too little at full cost but enough with the discount, which brings the
    // cost down to a quarter. The arrow therefore depends on the discount alone until it ends.
    State().playerMoney.Set(price / 2);
    // The preference is saved before the state changes, both here and when the discount ends, so
    // whatever reads it in response to that change finds the new value.
    Game().prefs.SaveDiscountUpgradeBoosterActive(true);
    State().discountUpgradeState.Set(BadgeState::active);
    EXPECT_EQ(TextOf("warehouseUpgradeCostText"), Utils::LNToString(price / 4));
    EXPECT_EQ(TextOf("shopUpgradeCostText"), Utils::LNToString(FirstMan().GetUpgradeCostPrice(1, true)));
    EXPECT_TRUE(IsVisible("liftLevelUpArrow"));
    Game().prefs.SaveDiscountUpgradeBoosterActive(false);
    State().discountUpgradeState.Set(BadgeState::waiting);
    EXPECT_EQ(TextOf("warehouseUpgradeCostText"), Utils::LNToString(price));
    EXPECT_FALSE(IsVisible("liftLevelUpArrow"));

    // The elevator starts at level 1, so adding one less than the maximum lands exactly on 1500.
    Main().delivery.UpgradeMainPorterToNextLevel(GlobalConstant::PorterMaxLevel - 1);
    // Twice the listed price rules out a lack of cash: the elevator's arrow is missing because of
    // its level, and the shop's arrow shows that the cash is there.
    State().playerMoney.Set(Elevator().GetUpgradeCostPrice(1, false) * 2);
    EXPECT_EQ(TextOf("upgradeElevatorButton"), "Level 1500 MAX");
    EXPECT_FALSE(IsVisible("liftLevelUpArrow"));
    EXPECT_TRUE(IsVisible("shopLevelUpArrow"));
}

TEST_F(DeliveryArea, AHintPointsAtTheCarrierThatFallsBehindUntilItsTenthLevel) {
    // With the lines, the elevator and the delivery man all manual, the amounts set below stay
    // where they are during the long waits.
    StartAs({.rocketStages = 0, .cash = 1e5, .adjust = [](GameState& state) {
                 for (CatwalkState& line : state.catwalkStates) line.is_auto = false;
                 state.porterState.is_auto = state.deliveryManStates.front().is_auto = false;
             }});
    using Hints = std::pair<bool, bool>;
    // Loads are given as multiples of the current capacity, which is read anew on each call
    // because upgrades change it. The result pairs the elevator's hint with the shop's.
    const auto hintsWith = [this](double elevatorLoadsOnLines, double shopLoadsInWarehouse) {
        State().catwalkStates[1].catwalkMoney.Set(Elevator().Capacity().Get() * elevatorLoadsOnLines);
        State().DeliveryState.warehouseMoney.Set(Main().delivery.TotalDeliveryCapacity().Get() * shopLoadsInWarehouse);
        Wait(120);
        const Hints shown{IsVisible("upgradeElevatorReminder"), IsVisible("upgradeShopReminder")};
        return shown;
    };
    // Opens the upgrade popup and cancels it, so the hint is followed without a level being bought
    // or cash being spent.
    const auto followHint = [this](std::string_view button) {
        Press(button);
        Press("cancelButton");
    };
    // Both limits are exclusive. The elevator's hint needs more than one full load on the lines,
    // so 1 is not enough and 1.01 is; the shop's needs more than half a load in the warehouse, so
    // 0.5 is not enough and 0.51 is.
    EXPECT_EQ(hintsWith(1, 0.5), Hints(false, false));
    EXPECT_EQ(hintsWith(1.01, 0.5), Hints(true, false));
    followHint("upgradeElevatorButton");
    EXPECT_EQ(hintsWith(1, 0.51), Hints(false, true));
    followHint("upgradeShopButton");

    // Nine more levels take the elevator from 1 to 10, where its hint ends, and eight take the man
    // to 9, where his remains. Both loads are then twice the capacity, so the levels alone decide.
    Main().delivery.UpgradeMainPorterToNextLevel(9);
    Main().delivery.UpgradeDeliveryManToNextLevel(8);
    EXPECT_EQ(hintsWith(2, 2), Hints(false, true));
    Main().delivery.UpgradeDeliveryManToNextLevel(1);
    EXPECT_EQ(hintsWith(2, 2), Hints(false, false));
}

TEST_F(DeliveryArea, ASecondManJoinsWithAFanfareAndKeepsHisPlaceOverARestart) {
    StartQuiet();
    const float alone = NodeNamed("deliveryMan").position.x;
    // Sixty levels in one step sound a single fanfare.
    Main().delivery.UpgradeDeliveryManToNextLevel(60);
    EXPECT_EQ(TimesHeard("milestone_reached"), 1);
    // The pair stands 80 apart around the place the first man had alone. Nodes are looked up by
    // name on every call, so the same check works on the scene built after the restart.
    const auto expectSideBySide = [&] {
        EXPECT_FLOAT_EQ(NodeNamed("deliveryMan").position.x, alone - 40);
        EXPECT_FLOAT_EQ(NodeNamed("deliveryMan2").position.x, alone + 40);
    };
    expectSideBySide();
    Restart();
    AwaitMainScene();
    expectSideBySide();
}

TEST_F(DeliveryArea, AnIdleCabAsksForATapASecondAfterTheLineHasMoney) {
    StartWithManualElevator();
    // An idle cab is not reason enough for the reminder: the time starts to count when the line
    // gets money. It has to appear between 0.9 and about 1.1 seconds after that.
    Wait(2);
    EXPECT_FALSE(IsVisible("elevatorTutorialReminder"));
    State().catwalkStates.front().IncrementMoney(5);
    Wait(0.9);
    EXPECT_FALSE(IsVisible("elevatorTutorialReminder"));
    WaitFor("elevatorTutorialReminder", 0.2);
    Shot("cab-reminder");
    Tap("elevator");
    Wait(10);
    EXPECT_FALSE(IsVisible("elevatorTutorialReminder"));
}

TEST_F(DeliveryArea, TheShopsManagerIsOfferedOnceTheCashReachesHisPrice) {
    StartQuiet([](GameState& state) {
        state.isTutorialFinished = state.isFirstRocketStageBuilt = false;
        state.porterState.is_auto = state.deliveryManStates.front().is_auto = false;
        state.tutorialPhase = 1;
        state.tutorialStep.Set(TutorialSteps::HardFirstPartFinish);
        state.DeliveryState.IncrementMoney(1);
    });
    const LargeNumber price = Player().CurrentGameSettings().shopManagerPrice;
    // The cash starts at zero, so one less than the price followed by 1 tests the exact limit: the
    // offer is out at price - 1 and there at the price.
    State().IncrementMoney(price - 1);
    Wait(0.5);
    EXPECT_FALSE(IsVisible("shopManagerPresenter"));
    State().IncrementMoney(1);
    Wait(0.5);
    EXPECT_EQ(State().tutorialStep.Get(), TutorialSteps::ShowShopManagerArrow);
    EXPECT_TRUE(IsVisible("shopManagerPresenter"));
}

TEST_F(DeliveryArea, TheElevatorsManagerIsOfferedAtHisPriceAndAgainAfterAKillInThePopup) {
    StartWithManualElevator();
    const LargeNumber price = Player().CurrentGameSettings().warehouseManagerPrice;
    State().IncrementMoney(price - 1);
    EXPECT_FALSE(IsVisible("warehouseManagerPresenter"));
    State().IncrementMoney(1);
    Wait(0.5);
    Shot("manager-offered");
    Press("warehouseManagerPresenter");
    // The save is made while the popup is open, so the game comes back in the middle of the offer
    // and has to make it again.
    Player().ForceSaveCurrentData();
    Wait(0.5);

    CrashAndRestart();
    AwaitMainScene();
    Press("warehouseManagerPresenter");
    Press("hireButton");
    EXPECT_TRUE(Elevator().State().is_auto);
    // The balance was exactly the price, so zero proves that the hire was paid for in full and
    // that the crash cost no cash.
    EXPECT_TRUE(State().Money().IsZero());
    EXPECT_EQ(State().tutorialStep.Get(), TutorialSteps::UnlockCatwalkManager);
    const auto hires = Reported("hired_manager");
    // Stops the test here if the list is empty, before its first entry is read.
    ASSERT_EQ(hires.size(), 1U);
    EXPECT_EQ(hires[0]["building_type"], "warehouse");
}

TEST_F(DeliveryArea, EveryPopupCallsTheShopAndTheLiftAsTheirSignsDo) {
    StartQuiet([](GameState& state) { state.porterState.is_auto = state.deliveryManStates.front().is_auto = false; });
    // Enough cash for both managers to be offered and for either popup to be opened.
    State().IncrementMoney(1e9);
    Wait(0.5);
    for (const auto& [sign, manager, upgrade] : {std::tuple{"shopSign", "shopManagerPresenter", "upgradeShopButton"},
                                                 {"liftSign", "warehouseManagerPresenter", "upgradeElevatorButton"}}) {
        std::string building = TextOf(sign);
        // Lowers everything after the first letter, so that a sign such as LIFT gives the Lift
        // that the popups use. The character passes through unsigned char because std::tolower is
        // undefined for negative values.
        std::transform(building.begin() + 1, building.end(), building.begin() + 1,
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        Press(manager);
        EXPECT_EQ(TextOf("titleText"), building + " Manager");
        // The space after the name makes the match end at a whole word.
        EXPECT_THAT(TextOf("descriptionText"), testing::HasSubstr("run the " + building + " "));
        Press("cancelButton");
        Press(upgrade);
        EXPECT_EQ(TextOf("titleText"), building);
        Press("cancelButton");
    }
}

TEST_F(DeliveryArea, EachManagerIsOfferedWithHisOwnTitleWordsAndPrice) {
    StartAs({.lines = 1, .cash = 1e9, .adjust = [](GameState& state) {
                 state.catwalkStates.front().is_auto = false;
                 state.porterState.is_auto = state.deliveryManStates.front().is_auto = false;
             }});
    const SettingsSO::GameSettings& settings = Player().CurrentGameSettings();
    // A row holds the figure to press, then the expected title, description and price. The popups
    // are cancelled and not accepted, so one offer doesn't change the next.
    const auto offers = std::to_array<std::array<std::string, 4>>({
        {"managerPresenter", "Conveyer Manager", "Hire a manager to run this line automatically.", "300"},
        {"warehouseManagerPresenter", "Lift Manager", "Hire a manager to run the Lift automatically.",
         Utils::LNToString(settings.warehouseManagerPrice)},
        {"shopManagerPresenter", "Shop Manager", "Hire a manager to run the Shop automatically.",
         Utils::LNToString(settings.shopManagerPrice)},
    });
    for (const auto& [figure, title, description, price] : offers) {
        Press(figure);
        EXPECT_EQ(TextOf("titleText"), title);
        EXPECT_EQ(TextOf("descriptionText"), description);
        EXPECT_EQ(TextOf("priceText"), price);
        Press("cancelButton");
    }
}

TEST_F(DeliveryArea, OneAlligatorWakesAtOnceAndAnswersTapsOnlyWhileAwake) {
    StartFresh();
    std::vector<Rig*> awake;
    // A short run is enough to tell them apart: the track of the one that is awake has moved on
    // from zero, while the sleepers' tracks have not.
    Wait(0.1);
    for (const char* name : {"leftAlligator", "rightAlligator", "swimmingAlligator"}) {
        if (auto& alligator = NodeNamed<Rig>(name); alligator.TrackTime() > 0) awake.push_back(&alligator);
    }
    ASSERT_EQ(awake.size(), 1U);
    // Returns the number of growls so far and not those of this tap. The totals 0, 1, 1, 1 mean
    // that the tap at 3 was answered and the ones at 0.8, 3.1 and 6.5 were not. The tap is emitted
    // on the rig itself, so it doesn't matter whether it is on screen.
    const auto growlsAfterTapAt = [&](float seconds) {
        WaitUntil("the moment", [&] { return awake[0]->TrackTime() >= seconds; });
        awake[0]->Events().tapped.Emit({});
        return TimesHeard("creature");
    };
    EXPECT_EQ(growlsAfterTapAt(0.8F), 0);
    EXPECT_EQ(growlsAfterTapAt(3), 1);
    EXPECT_EQ(growlsAfterTapAt(3.1F), 1);
    EXPECT_EQ(growlsAfterTapAt(6.5F), 1);
    // A track time that has dropped below 1 again shows that a new round has begun; a long limit
    // of 1200 leaves room for the sleep before it.
    WaitUntil(
        "it to wake again", [&] { return awake[0]->TrackTime() < 1; }, 1200);
}

TEST_F(DeliveryArea, DeliveriesRunWithEveryToolAndOnTheMoon) {
    StartQuiet();
    // Carries one load with the given tool and checks that its skin is worn on the way to the shop
    // and dropped on the way back. It asks for the state and the nodes afresh each time, so it can
    // be reused after the switch to the Moon.
    const auto deliver = [&](int tool) {
        State().currentToolType.Set(tool);
        // The time is set 3600 ahead on the driver's clock, not the real one, and is renewed for
        // each delivery.
        State().toolsUpgradeFinishedAt.Set(Utils::GetCurrentUtcTime(driver.clock) + 3600);
        State().DeliveryState.IncrementMoney(10);
        WaitFor("deliveryMan/amountMoneyText");
        EXPECT_EQ(AnimationOf("deliveryManSkeleton"), "walk_cycle");
        EXPECT_EQ(NodeNamed<Rig>("deliveryManSkeleton").SkinName(), "tool_" + std::to_string(tool));
        // The text has to be gone before the next delivery, or that one's wait would be met by
        // this load.
        WaitUntilGone("deliveryMan/amountMoneyText");
        WaitUntil("the walk back", [&] { return AnimationOf("deliveryManSkeleton") == "walk_cycle_back"; });
        EXPECT_EQ(NodeNamed<Rig>("deliveryManSkeleton").SkinName(), "default");
    };
    for (int tool = 0; tool <= GlobalConstant::MaxToolLevel; ++tool) deliver(tool);
    Game().locationSwitcher.SwitchTo(LocationType::Moon);
    Wait(1);
    AwaitMainScene();
    // Popups that come up with the new location are closed before the delivery is followed.
    DismissPopups(driver);
    deliver(3);
    Wait(0.2);
    Shot("moon-floor");
}

}  // namespace
}  // namespace lw
