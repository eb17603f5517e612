/*
 * Plays the eggs and the workers' cards through the real interface: eggs come from ads, from
 * StoreEgg or straight from the hub, hatch in slots against the wall clock, and pay cards that
 * raise a worker's level. A test shapes the state with SetWorker and SetEgg, starts through
 * OpenWorkers, then taps named nodes and compares texts, reported events and sounds. Opening an
 * egg adds its cards to the state at once, while the reveal counts them up over the next seconds,
 * so many waits are timed to fall between its steps. After a restart or a journey ReturnToWorkers
 * brings the tab up again.
 */
#include <array>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/project_context_installer.hpp"
#include "core/state/global_constant.hpp"
#include "engine/scene/stage.hpp"
#include "play/game_scenario.hpp"
#include "progression/eggs/egg_received_popup.hpp"

namespace lw {
namespace {

using enum RarityType;
using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::Not;

// The cards are written last, so the given number stands whatever applying the level does to the
// slot.
void SetWorker(GameState& state, int id, int level, int cards) {
    WorkerSlotData& worker = state.workerSlots.at(id);
    worker.isOpen = true;
    worker.level.Set(level);
    state.ApplyWorkerLevel(worker);
    worker.currentCardsAmount.Set(cards);
}

// Leaves timeToOpenEggSlot as it is: an egg set to Activate gets its hours when its slot is
// tapped.
void SetEgg(GameState& state, int id, RarityType rarity, EggState eggState) {
    state.eggSlots.at(id).rarityType = rarity;
    state.eggSlots.at(id).eggState.Set(eggState);
}

class Eggs : public GameScenario {
protected:
    using GameScenario::GameScenario;

    void OpenWorkers(const Veteran& veteran = {}) {
        StartAs(veteran);
        Press("workersUpgradeButton");
    }

    // The main scene is awaited first, as a restart or a journey builds it anew; popups go before
    // the press, since they can lie over the button.
    void ReturnToWorkers() {
        AwaitMainScene();
        DismissPopups(driver);
        Press("workersUpgradeButton");
    }

    /// The slots all have nodes of the same names. This is the topmost one within the given slot or popup.
    std::optional<SeenNode> In(std::string_view outer, std::string_view name) {
        // A node belongs to the outer one when its centre lies within that one's area, so one that
        // sticks out a little still counts. Later nodes of the tree stand above earlier ones, so
        // the last match replaces the others; with no match the result is empty, and TextIn and
        // TapIn throw.
        const Rect area = Seen(outer).area;
        std::optional<SeenNode> found;
        for (const SeenNode& node : driver.Tree()) {
            if (node.name == name && area.Contains(node.area.Center())) found = node;
        }
        return found;
    }

    std::string TextIn(std::string_view outer, std::string_view name) { return In(outer, name).value().text; }

    // Taps a point, since a tap by name would go to the topmost node of that name in whichever
    // slot it is.
    void TapIn(std::string_view outer, std::string_view name) { driver.Tap(In(outer, name).value().area.Center()); }

    // Sees the countdown before waiting for the ad's end; otherwise the last wait could be over
    // before the ad had begun.
    void WatchAdIn(std::string_view slot) {
        WaitUntilTappable("watchAdButton");
        TapIn(slot, "watchAdButton");
        WaitFor("adCountdownText", 1);
        WaitUntilGone("adBreak");
    }

    int Cards(int id) { return State().workerSlots.at(id).currentCardsAmount.Get(); }
    // Adds up the slots that the tests deal with: 0 is Common, 10 Rare, 20 Epic and 30 Legendary.
    // A new player holds one card in slot 0, so the sum starts at 1.
    int AllCards() { return Cards(0) + Cards(10) + Cards(20) + Cards(30); }

    /// Empty while the tab has no badge.
    std::string Badge() {
        Stage& stage = driver.Game().GetStage();
        std::string kind;
        stage.Walk([&](Node& node, const Stage::Sight&) {
            if (node.name != "workersButtonBadge") return true;
            const Image egg(stage, "ui/alert-egg");
            kind = dynamic_cast<Image&>(node).GetSprite() == egg.GetSprite() ? "egg" : "worker";
            return false;
        });
        return kind;
    }

    /// Lets the reveal play for four seconds, with a picture at each of its stages.
    void WatchReveal(std::string_view name) {
        // Pictures are taken 0.3, 0.5, 0.7, 1.25, 2.7 and 4 seconds into the reveal and numbered
        // from 0, as in egg-0 to egg-5.
        for (int stage = 0; const double seconds : {0.3, 0.2, 0.2, 0.55, 1.45, 1.3}) {
            Wait(seconds);
            Shot(fmt::format("{}-{}", name, stage++));
        }
    }
};

TEST_F(Eggs, GoFromAnAdOverTheTimerAndARestartToCardsAndAWorkerLevel) {
    OpenWorkers({.cash = 1e6, .adjust = [](GameState& state) {
                     for (const int id : {0, 10, 20}) SetWorker(state, id, 1, 1);
                 }});
    EXPECT_EQ(Reported("workers_popup_open").size(), 1);
    WatchAdIn("eggSlot2");
    ASSERT_EQ(State().eggSlots[0].rarityType, Common) << "the lowest empty slot takes it";
    EXPECT_TRUE(In("eggSlot2", "emptySlotView"));
    EXPECT_EQ(TextOf("stateText"), "Activate");
    EXPECT_EQ(TextOf("timeToOpenText"), "1h");

    Press("fullSlotButton");
    EXPECT_EQ(TimesHeard("egg_start_timer"), 1);
    EXPECT_EQ(TextOf("stateText"), "In progress");
    EXPECT_THAT(TextOf("timeToOpenText"), testing::StartsWith("59m 5"));
    EXPECT_FALSE(IsTappable("fullSlotButton"));

    // The crash must find the started timer on disk, so pending writes are finished first.
    driver.Game().FinishFileWork();
    CrashAndRestart(1800);
    ReturnToWorkers();
    EXPECT_THAT(TextOf("timeToOpenText"), testing::StartsWith("29m "));
    // Of the 3600 seconds 1800 + 1770 have now passed while the game was away, so less than 30
    // remain, which the wait below covers.
    Restart(1770);
    ReturnToWorkers();
    EXPECT_EQ(TextOf("stateText"), "In progress");
    WaitUntil(
        "the egg", [&] { return TextOf("timeToOpenText") == "Collect!"; }, 30);

    Tap("fullSlotButton");
    const int granted = AllCards() - 3;
    EXPECT_THAT(granted, testing::AllOf(testing::Ge(2), testing::Le(5)));
    // The whole grant goes to one worker, which is the one that now has more than its single card.
    const WorkerSlotData& worker = State().workerSlots[Cards(0) > 1 ? 0 : Cards(10) > 1 ? 10 : 20];
    EXPECT_THAT(Reported("egg_opening"), ElementsAre(json{{"cards_rarity", NameOf(worker.type)},
                                                          {"cards_quantity", std::to_string(granted)},
                                                          {"egg_type", "Common"},
                                                          {"world", "earth"}}));
    // After 2 seconds in all the popup still shows the old count of 1 and its buttons are locked;
    // by 3.4 seconds it has counted up to the number that the state has held since the tap.
    Wait(1.4);
    EXPECT_EQ(TextOf("cardsAmountText"), fmt::format("x{}", granted));
    Wait(0.6);
    EXPECT_EQ(TextOf("progressCardsAmountText"), "1/3");
    EXPECT_FALSE(IsTappable("viewButton") || IsTappable("closeButton"));
    Wait(1.4);
    EXPECT_EQ(TextOf("progressCardsAmountText"), fmt::format("{}/3", granted + 1));
    EXPECT_EQ(TextOf("descriptionText"),
              fmt::format("You’ve received {}!", GlobalConstant::WorkerNames.at(IndexOf(worker.type))));
    EXPECT_EQ(TimesHeard("card_count"), granted);
    EXPECT_EQ(TimesHeard("egg_opening_animation"), 6);

    Press("viewButton");
    EXPECT_FALSE(IsVisible("eggIncubatorPopup"));
    const LargeNumber income = Main().controller.CalculateIdleCashValue();
    Press("upgradeButton");
    EXPECT_EQ(TextOf("workerLevel"), "Level 2");
    // The level costs three cards: with 4 granted, 5 were held and 2 are left. Even the smallest
    // grant of 2 makes up the three.
    EXPECT_EQ(TextOf("cardsProgress"), fmt::format("{}/5", granted - 2));
    EXPECT_GT(Main().controller.CalculateIdleCashValue(), income);
    EXPECT_EQ(Reported("workers_upgrade").size(), 1);
}

TEST_F(Eggs, EachRaritysEggTakesItsOwnHoursToHatch) {
    struct Case {
        RarityType rarity;
        const char* waiting;
        const char* started;
    };
    const auto cases =
        std::to_array<Case>({{Rare, "4h", "3h 59m 5"}, {Epic, "8h", "7h 59m 5"}, {Legendary, "24h", "23h 59m 5"}});
    OpenWorkers({.adjust = [&](GameState& state) {
        for (int slot = 0; const Case& c : cases) SetEgg(state, slot++, c.rarity, EggState::Activate);
    }});
    for (int slot = 0; const Case& c : cases) {
        const std::string name = fmt::format("eggSlot{}", slot++);
        EXPECT_EQ(TextIn(name, "timeToOpenText"), c.waiting) << name;
        driver.Tap(name);
        Wait(1);
        EXPECT_THAT(TextIn(name, "timeToOpenText"), testing::StartsWith(c.started)) << name;
    }
}

TEST_F(Eggs, AnAdOpensAHatchingEggInFullViewButNotOneThatGotReadyMeanwhile) {
    OpenWorkers({.adjust = [](GameState& state) {
        SetEgg(state, 0, Epic, EggState::Activate);
        SetEgg(state, 1, Legendary, EggState::Activate);
    }});
    driver.Tap("eggSlot0");
    driver.Tap("eggSlot1");
    EXPECT_EQ(TextIn("eggSlot1", "timeToOpenText"), "23h 59m 59s");
    WatchAdIn("eggSlot1");
    EXPECT_FALSE(IsVisible("workerIcon")) << "the reveal must not have played behind the ad";
    WatchReveal("egg");
    Press("closeButton");
    EXPECT_TRUE(In("eggSlot1", "emptySlotView"));

    DismissPopups(driver);
    // This egg gets ready while the ad runs. The ad must then leave it in its slot, and the single
    // report is that of the egg opened from slot 1.
    State().eggSlots[0].timeToOpenEggSlot = driver.clock.UtcNow() + std::chrono::seconds(1);
    WatchAdIn("eggSlot0");
    EXPECT_EQ(TextIn("eggSlot0", "stateText"), "Ready");
    EXPECT_EQ(Reported("egg_opening").size(), 1);
}

TEST_F(Eggs, AreOpenedExactlyOnceDespiteTheLockAndACrash) {
    StartAs();
    Main().hub.ShowSettingsPopup();
    // The settings popup is still on its way in, so the three eggs are queued rather than opened,
    // and the one card counted is the starting one. The crash then comes with the queue already on
    // disk.
    for (const RarityType egg : {Rare, BlackHole, Rare}) Main().hub.OpenEgg(egg);
    EXPECT_EQ(AllCards(), 1);
    driver.Game().FinishFileWork();
    CrashAndRestart();
    AwaitMainScene();
    DismissPopups(driver);
    EXPECT_TRUE(Player().GetEggsToOpen().empty());
    // Two reports for three eggs; the ten or more cards of worker 30 show that the black hole was
    // opened too.
    EXPECT_EQ(Reported("egg_opening").size(), 2);
    EXPECT_GE(Cards(30), 10);

    const int cards = AllCards();
    driver.Game().FinishFileWork();
    CrashAndRestart();
    AwaitMainScene();
    // Showing the incubators by themselves pays nothing. The cards come from OpenEgg, so the count
    // must stay.
    Main().hub.ShowEggIncubatorPopup(Rare);
    Main().hub.ShowBlackHoleIncubatorPopup();
    DismissPopups(driver);
    EXPECT_EQ(AllCards(), cards);
}

TEST_F(Eggs, OneWonDuringATransitionWaitsForItsTurn) {
    StartAs();
    Main().hub.ShowSettingsPopup();
    Main().hub.OpenEgg(Epic);
    EXPECT_EQ(AllCards(), 1);
    WaitFor("eggIncubatorPopup", 1);
    EXPECT_GT(AllCards(), 1);
}

TEST_F(Eggs, ABlackHoleFeedsThreeWorkersAndANewShowingStartsClean) {
    OpenWorkers();
    Main().hub.OpenEgg(BlackHole);
    Wait(1);
    // Closed one second into the reveal, whose remaining sounds must not be heard.
    Main().hub.CloseCurrentScreen();
    const int sounds = TimesHeard("egg_opening_animation");
    Wait(3);
    EXPECT_EQ(TimesHeard("egg_opening_animation"), sounds);
    for (const int id : {10, 20, 30}) EXPECT_THAT(Cards(id), testing::AllOf(testing::Ge(10), testing::Le(29)));
    EXPECT_EQ(Cards(0), 1);

    Main().hub.OpenEgg(BlackHole);
    // The close button comes into view before it reacts: it is shown at 3.4 seconds and takes a
    // tap at 3.7.
    Wait(3.4);
    EXPECT_TRUE(IsVisible("closeButton"));
    EXPECT_FALSE(IsTappable("closeButton"));
    Wait(0.3);
    // Queued while the popup is up. Closing the popup lets this egg out of the queue, and its
    // reveal must start from the beginning.
    Main().hub.OpenEgg(BlackHole);
    Tap("closeButton");
    WaitUntil("the next egg", [&] { return Player().GetEggsToOpen().empty(); });
    WatchReveal("hole");
    const auto count = [&](int id) { return fmt::format("{}/3", Cards(id)); };
    EXPECT_THAT(TextsOf("progressCardsAmountText"), ElementsAre(count(30), count(20), count(10)));
    Press("claimButton");
    EXPECT_FALSE(IsVisible("blackHoleIncubatorPopup"));
}

TEST_F(Eggs, ANewShowingOfTheIncubatorEndsTheLastOnesReveal) {
    StartAs();
    Main().hub.OpenEgg(Common);
    // The first reveal is cut off at 1.9 seconds, before it counts its cards. Another 1.5 would
    // take it to 3.4, when the count is done, while the second showing is still too young to
    // count.
    Wait(1.9);
    Main().hub.OpenEgg(Common);
    Main().hub.CloseCurrentScreen();
    Wait(1.5);
    EXPECT_FALSE(IsVisible("viewButton") || IsVisible("closeButton"));
    EXPECT_EQ(TimesHeard("card_count"), 0);
}

TEST_F(Eggs, TheReceivedPopupOpensItsEggOnceAndStaysBeneath) {
    StartAs();
    // Built by the test itself on the running scene's hub and layer, so it has to go before that
    // scene does.
    EggReceivedPopup popup(Game(), Main().hub, Main().layers.popups);
    Main().hub.stack.ShowOrWait(popup.screen, Epic);
    Wait(0.4);
    Shot("received");
    Press("openNowButton");
    EXPECT_EQ(Reported("egg_opening").at(0).at("egg_type"), "Epic");
    Main().hub.CloseCurrentScreen();
    EXPECT_FALSE(IsTappable("openNowButton"));
    Press("closeButton");
    EXPECT_FALSE(IsVisible("eggReceivedPopup"));
}

TEST_F(Eggs, LeavingTheGameSchedulesItsReminders) {
    OpenWorkers({.adjust = [](GameState& state) { SetEgg(state, 0, Rare, EggState::Activate); }});
    Press("fullSlotButton");
    const auto titled = [](const char* title) { return Field(&Notification::title, title); };
    driver.Game().SetFocus(false);
    EXPECT_THAT(driver.notifications.Pending(),
                Contains(testing::AllOf(titled("⏰ Egg cracked!"),
                                        Field(&Notification::deliveryTime, State().eggSlots[0].timeToOpenEggSlot))));
    EXPECT_THAT(driver.notifications.Pending(), Contains(titled("🥚 New Egg is ready!")));
    driver.Game().SetFocus(true);
    EXPECT_TRUE(driver.notifications.Pending().empty());

    // One of the three slots holds the hatching egg, two more fill up and the third egg is
    // refused. With no slot free, the reminder of a new egg is left out.
    for (const bool fits : {true, true, false}) EXPECT_EQ(Player().StoreEgg(Common), fits);
    driver.Quit();
    EXPECT_THAT(driver.notifications.Pending(), Contains(titled("⏰ Egg cracked!")));
    EXPECT_THAT(driver.notifications.Pending(), Not(Contains(titled("🥚 New Egg is ready!"))));
}

using Workers = Eggs;

TEST_F(Workers, StandRarestFirstAndLightTheTabsBadge) {
    OpenWorkers();
    EXPECT_THAT(TextsOf("cardsProgress"), ElementsAre("1/3"));
    EXPECT_EQ(Badge(), "");
    Shot("workers-new");

    SetEgg(State(), 1, Rare, EggState::Ready);
    Wait(1);
    EXPECT_EQ(Badge(), "egg");
    // The epic worker gets 5 cards where 3 are needed and takes the badge over from the ready egg;
    // the legendary one lacks a card. The egg stored afterwards brings the egg's badge back.
    State().AddNewCardsToSomeWorkerSlot(Legendary, 2);
    State().AddNewCardsToSomeWorkerSlot(Epic, 5);
    EXPECT_THAT(TextsOf("cardsProgress"), ElementsAre("2/3", "5/3", "1/3"));
    EXPECT_TRUE(In("workerSlot20", "levelUpBadge"));
    EXPECT_FALSE(In("workerSlot30", "levelUpBadge"));
    EXPECT_EQ(Badge(), "worker");
    Player().StoreEgg(Legendary);
    Wait(1);
    EXPECT_EQ(Badge(), "egg");
    Shot("workers");

    for (int i = 0; i < 4; ++i) driver.Drag({280, 1000}, {280, 300});
    Wait(1);
    EXPECT_TRUE(IsVisible("workerSlot39"));
    Shot("workers-end");
    for (int i = 0; i < 4; ++i) driver.Drag({280, 300}, {280, 1000});
    Wait(1);
    Press("moreEggsButton");
    EXPECT_TRUE(IsVisible("eggsHeader"));
}

TEST_F(Workers, ALevelTakesBothItsCashAndItsCards) {
    OpenWorkers();
    struct Case {
        int cards;
        double cash;
        bool canUpgrade;
    };
    for (const auto& [cards, cash, canUpgrade] : {Case{2, 1e9, false}, {3, 0, false}, {3, 1e9, true}}) {
        SetWorker(State(), 0, 1, cards);
        State().playerMoney.Set(cash);
        Press("workerbutton");
        // Money that comes after the popup has opened does not unlock its button, so the case with
        // no cash stays locked: the popup goes by what it found on opening.
        State().playerMoney.Set(1e9);
        Wait(0.1);
        EXPECT_EQ(IsTappable("upgradeButton"), canUpgrade) << cards << " cards and " << cash;
        if (!canUpgrade) DismissPopups(driver);
    }
    EXPECT_EQ(TextOf("workerTypeText"), "Common Worker");
    EXPECT_EQ(TextOf("upgradeCostText"), "3.5K");
    Shot("details");
    Press("upgradeButton");
    Shot("details-upgraded");
    EXPECT_EQ(TextOf("cardsProgress"), "0/5");
    EXPECT_EQ(TextOf("bonusProfitTotalText"), "1%");
    EXPECT_EQ(TextOf("bonusProfitIncreaseText"), "+0.5%");
    EXPECT_EQ(TextOf("rocketBuildingProgressTotalText"), "0.1%");
    EXPECT_EQ(TextOf("spawnChanceTotalText"), "3%");
    EXPECT_EQ(TextOf("spawnChanceIncreaseText"), "+0%");
}

class WorkersOnAShortScreen : public Eggs {
protected:
    WorkersOnAShortScreen() : Eggs({.size = {562, 1000}}) {}
};

TEST_F(WorkersOnAShortScreen, TheTopLevelShowsMaxWithNoBadgeAndNoPrice) {
    OpenWorkers({.cash = 1e50, .adjust = [](GameState& state) { SetWorker(state, 30, 1, 5000); }});
    TapIn("workerSlot30", "workerbutton");
    // Nine presses lead from level 1 to 10, with cash and cards set high enough to pay for them.
    for (int level = 1; level < 10; ++level) Press("upgradeButton");
    EXPECT_EQ(TextOf("workerLevel"), "Level 10");
    EXPECT_EQ(TextOf("cardsProgress"), "MAX");
    EXPECT_EQ(TextOf("rocketBuildingProgressTotalText"), "0.9%");
    EXPECT_EQ(TextOf("bonusProfitTotalText"), "20%");
    for (const std::string& text : TextsOf("upgradeButton")) EXPECT_FALSE(text.starts_with("Upgrade")) << text;
    Shot("short-details");

    Restart();
    ReturnToWorkers();
    EXPECT_EQ(TextIn("workerSlot30", "cardsProgress"), "MAX");
    EXPECT_FALSE(IsVisible("levelUpBadge"));
    EXPECT_EQ(Badge(), "");
    Main().hub.OpenEgg(BlackHole);
    Wait(3.7);
    // The first entry belongs to worker 30, the rarest, which shows MAX in place of a count.
    EXPECT_EQ(TextsOf("progressCardsAmountText").at(0), "MAX");
    Shot("short-hole");
}

TEST_F(WorkersOnAShortScreen, TheMoonHasItsOwnWorkersWhileTheEarthsEggHatchesOn) {
    OpenWorkers({.lines = 5, .adjust = [](GameState& state) {
                     SetWorker(state, 0, 4, 2);
                     SetEgg(state, 0, Common, EggState::Activate);
                 }});
    Press("fullSlotButton");
    // The wait for the old scene to go is needed, as ReturnToWorkers could otherwise find the
    // scene that is about to be left.
    const auto travel = [this](LocationType location) {
        Game().locationSwitcher.SwitchTo(location);
        WaitUntil("the loading scene", [this] { return !driver.Game().GetMainScene(); });
        ReturnToWorkers();
    };
    travel(LocationType::Moon);
    EXPECT_FALSE(IsVisible("fullSlotButton"));
    for (const RarityType egg : {Rare, Epic}) Player().StoreEgg(egg);
    Press("fullSlotButton");
    Shot("moon-workers");
    Press("workerbutton");
    EXPECT_EQ(TextOf("workerLevel"), "Level 1");
    EXPECT_EQ(TextOf("upgradeCostText"), "3.4K");
    Shot("moon-details");
    Main().hub.OpenEgg(Rare);
    Wait(3.5);
    Shot("moon-egg");

    // An hour is what a Common egg takes, and the Earth's egg goes on hatching by the wall clock
    // while the Moon is shown.
    driver.Away(3600);
    travel(LocationType::Earth);
    Wait(1);
    EXPECT_EQ(TextOf("stateText"), "Ready");
}

}  // namespace
}  // namespace lw
