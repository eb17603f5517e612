/*
 * Runs the elevator and the delivery men through a game on a fixture, with simulated time. Money
 * goes from the lines by elevator to the warehouse, and from there by delivery man to the player's
 * cash, with the boosters applied on this last leg. The tests call Start once a saved state is
 * prepared, and then let time pass with Play or drive one carrier with Update.
 */
#include <array>

#include <gmock/gmock.h>

#include "support/game_fixture.hpp"

namespace lw {
namespace {

using testing::ElementsAre;
using enum StateNames;

/// Round figures that stay put when the shipped balance is retuned.
SettingsSO PlainBalance() {
    // At level 1 the elevator carries 500 and a delivery man 200. Elevator upgrades start at a
    // price of 100 and double, and its speed is 0.5 plus 0.01 for each further level.
    SettingsSO balance = ShippedBalance();
    balance.games[0].porterSettings = {{500, 100, 2}, 0.5f, 0.01f};
    balance.games[0].deliveryManSettings = {{200, 100, 2}, {60}};
    return balance;
}

struct DeliveryTest : testing::Test {
    void Start(int openLines = 1) {
        game.SkipTutorial(openLines);
        // Cash begins at 0, so that it later shows just what was delivered. What a test has put
        // into the rest of the state before this point plays the part of a loaded save.
        game.State().playerMoney.Set(0);
        game.controller.Start();
    }
    CatwalkState& Line(int id) { return game.State().catwalkStates[id]; }
    DeliveryState& Warehouse() { return game.State().DeliveryState; }

    /// What a delivery man pays for a load of 100.
    double PayOut() {
        game.DeliveryMan().State().porterMoney.Set(100);
        return game.DeliveryMan().CalculateMoneyWithBoosters().Standard();
    }

    TestMachine machine;
    SettingsSO balance = PlainBalance();
    GameFixture game{machine, balance};
};

TEST_F(DeliveryTest, EachCarrierReportsHowItStarts) {
    // The elevator at home without a manager, a managed delivery man, and one who waits two seconds to start.
    game.State().deliveryManStates[0].is_auto = true;
    game.State().CreateNewDeliveryManState().startTimeDelay = 2;
    Start();
    const auto starts = [this] {
        std::vector<std::string_view> names;
        for (const auto& event : game.reporter.events) {
            if (NameOf(event.name).starts_with("start_porter")) names.push_back(NameOf(event.name));
        }
        return names;
    };
    EXPECT_THAT(starts(), ElementsAre("start_porter_in_idle_state", "start_porter_in_movement_state"));
    game.Play(1.9);
    EXPECT_EQ(starts().size(), 2);
    game.Play(0.2);
    EXPECT_THAT(starts(), ElementsAre("start_porter_in_idle_state", "start_porter_in_movement_state",
                                      "start_porter_in_delay_movement_state"));
}

TEST_F(DeliveryTest, TheElevatorVisitsOpenLinesUntilItIsFull) {
    Start(4);
    for (const int id : {0, 2, 3}) Line(id).IncrementMoney(300);
    std::vector<int> stops;
    const auto watching = game.Elevator().StartMovingToTargetPoint.Subscribe([&](int stop) { stops.push_back(stop); });
    int trips = 0;
    game.Elevator().TryToActivate([&] { ++trips; });
    game.Play(25);
    EXPECT_THAT(stops, ElementsAre(1, 2, 3, 0));
    EXPECT_EQ(Warehouse().Money(), 500);
    EXPECT_EQ(Line(2).Money(), 100);
    EXPECT_EQ(game.Elevator().GetStateName(), Idle);

    game.Elevator().State().is_auto = true;
    Line(0).IncrementMoney(1);
    game.Play(60);
    // The lines still held 1 + 100 + 300 = 401, which joins the 500. The callback belonged to the
    // tapped trip and does not run again for automatic ones.
    EXPECT_EQ(Warehouse().Money(), 901);
    EXPECT_EQ(trips, 1);
}

TEST_F(DeliveryTest, AFullLoadTakesFourSecondsAtEveryLevel) {
    Start();
    // The upgrades add up: the elevator is at level 1, then 700, then 1500, the highest.
    for (const int levels : {0, 699, 800}) {
        game.delivery.UpgradeMainPorterToNextLevel(levels);
        Line(0).catwalkMoney.Set({1, 100});
        game.Elevator().State().ClearMoney();
        for (const StateNames state : {Downloading, Uploading}) {
            game.Elevator().ChangeState(state);
            game.Elevator().Update(3.99f);
            EXPECT_EQ(game.Elevator().GetStateName(), state) << levels;
            game.Elevator().Update(0.02f);
            EXPECT_NE(game.Elevator().GetStateName(), state) << levels;
        }
    }
    EXPECT_GT(game.Elevator().Capacity().Get(), 1e100);
    // Without a cap, level 1500 would give 0.5 + 1499 * 0.01 = 15.49.
    EXPECT_EQ(game.Elevator().MovementSpeed(), 2);
}

TEST_F(DeliveryTest, LoadingNeitherLosesNorMakesMoneyWhenThingsChangeMeanwhile) {
    Start();
    Line(0).IncrementMoney(400);
    game.Elevator().ChangeState(Downloading);
    Line(0).IncrementMoney(400);
    game.Elevator().Update(4);
    EXPECT_EQ(game.Elevator().State().porterMoney.Get(), 800);

    game.Elevator().State().ClearMoney();
    Line(0).IncrementMoney(600);
    // Loading begins with room for 500 of the 600; the upgrade during it makes room for the rest.
    game.Elevator().ChangeState(Downloading);
    game.delivery.UpgradeMainPorterToNextLevel(50);
    game.Elevator().Update(4);
    EXPECT_EQ(game.Elevator().State().porterMoney.Get(), 600);
}

TEST_F(DeliveryTest, ADeliveryManMakesOneRoundForATapAndKeepsGoingWithAManager) {
    Start();
    Warehouse().IncrementMoney(500);
    std::vector<StateNames> states;
    const auto watching =
        game.DeliveryMan().CurrentStateName.Changed().Subscribe([&](StateNames s) { states.push_back(s); });
    game.DeliveryMan().TryToActivate();
    game.Play(3);
    EXPECT_EQ(game.Cash(), 0);
    game.Play(10);
    EXPECT_EQ(game.Cash(), 200);
    EXPECT_THAT(states, ElementsAre(Downloading, Moving, Uploading, Moving, Idle));

    game.delivery.ShopManagerBought();
    // Two managed rounds of 5.1 seconds fit in 11 seconds and bring the remaining 300 as 200 and
    // 100.
    game.Play(11);
    EXPECT_EQ(game.Cash(), 500);
}

TEST_F(DeliveryTest, AnElevatorSavedUnderWayBringsItsLoadHomeFirst) {
    game.State().porterState.progressDistance.Set(2.5f);
    game.State().porterState.IncrementAmount(70);
    // A callback left over in the state must be dropped at the start; this one fails the test if
    // it is called.
    game.State().porterState.OnFinishCycle = [] { FAIL() << "belongs to a scene that is gone"; };
    Start(4);
    EXPECT_TRUE(game.Elevator().IsGoHome());
    game.Play(6);
    EXPECT_EQ(Warehouse().Money(), 70);
}

TEST_F(DeliveryTest, BoostersAddUpAndWorkersCountOnceTheFirstStageIsBuilt) {
    game.State().workerSlots[0].bonusProfitTotal = 50;
    Start();
    EXPECT_EQ(PayOut(), 100);
    game.prefs.SaveX2ForeverPurchased();
    EXPECT_EQ(PayOut(), 200);
    game.controller.AddBoosterToState(3, 60, BoosterType::Profit, false, true);
    // The factors add up: 2 + 3 = 5, where multiplying would give 600. The workers' 50 percent
    // then multiplies the sum: 500 * 1.5 = 750.
    EXPECT_EQ(PayOut(), 500);
    game.State().isFirstRocketStageBuilt = true;
    EXPECT_EQ(PayOut(), 750);

    game.Elevator().State().IncrementAmount(100);
    EXPECT_EQ(game.Elevator().CalculateMoneyWithBoosters(), 100);
}

TEST_F(DeliveryTest, TimeAwayCarriesWhatPlayWouldAndAddsTheBoostersShares) {
    game.Automate();
    Start();
    Warehouse().IncrementMoney(1e6);
    // Rounds of 5.1 seconds pay 3.1 seconds in: twenty of them fit.
    EXPECT_EQ(game.delivery.DeliverOfflineMoney(102, {}), 4000);
    const auto history = std::to_array<BoosterHistoryEntry>({{2, 51}, {4, 5000}, {9, 0}});
    // A booster adds its factor less one, for the share of the 102 seconds it covered: (2 - 1) *
    // 51 / 102 = 0.5, and (4 - 1) * 1 = 3, as 5000 seconds are cut to the time away. The last one
    // ran for 0 seconds and adds nothing.
    EXPECT_EQ(game.delivery.DeliverOfflineMoney(102, history), 4000 * (1 + 0.5 + 3));
    EXPECT_DOUBLE_EQ(game.Cash(), 22'000);
    EXPECT_FALSE(game.DeliveryMan().IsSimulating());
}

TEST_F(DeliveryTest, CapacityAndPricesFollowTheLevel) {
    Start();
    Porter& elevator = game.Elevator();
    // Ten steps lead from level 1 to 11: nine multiply by 1.33, and the one tied to level 10 by
    // 2.66.
    EXPECT_NEAR(elevator.CalculateCapacityForLevel(11).Standard(), 500 * std::pow(1.33, 9) * 2.66, 0.1);
    // Three levels cost 100 + 200 + 400 = 700; the flag brings that down to a quarter.
    EXPECT_EQ(elevator.GetUpgradeCostPrice(3, false), 700);
    EXPECT_EQ(elevator.GetUpgradeCostPrice(3, true), 175);

    const auto cases =
        std::to_array<std::pair<LargeNumber, int>>({{100, 0}, {101, 1}, {699, 2}, {700, 3}, {{1, 1'000'000}, 1499}});
    for (const auto& [cash, levels] : cases) {
        game.State().playerMoney.Set(cash);
        EXPECT_EQ(elevator.GetLevelsAmountToUpgradeForPrice(100, false), levels) << cash;
    }
    // 0.5 at the first level, and 0.01 faster for each further one.
    EXPECT_FLOAT_EQ(elevator.MovementSpeed(), 0.5f);
    elevator.AddLevels(10);
    EXPECT_FLOAT_EQ(elevator.MovementSpeed(), 0.6f);
    elevator.AddLevels(1390);
    // At level 1401 the price is 100 * 2^1400, about 1e423, which a double cannot hold.
    EXPECT_GT(elevator.GetUpgradeCostPrice(1, false), 1e308) << "a price beyond a double is not free";
}

TEST_F(DeliveryTest, PassingTheShopMilestoneAddsAnAutomaticDeliveryMan) {
    Start();
    game.delivery.UpgradeDeliveryManToNextLevel(54);
    const auto capacityAt = [&](int level) { return game.DeliveryMan().CalculateCapacityForLevel(level); };
    EXPECT_EQ(game.delivery.CalculateDeliveryCapacityForLevel(5), capacityAt(60) * 2);
    EXPECT_EQ(game.delivery.CalculateDeliveryCapacityForLevel(10), capacityAt(65));

    game.delivery.UpgradeDeliveryManToNextLevel(10);
    game.delivery.UpgradeDeliveryManToNextLevel(1);
    ASSERT_EQ(game.delivery.DeliveryManPorters().size(), 2);
    EXPECT_EQ(game.delivery.TotalDeliveryCapacity().Get(), capacityAt(66) * 2);

    // The first man has no manager and is not tapped, so the added one has to bring this by
    // himself.
    Warehouse().IncrementMoney(50);
    game.Play(15);
    EXPECT_EQ(game.Cash(), 50);
}

}  // namespace
}  // namespace lw
