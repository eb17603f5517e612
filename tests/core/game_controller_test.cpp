/*
 * Runs whole games against a test machine with its own clock and files, and checks what the player
 * is paid, shown and granted across absences, kills, failed writes and clock changes. The game can
 * be destroyed and built again on the same machine, so a later run knows only what the files and
 * the clock tell it. Pay is measured by adding up the money wherever it lies and dividing by the
 * first line's rate, which turns it into seconds of work. The last tests check the minion stages
 * alone and then play a game on a real folder.
 */
#include <array>

#include <gmock/gmock.h>

#include "engine/io/disk_file_system.hpp"
#include "support/game_fixture.hpp"
#include "support/temp_folder.hpp"

namespace lw {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Operation = FaultyFileSystem::Operation;

constexpr int Hour = 3600;
constexpr int Day = 24 * Hour;

struct GameTest : testing::Test {
    /// The next run on the same machine, not yet started.
    void Relaunch(std::chrono::seconds later = 0s) {
        // The old run is destroyed before the clock moves, so it cannot count the time between the
        // runs. Without a Quit() beforehand this acts as a kill. A negative time sets the clock
        // back.
        game.reset();
        machine.clock.Advance(later);
        game.emplace(machine);
    }

    void StartAutomated() {
        game->Automate();
        game->State().isFirstRocketStageBuilt = true;
        // With this bonus at zero Boost() begins at exactly 1, which the tests of exact factors
        // rely on.
        game->State().workerSlots[0].bonusProfitTotal = 0;
        Start();
    }

    void Start() {
        GameController& controller = game->controller;
        // Each run has its own controller, so the subscriptions are made anew, and before
        // controller.Start(), or announcements made during the start would be missed. The two
        // records are not cleared, so they add up over the runs of a test.
        watching +=
            controller.welcomeBackDue.Subscribe([this](WelcomeBackData data) { welcomes.push_back(data.timeSpent); });
        watching += controller.startPopupsDue.Subscribe([this] { ++startQueues; });
        controller.Start();
    }

    /// All money, wherever on its road it is.
    double Wealth() {
        GameState& state = game->State();
        // Money moves between these holders as the game runs. If one were left out, the sum would
        // depend on the moment of measuring and not only on what was earned.
        LargeNumber sum = state.Money() + state.DeliveryState.Money() + game->mining.CalculateLinesMoney() +
                          state.porterState.porterMoney.Get();
        for (const PorterState& man : state.deliveryManStates) sum += man.porterMoney.Get();
        return sum.Standard();
    }

    /// The seconds of the first line's work that all that money stands for.
    double SecondsPaid() { return (Wealth() - 20) / game->Line(0).AmountPerSecond().Get().Standard(); }
    // Gives 1 when the first line is the only idle income and nothing multiplies it, so the tests
    // can compare it with the boosters' factors directly.
    double Boost() {
        return (game->controller.CalculateIdleCashValue() / game->Line(0).AmountPerSecond().Get()).Standard();
    }
    double CapacityFactor() {
        return (game->Elevator().Capacity().Get() / game->Elevator().Settings().baseCapacity).Standard();
    }

    // Lasts two hours. A second grant while the first still runs lengthens it to four hours and
    // leaves the factor at 2.
    void GrantX2() { game->controller.AddBoosterToState(2, 2 * Hour, BoosterType::Profit, true, true); }
    void GrantX10() { game->controller.AddBoosterToState(10, 2 * Hour, BoosterType::FasterDelivery, true, false); }

    void TravelTo(LocationType location) {
        // The location is set and the worker finished while the old game still exists, because
        // Relaunch() destroys it without a Quit().
        game->player.SetCurrentLocation(location);
        game->worker.Finish();
        Relaunch();
        Start();
    }

    /// A line's cycle, which is as fine as time paid can be measured. Each restart may drop the one in progress.
    static constexpr double Cycle = 6;

    // Declared before the game that is built on it, so it is destroyed after it, and it keeps the
    // clock and the files while games come and go.
    TestMachine machine;
    std::optional<GameFixture> game{std::in_place, machine};
    std::vector<int> welcomes;
    int startQueues = 0;
    Subscriptions watching;
};

TEST_F(GameTest, ANewGameBeginsTheTutorialAndAFirstMoonVisitSkipsIt) {
    Start();
    EXPECT_EQ(game->State().tutorialStep.Get(), TutorialSteps::UnlockFirstLine);
    EXPECT_EQ(game->reporter.events.front().name, EventKeys::started_tutorial);

    // The same player then starts on the Moon, where the tutorial counts as finished, the first
    // line is already owned and the elevator runs by itself.
    TravelTo(LocationType::Moon);
    EXPECT_TRUE(game->State().isTutorialFinished);
    EXPECT_TRUE(game->Line(0).IsOwned().Get());
    EXPECT_TRUE(game->Elevator().State().is_auto);
}

TEST_F(GameTest, ASaveWithEveryManagerButNoRecordOfTheTutorialIsNotHeldInIt) {
    game->Automate();
    // Clears the three tutorial fields after the managers are hired, so the start has only the
    // managers to tell it that the tutorial is over.
    game->State().isTutorialFinished = false;
    game->State().tutorialPhase = 0;
    game->State().tutorialStep.Set(TutorialSteps::None);
    Start();
    EXPECT_TRUE(game->State().IsTutorialFinished());
    EXPECT_EQ(game->State().tutorialPhase, 2);
}

TEST_F(GameTest, TimeAwayIsPaidUpToThreeHoursAndWelcomedAfterThreeMinutes) {
    StartAutomated();
    // The values lie on both sides of two limits: 180 seconds brings no welcome but 181 does, and
    // five hours is more than the three that are paid.
    for (const int seconds : {40, 180, 181, 5 * Hour}) {
        game->Away(seconds);
        game->Tick(0);
    }
    // The sum is 40 + 180 + 181 + 10800 = 11201 seconds. The welcome still names the full five
    // hours, although only three of them are paid.
    EXPECT_NEAR(SecondsPaid(), 40 + 180 + 181 + 3 * Hour, Cycle);
    EXPECT_THAT(welcomes, ElementsAre(181, 5 * Hour));

    // Once the delivery man has to be sent by hand, even an hour away brings no welcome, so the
    // count stays at 2.
    game->DeliveryMan().State().is_auto = false;
    game->Away(Hour);
    game->Tick(0);
    EXPECT_EQ(welcomes.size(), 2);
}

TEST_F(GameTest, AStartShowsEitherTheWelcomeBackOrTheStartPopups) {
    StartAutomated();
    game->Quit();
    EXPECT_EQ(startQueues, 1);
    // 200 seconds is over the three minute limit, so this start raises the welcome and the count
    // of start popups stays at the 1 of the first run.
    Relaunch(200s);
    Start();
    game->Tick(0);
    EXPECT_EQ(startQueues, 1);
    EXPECT_THAT(welcomes, ElementsAre(200));
}

TEST_F(GameTest, AKillPaysNeitherPaidNorPlayedTimeAgain) {
    StartAutomated();
    game->Away(Hour);
    game->Tick(0);
    // No Quit() comes before this, so the new run has to find in the files that the hour was
    // already paid.
    Relaunch();
    Start();
    EXPECT_NEAR(SecondsPaid(), Hour, Cycle);

    // 600 seconds played and 100 closed make 700, however much of the play had been saved before
    // the kill. What was not saved has to be paid as time away.
    game->Play(600, 0.25);
    Relaunch(100s);
    Start();
    EXPECT_NEAR(SecondsPaid(), Hour + 700, 3 * Cycle);
}

TEST_F(GameTest, RepeatedFocusEventsNeitherPayTwiceNorLoseTime) {
    StartAutomated();
    game->Away(Hour);
    // The clock moves ten minutes without a tick, and focus is then announced again with no loss
    // of it before. Those minutes must not be paid as an absence.
    machine.clock.Advance(10min);
    game->scheduler.hasFocus.Force(true);
    EXPECT_NEAR(SecondsPaid(), Hour, Cycle);

    game->scheduler.hasFocus.Set(false);
    game->Tick(Hour);
    game->Quit();
    Relaunch();
    Start();
    // The hour ticked without focus is paid once after the restart. The tolerance is 12 seconds,
    // so the 600 seconds skipped above would show if they were added.
    EXPECT_NEAR(SecondsPaid(), 2 * Hour, 2 * Cycle);
}

TEST_F(GameTest, AnAbsenceIsPaidOnceWhereverTheNextStartIsKilled) {
    StartAutomated();
    // Each round lets one more file operation succeed before the rest fail. The loop ends after a
    // round that added no failure, for then the start had got through its whole work. Beginning
    // with failures at -1 lets the first round run.
    for (int steps = 0, failures = -1; machine.files.Failures() > failures; ++steps) {
        const double before = SecondsPaid();
        game->Quit();
        game.reset();
        machine.clock.Advance(1h);
        failures = machine.files.Failures();
        // Reads still work and do not use up the count. With steps = 2, two other operations
        // succeed and the later ones fail. The lambda is mutable because it counts down in its own
        // copy.
        machine.files.FailWhen([left = steps](Operation operation, const auto&) mutable {
            return operation != Operation::Read && left-- <= 0;
        });
        Relaunch();
        Start();
        game->Tick(0);
        // Destroyed while the files still fail, so that nothing written on the way out can rescue
        // the state. Only then are the files healed for the run that is measured.
        game.reset();
        machine.files.Heal();
        Relaunch();
        Start();
        EXPECT_NEAR(SecondsPaid() - before, Hour, 2 * Cycle) << steps;
    }
}

TEST_F(GameTest, TimeIsPaidOnceWhileEitherFileCannotBeWritten) {
    StartAutomated();
    // One file fails while the other can still be written, so the two may disagree about how far
    // time has been paid. Each is tried in turn.
    for (const char* temporary : {"saves.tmp", "preferences.json.tmp"}) {
        game->Play(3);
        const double before = SecondsPaid();
        machine.files.FailWhen([temporary](auto, const auto& file) { return file.filename() == temporary; });
        game->Away(Hour);
        game->Away(Hour);
        game->Play(60, 0.25);
        EXPECT_NEAR(SecondsPaid() - before, 2 * Hour + 60, 2 * Cycle) << temporary;
        // The quit also happens while the file fails. The run after healing must neither pay the
        // two hours and the minute again nor lose them.
        game->Quit();
        machine.files.Heal();
        Relaunch();
        Start();
        EXPECT_NEAR(SecondsPaid() - before, 2 * Hour + 60, 2 * Cycle) << temporary;
    }
}

TEST_F(GameTest, AClockSetBackPaysNothingThenOrWhenItIsPutRight) {
    StartAutomated();
    game->Away(Hour);
    const double before = Wealth();
    // The jumps cancel out: -2h, 1h and 1h return to the start, and so do -1000h and 1000h. The
    // clock never passes the moment already paid up to, so the money must stay exactly the same,
    // also on the way forward.
    for (const auto jump : {-2h, 1h, 1h, -1000h, 1000h}) {
        game->scheduler.hasFocus.Set(false);
        game->Tick(0);
        machine.clock.Advance(jump);
        game->scheduler.hasFocus.Set(true);
        EXPECT_EQ(Wealth(), before) << jump.count();
    }
}

TEST_F(GameTest, AClockThatWasOnceFarAheadStillEarnsWhileAway) {
    StartAutomated();
    int rounds = 0;
    // Further ahead than one absence pays for, by hours and by a year.
    for (const std::chrono::hours ahead : {10h, 365 * 24h}) {
        game->Away(static_cast<double>(std::chrono::seconds(ahead).count()));
        game->Quit();
        Relaunch(-ahead);
        Start();
        // An absence ahead pays its limit of three hours and the hour away that follows pays in
        // full, so each round adds four: 3 and 4 hours in the first, 7 and 8 in the second.
        EXPECT_NEAR(SecondsPaid(), (4 * rounds + 3) * Hour, (2 * rounds + 1) * Cycle) << ahead.count();
        game->Away(Hour);
        ++rounds;
        EXPECT_NEAR(SecondsPaid(), 4 * rounds * Hour, 2 * rounds * Cycle) << ahead.count();
    }
}

TEST_F(GameTest, AManualCycleThatWasRunningAtTheQuitIsPaidAtTheNextStart) {
    game->SkipTutorial();
    Start();
    game->Line(0).Activate();
    game->Play(1);
    game->Quit();
    Relaunch(1h);
    Start();
    // The hour covers many cycles, but a line run by hand pays only the one that was started. The
    // money is still with the line, as nobody has carried it away.
    EXPECT_EQ(game->mining.CalculateLinesMoney(), game->Line(0).CalculatePurePPPForLevel(1));
}

TEST_F(GameTest, HiresAndGrantsAreSavedWithinThreeSecondsEvenWhileNothingMoves) {
    game->SkipTutorial();
    Start();
    // The element type is spelled out because each lambda has a type of its own, which
    // std::function brings together.
    const auto changes = std::to_array<std::function<void()>>(
        {[&] { game->delivery.ShopManagerBought(); }, [&] { game->delivery.ElevatorManagerBought(); },
         [&] { GrantX2(); }, [&] { game->Line(1).Open(); }, [&] { game->Line(2).SetAutomaticMiner(); }});
    int saves = 0;
    watching += game->player.saved.Subscribe([&] { ++saves; });
    for (const auto& change : changes) {
        // A minute of play first lets earlier saves pass, so that a save counted after the change
        // belongs to it. Exactly one is expected, neither none nor several.
        game->Play(60, 1);
        const int before = saves;
        change();
        game->Tick(3);
        EXPECT_EQ(saves, before + 1) << &change - changes.data();
    }
}

TEST_F(GameTest, TheCashOfferComesEveryTenMinutesOfPlay) {
    StartAutomated();
    int offers = 0;
    watching += game->controller.instantCashOfferDue.Subscribe([&] { ++offers; });
    game->Play(599, 1);
    // The hour away must not count as play, or an offer would already be due. Play adds up to 599
    // + 601 = 1200 seconds, hence two offers.
    game->Away(Hour);
    EXPECT_EQ(offers, 0);
    game->Play(601, 1);
    EXPECT_EQ(offers, 2);
}

TEST_F(GameTest, AnAdExtendsItsBoosterWhileOthersAddUpAndEachEndsOnTime) {
    StartAutomated();
    GrantX2();
    GrantX2();
    game->controller.ActivateMonthOffer4X();
    game->Play(1);
    // The two ad grants are one booster of factor 2 with its time doubled, and the month offer
    // adds its 4, so the result is 2 + 4 = 6 and not a product.
    EXPECT_DOUBLE_EQ(Boost(), 6);
    EXPECT_EQ(game->State().adsCounter, 2);
    EXPECT_EQ(game->State().adsBoosterTimeLeft.Get(), 4 * Hour - 1);

    game->Away(4 * Hour);
    game->Play(1.1);
    EXPECT_DOUBLE_EQ(Boost(), 4);
    EXPECT_EQ(game->State().adsCounter, 0);
    EXPECT_EQ(game->State().finiteBoosters.size(), 1);

    // The month offer's booster runs for seven days from its grant.
    game->Away(7 * Day - 4 * Hour - 10);
    // By now about seven days less 7 seconds have passed since the grant, so the 4 must still
    // hold. The 20 seconds away below carry it past the end.
    game->Play(1.1);
    EXPECT_DOUBLE_EQ(Boost(), 4);
    game->Away(20);
    game->Play(1.1);
    EXPECT_DOUBLE_EQ(Boost(), 1);
}

TEST_F(GameTest, AGrantInTheFrameThatItsBoosterEndsIsNotLost) {
    StartAutomated();
    GrantX10();
    game->Away(2 * Hour);
    game->Tick(1);
    EXPECT_DOUBLE_EQ(CapacityFactor(), 1);
    // Granted when the first booster has just run out but may still be in the list. Its removal
    // must not take the effect of the new one with it.
    GrantX10();
    game->player.SaveCurrentData();
    game->Play(0.5);
    EXPECT_DOUBLE_EQ(CapacityFactor(), 10);
    EXPECT_EQ(game->State().x10DeliveryTimeLeft.Get(), 2 * Hour);

    Relaunch();
    // The save holds the ended booster beside the new one, so the same clash has to be settled
    // again after loading, and the factor must remain 10.
    ASSERT_EQ(game->State().finiteBoosters.size(), 2);
    Start();
    game->Play(2);
    EXPECT_DOUBLE_EQ(CapacityFactor(), 10);
}

TEST_F(GameTest, ABoosterThatEndedWhileTheGameWasClosedPaysItsShare) {
    StartAutomated();
    game->controller.AddBoosterToState(3, Hour, BoosterType::Profit, false, true);
    game->Quit();
    Relaunch(2h);
    Start();
    // The first of the two closed hours is paid threefold and the second once: 3 + 1 = 4 hours at
    // the plain rate.
    EXPECT_NEAR(SecondsPaid(), 4 * Hour, 5 * Cycle);
    game->Tick(0);
    EXPECT_DOUBLE_EQ(Boost(), 1);
}

TEST_F(GameTest, TheX10BoosterStaysAtItsOwnLocation) {
    StartAutomated();
    GrantX10();
    TravelTo(LocationType::Moon);
    EXPECT_DOUBLE_EQ(CapacityFactor(), 1);
    TravelTo(LocationType::Earth);
    EXPECT_DOUBLE_EQ(CapacityFactor(), 10);
}

TEST_F(GameTest, TheShownIncomeFollowsX2ForeverAndTheWorkers) {
    StartAutomated();
    game->prefs.SaveX2ForeverPurchased();
    game->Tick(0);
    EXPECT_DOUBLE_EQ(Boost(), 2);
    // Added to the zero that StartAutomated() leaves, a total of 10 means ten percent, which
    // multiplies the doubled income: 2 * 1.1 = 2.2.
    game->State().AddNewCardsToSomeWorkerSlot(RarityType::Rare, 1).bonusProfitTotal = 10;
    game->Tick(0);
    EXPECT_DOUBLE_EQ(Boost(), 2.2);
}

TEST_F(GameTest, ADailyDeliveryTakenOnTheMoonOutlastsItAndPaysEachDayOnce) {
    StartAutomated();
    TravelTo(LocationType::Moon);
    game->controller.dailyDelivery.Begin(3200);
    // The first day counts as received from the beginning, so there is nothing to claim until the
    // next one.
    EXPECT_EQ(game->controller.dailyDelivery.Claim(), 0);
    game->Quit();

    Relaunch(10 * 24h);
    Start();
    // The Moon's state is gone after ten days, yet the delivery bought there still pays ten days
    // of 200, which is 2000.
    ASSERT_FALSE(game->player.IsMoonStateExist());
    EXPECT_EQ(game->controller.dailyDelivery.Claim(), 2000);

    Relaunch();
    Start();
    EXPECT_EQ(game->controller.dailyDelivery.Claim(), 0);
    EXPECT_TRUE(game->prefs.IsDailyDeliveryPurchased());

    game->Away(40 * Day);
    game->controller.dailyDelivery.Claim();
    // The 3200 come from Begin() and 29 of the thirty days pay 200 each, 9000 in all. The 40 days
    // away run past the end, and the surplus days pay nothing.
    EXPECT_EQ(game->player.RocketCoins().Get(), 3200 + 29 * 200);
    EXPECT_FALSE(game->prefs.IsDailyDeliveryPurchased());
    EXPECT_THAT(game->State().dailyDeliveryRewards, IsEmpty());
}

TEST_F(GameTest, ARatingIsAskedAfterTheFirstStageThenEveryThreeDaysThenForANewVersion) {
    StartAutomated();
    std::optional<RateUsReason> asked;
    watching += game->controller.rateUsDue.Subscribe([&](RateUsReason reason) { asked = reason; });
    const auto ask = [&] {
        game->controller.ShowRateUsPopup();
        // Takes the answer and empties the variable, so that a reason from an earlier call cannot
        // pass for a new one.
        return std::exchange(asked, std::nullopt);
    };
    EXPECT_EQ(ask(), std::nullopt);
    game->State().rocketStageCount = 1;
    EXPECT_EQ(ask(), RateUsReason::first_show);

    game->prefs.SaveWindowCloseRespawnTime(machine.clock.UtcNow());
    // One second short of three days brings no question, and the second after it does, so the
    // limit itself already counts.
    machine.clock.Advance(72h - 1s);
    EXPECT_EQ(ask(), std::nullopt);
    machine.clock.Advance(1s);
    EXPECT_EQ(ask(), RateUsReason::time_to_next_show_is_over);

    game->prefs.SaveCanShowRateUsPopup(false);
    EXPECT_EQ(ask(), RateUsReason::new_version);
    game->prefs.SaveAppVersion();
    EXPECT_EQ(ask(), std::nullopt);
}

TEST(MinionStage, IsZeroBeforeTheFirstRocketStageAndAfterTheLast) {
    // By the stages built, from -1 to 10.
    const std::array minionStages{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 0};
    // Counting begins at -1, so the index is one higher than the stages: 1 and 2 stages give 1,
    // while 7, 8 and 9 give 4.
    for (int stages = -1; stages <= 10; ++stages) {
        EXPECT_EQ(GameController::SelectCurrentMinionStage(stages), minionStages.at(stages + 1)) << stages;
    }
}

/// Takes the price from the cash, which must cover it.
void Pay(GameFixture& game, LargeNumber price) {
    // A failed ASSERT leaves only this function. The price is then not taken, and the calling test
    // goes on with the failure recorded.
    ASSERT_GE(game.State().Money(), price);
    game.State().DecrementAmount(price);
}

// Starts whatever stands still once a second, for at most 600 seconds. If the cash is still short
// it simply returns, and the Pay() that follows reports it.
void WorkByHandUntil(GameFixture& game, LargeNumber cash) {
    for (int second = 0; second < 600 && game.State().Money() < cash; ++second) {
        if (!game.Line(0).IsActivated().Get()) game.Line(0).Activate();
        game.Elevator().TryToActivate();
        game.DeliveryMan().TryToActivate();
        game.Play(1);
    }
}

TEST(WholeCore, AGamePlayedOnARealFolderLoadsAsItWasLeft) {
    // The folder is declared first and so outlives the disk, the machine and both games that use
    // it.
    const TempFolder folder;
    DiskFileSystem disk;
    TestMachine machine(disk, folder.Path());
    std::string left;
    {
        GameFixture game(machine);
        const auto& balance = game.player.CurrentGameSettings();
        game.controller.Start();
        Pay(game, game.Line(0).Settings().rigBaseCost);
        game.Line(0).Open();
        game.SkipTutorial();

        const LargeNumber managers =
            balance.shopManagerPrice + balance.warehouseManagerPrice + game.Line(0).Settings().baseManagerCost;
        WorkByHandUntil(game, managers);
        Pay(game, managers);
        game.delivery.ShopManagerBought();
        game.delivery.ElevatorManagerBought();
        game.Line(0).SetAutomaticMiner();

        const double income = game.mining.IdleAmountPerSecondSum().Get().Standard();
        game.Away(3 * Hour);
        // Everything is automated by now, so three hours away should bring three hours of idle
        // income. One percent is left for cycles and money still on the way.
        EXPECT_NEAR(game.Cash() / (income * 3 * Hour), 1, 0.01);

        Pay(game, game.Line(1).Settings().rigBaseCost + game.Line(1).GetPriceForLevel(1, 5, false) +
                      game.Elevator().GetUpgradeCostPrice(2, false));
        game.Line(1).Open();
        game.Line(1).IncrementMinerCount(5);
        game.delivery.UpgradeMainPorterToNextLevel(2);
        game.Play(10);
        game.Quit();
        // Taken after the quit, as the last state of this run. The block then ends the first game
        // before the second one opens the same folder.
        left = game.player.ToJson();
    }
    GameFixture again(machine);
    // Compared before the start, since starting may change the state. The later checks follow from
    // level 1 plus 5 miners and level 1 plus 2 upgrades.
    EXPECT_EQ(again.player.ToJson(), left);
    again.controller.Start();
    EXPECT_EQ(again.Line(1).MinerCount().Get(), 6);
    EXPECT_EQ(again.Elevator().State().porterLevel, 3);
}

}  // namespace
}  // namespace lw
