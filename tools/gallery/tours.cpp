/*
 * Scripts the walks that bring the game's screens into view, by taps, by direct calls on the
 * scene's hub and by edits of the player's state. Most walks begin with StartAs, given a beginner,
 * a regular or a tycoon to suit the variant, then alternate between bringing something up and
 * shooting it. ShootPopup closes what it pictured, while Shoot leaves it up for the next tap.
 * Waits for things that come by themselves are bounded, and on running out the walk simply goes
 * on. AllTours at the end ties the walks to their names.
 */
#include "gallery/tours.hpp"

#include <array>

#include <fmt/core.h>

#include "app/main_scene_installer.hpp"
#include "app/project_context_installer.hpp"
#include "core/player/player_data.hpp"
#include "core/player/player_prefs_helper.hpp"
#include "core/state/global_constant.hpp"
#include "floor/floor_geometry.hpp"
#include "gallery/sitting.hpp"
#include "playtest/newcomer.hpp"

namespace lw {
namespace {

// A tycoon's cash, and the amount that popups show in the rich variants.
const LargeNumber Fortune(888.8, 45);
/// Ten digits: the count goes no higher.
constexpr int MostUranium = std::numeric_limits<int>::max();

// Lines get lower levels the higher their id, as in a game grown from the top: with level 788, id
// 1 gets 788 - 24 = 764 and id 30 gets 788 - 738 = 50. The division is of integers, and no active
// line falls below 1.
void SetLevels(GameState& state, int level) {
    for (CatwalkState& line : state.catwalkStates) {
        if (line.is_active) line.levelCount = std::max(1, level - level * line.id / 32);
    }
    state.porterState.porterLevel = level;
    state.deliveryManStates.front().porterLevel = level;
    // Both callers pass more than 60, so a regular and a tycoon each get another delivery man. His
    // delay sets him apart from the first.
    if (level >= 60) state.CreateNewDeliveryManState().startTimeDelay = 2;
}

// Opens all worker slots with varied but repeatable numbers. Levels run from 1 to 10 and cards
// from 0 to 899: id 3 gets level 1 + 21 % 10 = 2 and 111 cards.
void CollectWorkers(GameState& state) {
    for (WorkerSlotData& worker : state.workerSlots) {
        worker.isOpen = true;
        worker.level.Set(1 + worker.id * 7 % 10);
        worker.currentCardsAmount.Set(worker.id * 37 % 900);
        // Comes after the level is set, since it is the new level that has to take effect.
        state.ApplyWorkerLevel(worker);
    }
}

// Leaves adjust unset, which whoever wraps it has to allow for, as Upgrades does.
Veteran Beginner() {
    return {.lines = 2, .rocketStages = 1};
}

Veteran Regular() {
    return {.lines = 6, .rocketStages = 6, .cash = 1.27e9, .uranium = 240, .adjust = [](GameState& state) {
                SetLevels(state, 68);
            }};
}

Veteran Tycoon() {
    return {.lines = 30, .rocketStages = 10, .cash = Fortune, .uranium = MostUranium, .adjust = [](GameState& state) {
                SetLevels(state, 788);
                CollectWorkers(state);
                state.rocketStageCount = -1;
            }};
}

MainScene& Start(Sitting& sitting) {
    sitting.StartAs(sitting.variant.isRich ? Tycoon() : Beginner());
    return sitting.Main();
}

LargeNumber Amount(const Sitting& sitting) {
    return sitting.variant.isRich ? Fortune : 1;
}

/// Waits for something that comes by itself, and closes the popups that do so too.
void Await(Sitting& sitting, std::string_view name) {
    // Looks before it waits, so something already in sight costs no time. Gives up after 600
    // seconds of the game without a word, and the caller's next picture then shows whatever is
    // there.
    for (int seconds = 0; seconds < 600 && !sitting.driver.Find(name); seconds += 2) {
        sitting.driver.Wait(2);
        DismissPopups(sitting.driver);
    }
}

// Uses no StartAs, because a prepared save would skip the beginning that is to be shown. The game
// is started twice: first for the consent, then, once the main scene has been reached, for the
// loading screen.
void Opening(Sitting& sitting) {
    sitting.driver.Start();
    sitting.Shoot("consent", 3);
    EnterMainScene(sitting.driver);
    sitting.driver.Quit();
    sitting.driver.Start();
    sitting.Shoot("loading");
    EnterMainScene(sitting.driver);
    Newcomer newcomer(sitting.driver);
    const GameState& state = sitting.Main().services.player.CurrentState();
    const Property<TutorialSteps>& step = state.tutorialStep;
    // The last step waits for the cash that the quest before the line manager's asks for.
    const auto isHireQuest = [&state] { return state.questState.questType == QuestType::hire_line_manager_1x; };
    bool isHireQuestShown = false;
    // Shoots each tutorial step once as it comes up, then acts until the step changes. Both loops
    // share the count of acts, so a tutorial that gets stuck ends after 2000 in all instead of
    // running forever.
    for (int acts = 0; acts < 2000 && step.Get() != TutorialSteps::TutorialFinished;) {
        sitting.Shoot(NameOf(step.Get()));
        for (const TutorialSteps shown = step.Get(); step.Get() == shown && acts < 2000; ++acts) {
            // This quest comes up within a step, where the outer loop would take no picture. It is
            // looked for before each act, as the act may complete it.
            if (!isHireQuestShown && isHireQuest()) {
                isHireQuestShown = true;
                sitting.Shoot("HireLineManagerQuest", 1.5);
            }
            newcomer.Act();
        }
    }
}

void Floor(Sitting& sitting) {
    Start(sitting);
    sitting.Shoot("home", 6);
    // Goes frame by frame because the text is short-lived and a longer wait could step over it.
    for (int frame = 0; frame < 3600 && !sitting.driver.Find("factMoneyText"); ++frame) sitting.driver.Frame();
    sitting.Shoot("paid", 0.3);
    sitting.Scroll(-900);
    sitting.Shoot("sky");
    // A beginner crosses the soil of the lines to come on the way down, a tycoon passes every room.
    sitting.Scroll(2000);
    // Six moves of five lines each cover thirty, as many as a tycoon owns.
    for (int band = 1; band <= 6; ++band) {
        sitting.Shoot(fmt::format("band-{}", band));
        sitting.Scroll(5 * FloorGeometry::LineSpacing);
    }
    sitting.Shoot("cave");
}

// Starts a new game for each number of stages. The last of them, with 9 or 5 stages, goes on to
// finish a stage.
void Rocket(Sitting& sitting) {
    for (const int stages : sitting.variant.isRich ? std::array{7, 8, 9} : std::array{0, 3, 5}) {
        sitting.StartAs({.rocketStages = stages});
        sitting.Shoot(fmt::format("stages-{}", stages));
    }
    GameState& state = sitting.Main().services.player.CurrentState();
    state.IncrementBuildRocketProgress(100);
    // The two pictures catch one celebration at different moments: a quarter of a second in, and
    // 1.2 seconds of waiting later.
    sitting.Shoot("stage-done", 0.25);
    sitting.Shoot("celebration", 1.2);
}

void Badges(Sitting& sitting) {
    Veteran veteran = Regular();
    // The capture copies the old adjustment before the new one replaces it; reading it from the
    // veteran when called would make the function call itself. The clock is read when the save is
    // made, so the discount has a full hour to run from then.
    veteran.adjust = [&sitting, grow = veteran.adjust](GameState& state) {
        grow(state);
        state.TryIncrementToolInfo(3000, sitting.driver.clock.UtcNow());
        state.discountUpgradeBoosterFinishTime = sitting.driver.clock.UtcNow() + std::chrono::hours(1);
    };
    sitting.StartAs(sitting.variant.isRich ? veteran : Regular());
    sitting.Shoot("few", 14);
    // The poor variants show a regular's few badges and stop here; the rest piles up boosters and
    // visitors.
    if (!sitting.variant.isRich) return;
    GameController& controller = sitting.Main().controller;
    controller.AddBoosterToState(2, 3600, BoosterType::Profit, true, false);
    controller.AddBoosterToState(10, 3600, BoosterType::FasterDelivery, true, false);
    // The saucer comes in its own time, so the boosters last 3600 to outlive the wait of up to 600
    // seconds.
    Await(sitting, "ufoBadge");
    sitting.Shoot("all", 2);
    sitting.Scroll(700);
    sitting.Shoot("below-ground");
    Await(sitting, "minionButton");
    sitting.Shoot("visiting-minion", 1);
}

// Starts two games: one whose first line has no manager yet, so that its presenter can be tapped,
// and one whose first line is at the highest level.
void Upgrades(Sitting& sitting) {
    Veteran veteran = sitting.variant.isRich ? Tycoon() : Beginner();
    veteran.adjust = [grow = veteran.adjust](GameState& state) {
        // A beginner brings no adjustment to call.
        if (grow) grow(state);
        state.catwalkStates[0].is_auto = false;
    };
    sitting.StartAs(veteran);
    MainScene& scene = sitting.Main();
    scene.hub.ShowUpgradeModelPopup(scene.mining.Generators().front());
    sitting.ShootPopup("line");
    scene.hub.ShowUpgradeElevator();
    sitting.ShootPopup("elevator");
    scene.hub.ShowUpgradeShop();
    sitting.ShootPopup("shop");
    sitting.Press("line1/managerPresenter");
    sitting.ShootPopup("manager");

    // Wraps the wrapper above, which is set in both variants and so needs no test. The level is
    // written after it, or a tycoon's SetLevels would overwrite it.
    veteran.adjust = [grow = veteran.adjust](GameState& state) {
        grow(state);
        state.catwalkStates[0].levelCount = GlobalConstant::ProductionLineMaxLevel;
    };
    sitting.StartAs(veteran);
    // Fetched anew, because the scene above belonged to the game that StartAs has just ended.
    sitting.Main().hub.ShowUpgradeModelPopup(sitting.Main().mining.Generators().front());
    sitting.ShootPopup("line-max");
}

/// As the player does while the visitor is there: by its badge, which sends the visitor away.
void OpenUfoPopup(Sitting& sitting, MainScreenNavigationSystem& hub) {
    const std::optional<SeenNode> badge = sitting.driver.Find("ufoBadge");
    // A badge may be in sight and yet not take a tap. It then counts as absent, and the popup is
    // opened directly.
    if (badge && badge->tappable) {
        sitting.driver.Tap("ufoBadge");
    } else {
        hub.ShowUfoRewardPopup({});
    }
}

void Popups(Sitting& sitting) {
    MainScene& scene = Start(sitting);
    MainScreenNavigationSystem& hub = scene.hub;
    // Opens, waits 1.2 seconds, shoots and closes, so that one popup is gone before the next is
    // opened. An opener may itself wait and tap, as the one for the gift does.
    const auto shoot = [&sitting](std::string_view name, const std::function<void()>& open) {
        open();
        sitting.ShootPopup(name, 1.2);
    };
    scene.services.prefs.SaveRateUsClosed();
    shoot("settings", [&] { hub.ShowSettingsPopup(); });
    shoot("welcome-back", [&] { hub.ShowWelcomeBack({Amount(sitting), sitting.variant.isRich ? 9'999'999 : 181}); });
    shoot("rate-us", [&] { hub.ShowRateUsPopup(RateUsReason::first_show); });
    shoot("gift", [&] { hub.ShowInterstitialRewardPopup(); });

    shoot("delivery-x10", [&] { hub.ShowDeliveryX10Popup(); });
    shoot("discount", [&] { hub.ShowDiscountUpgradePopup(); });
    shoot("tool-unlocked", [&] { hub.ShowToolsUnlockedPopup({.ToolType = sitting.variant.isRich ? 4 : 1}); });
    shoot("instant-profit", [&] { hub.ShowInstantProfitForRewardedPopup(); });
    shoot("ufo", [&] { OpenUfoPopup(sitting, hub); });
    shoot("ufo-gift", [&] {
        OpenUfoPopup(sitting, hub);
        // The popup needs a moment before its button can be pressed. The longer wait after the
        // press lets the ad run, so the picture shows what comes after it.
        sitting.driver.Wait(0.5);
        sitting.Press("watchAdButton");
        sitting.driver.Wait(6);
    });
    shoot("cheats", [&] { hub.ShowCheatPopup(); });
    if (sitting.variant.location == LocationType::Earth) {
        shoot("event-started", [&] { hub.ShowNewEventPopup(); });
        shoot("event-join", [&] { hub.ShowEventRewardsPopup({EventRewardsPopupType::JoinEvent}); });
        shoot("event-tasks", [&] { hub.ShowEventRewardsPopup({EventRewardsPopupType::ViewEvent}); });
        shoot("event-claim", [&] { hub.ShowEventRewardsPopup({EventRewardsPopupType::ClaimRewards}); });
    } else {
        // The event's news and its joining come only to a player away from the Moon; on it, the tasks are opened
        // from their chip.
        shoot("event-tasks", [&] { sitting.Press("eventTaskButton"); });
    }
    // The gift that the saucer's ad may reveal besides cash and uranium.
    shoot("ufo-egg", [&] {
        const RarityType egg = sitting.variant.isRich ? RarityType::Legendary : RarityType::Common;
        // The reward is handed over here, so the picture of an egg doesn't hang on what the ad
        // happens to reveal.
        hub.ShowUfoRewardPopup({.rewardType = RewardItemType::Egg, .eggTypeId = egg});
    });
}

void Offers(Sitting& sitting) {
    MainScene& scene = Start(sitting);
    scene.hub.ShowX2ForeverOfferScreen();
    sitting.ShootPopup("x2-forever");
    scene.hub.ShowThisMonthOfferScreen();
    sitting.ShootPopup("this-month");
    scene.hub.ShowOfferInstantCashPopup();
    sitting.ShootPopup("instant-cash");
    scene.hub.ShowDailyDeliveryOfferScreen();
    // Shot without closing, since the button pressed next is on this very screen.
    sitting.Shoot("daily-delivery");
    sitting.Press("dailyDeliveryTakeButton");
    sitting.ShootPopup("delivered");
    scene.hub.ShowX2ForeverOfferScreen();
    sitting.Press("x2ForeverTakeButton");
    sitting.ShootPopup("granted");
    sitting.Press("shopButton");
    // Down to the end of the shop, whose length depends on the offers still on sale and on the window.
    for (int page = 1; page <= 6; ++page) {
        sitting.Shoot(fmt::format("shop-{}", page));
        const std::optional<SeenNode> before = sitting.driver.Find("uraniumHeader");
        sitting.Scroll(1500);
        sitting.driver.Wait(0.7);
        const std::optional<SeenNode> after = sitting.driver.Find("uraniumHeader");
        // Less than a pixel of movement means that the last scroll had no room left: a header at
        // 420 before and 419.6 after ends the loop. If the header is missing from either look, the
        // loop goes on, up to six pages.
        if (before && after && std::abs(after->area.y - before->area.y) < 1) break;
    }
}

// Opens the tabs by their buttons, whose names are the tab's name followed by "Button"; the bare
// name goes into the picture's.
void Tabs(Sitting& sitting) {
    Start(sitting);
    for (const std::string tab : {"toolsBooster", "timeBooster", "map"}) {
        sitting.Press(tab + "Button");
        sitting.Shoot(tab);
        // Looked for first, as a press needs the button to be there.
        if (sitting.driver.Find("buildButton")) sitting.Press("buildButton");
    }
    sitting.Press("timeBoosterButton");
    sitting.Press("watchAdButton");
    sitting.Shoot("ad-break");
    // A beginner has yet to earn the tools.
    if (!sitting.variant.isRich) return;
    // Gives the ad break time to pass, then clears what it leaves open, so that the tab's button
    // can be reached again.
    sitting.driver.Wait(40);
    DismissPopups(sitting.driver);
    GameState& state = sitting.Main().services.player.CurrentState();
    // Climbs through the game's own method until the highest tool is reached, instead of writing
    // the level into the state.
    while (state.currentToolType.Get() < GlobalConstant::MaxToolLevel)
        state.TryIncrementToolInfo(3600, sitting.driver.clock.UtcNow());
    sitting.Press("toolsBoosterButton");
    sitting.Shoot("best-tool");
}

void Eggs(Sitting& sitting) {
    MainScene& scene = Start(sitting);
    if (sitting.variant.isRich) {
        // Stored before the workers' screen opens, so its first picture has eggs in it. The poor
        // variants show it without them.
        for (const RarityType egg : {RarityType::Legendary, RarityType::Epic}) scene.services.player.StoreEgg(egg);
    }
    sitting.Press("workersUpgradeButton");
    sitting.Shoot("workers");
    sitting.Press("workerbutton");
    sitting.ShootPopup("worker");
    scene.hub.OpenEgg(RarityType::Epic);
    // Three moments of one opening, as the waits add up: 0.2, 0.8 and 4.3 seconds after the call.
    // The last picture also closes it.
    sitting.Shoot("egg", 0.2);
    sitting.Shoot("hatching", 0.6);
    sitting.ShootPopup("hatched", 3.5);
    scene.hub.OpenEgg(RarityType::BlackHole);
    sitting.Shoot("black-hole", 0.2);
    sitting.ShootPopup("black-hole-hatched", 5);

    // Fills the remaining slots, then puts the first two into different states, so that one
    // picture shows an egg under way, one ready and the others as stored.
    PlayerData& player = scene.services.player;
    while (player.CurrentState().HasEmptyEggSlot()) player.StoreEgg(RarityType::Rare);
    std::vector<EggSlotData>& slots = player.CurrentState().eggSlots;
    // 95 minutes make the countdown longer than an hour. The time is set before the state, so the
    // slot isn't in progress with an old time.
    slots.at(0).timeToOpenEggSlot = sitting.driver.clock.UtcNow() + std::chrono::minutes(95);
    slots.at(0).eggState.Set(EggState::InProgress);
    slots.at(1).eggState.Set(EggState::Ready);
    sitting.Shoot("slots", 1.2);
    // Popups shows this one too, but here all egg slots are taken, which is the case to be
    // pictured.
    scene.hub.ShowInstantProfitForRewardedPopup();
    sitting.ShootPopup("no-slots", 1.2);
}

/// Noon of a day in January 2026, local time. The 19th is a Monday, on which the Moon event is closed.
UtcTime January(const Sitting& sitting, int day, std::chrono::seconds timeOfDay = std::chrono::hours(12)) {
    using namespace std::chrono;
    // The time is added to local midnight, so a negative one falls on the day before.
    return sitting.driver.clock.ToUtc(local_days(2026y / 1 / day) + timeOfDay);
}

/// Runs frames until the main scene of that location is up and settled.
void AwaitLocation(Sitting& sitting, LocationType location) {
    for (int frame = 0; frame < 1200; ++frame) {
        // There may be no main scene while one location gives way to the other, hence the test for
        // null in each frame. After 1200 frames the wait ends all the same.
        if (const MainScene* scene = sitting.driver.Game().GetMainScene();
            scene && scene->services.player.CurrentLocation() == location)
            break;
        sitting.driver.Frame();
    }
    sitting.driver.Wait(6);
}

/// Closes the popups that come by themselves until that one is up.
void AwaitPopup(Sitting& sitting, std::string_view name) {
    NavigationSystem& navigation = sitting.driver.Game().Project().navigation;
    for (int frame = 0; frame < 1200; ++frame) {
        // While navigation is locked, a screen is neither judged nor closed. The wanted popup is
        // recognized by its root's name and left open for the caller to shoot.
        if (navigation.AnyActiveScreen() && !navigation.IsLocked()) {
            if (navigation.GetLastScreen().Root().name == name) return;
            navigation.GetLastScreen().OnClose();
        }
        sitting.driver.Frame();
    }
}

/// Away to the Moon, its tasks, the rewards after its end, and the map until it opens again.
void Event(Sitting& sitting) {
    sitting.StartAs(sitting.variant.isRich ? Tycoon() : Veteran{.lines = 5, .rocketStages = 5});
    // On the Moon variant the game has started there already, so the flight is left out.
    if (sitting.variant.location == LocationType::Earth) {
        sitting.Press("mapButton");
        sitting.driver.Tap("moonPlanet/button");
        sitting.Shoot("to-the-moon", 0.3);
        AwaitLocation(sitting, LocationType::Moon);
        DismissPopups(sitting.driver);
    }
    PlayerData& player = sitting.Main().services.player;
    // Joining comes first, so that the task is completed by a player who takes part.
    player.SetEventJoined();
    player.TryToCompleteEventBuildLineTask(4);
    sitting.Press("eventTaskButton");
    sitting.ShootPopup("tasks-done", 1.2);

    // Sets the clock to 23:59:58 on the 18th. The wait of 3.1 seconds then crosses midnight with
    // the game running, so that it meets the event's end in play and not at a start.
    sitting.driver.clock.Set(January(sitting, 19, std::chrono::seconds(-2)));
    sitting.driver.Wait(3.1);
    // With the event over, the game goes back to Earth, and there the popup with the rewards is
    // awaited.
    AwaitLocation(sitting, LocationType::Earth);
    AwaitPopup(sitting, "eventRewardsPopup");
    sitting.ShootPopup("claim", 1.2);
    sitting.Press("mapButton");
    sitting.Shoot("map-starts-in");
}

/// The pictures in the README: the middle of a game, when the site is crowded and the cab is on the first line.
void Midgame(Sitting& sitting) {
    // A regular in all variants, whatever the amounts.
    Veteran veteran = Regular();
    veteran.adjust = [grow = veteran.adjust](GameState& state) {
        grow(state);
        // Written after SetLevels has run, which would give these lines no more than 68.
        state.catwalkStates[0].levelCount = 418;
        state.catwalkStates[1].levelCount = 305;
        state.catwalkStates[2].levelCount = 212;
    };
    sitting.StartAs(veteran);
    MainScene& scene = sitting.Main();
    sitting.driver.Wait(90);
    const PorterState& elevator = scene.services.player.CurrentState().porterState;
    // Stops while the cab is within 0.05 of position 1. Single frames keep it from passing that
    // narrow stretch unseen, and 3600 of them bound the wait.
    for (int frame = 0; frame < 3600 && std::abs(elevator.progressDistance.Get() - 1) > 0.05F; ++frame)
        sitting.driver.Frame();
    sitting.Shoot("floor", 0.1);
    scene.hub.ShowUpgradeElevator();
    sitting.driver.Wait(0.5);
    sitting.Press("buttonX10");
    sitting.ShootPopup("upgrade");
    scene.hub.OpenEgg(RarityType::Legendary);
    sitting.Shoot("eggs", 4);
}

// The order here is the order of walking. A name becomes part of the series' name, so changing it
// changes the files' names and what a pattern picks.
constexpr auto AllTours = std::to_array<Tour>({{"opening", Opening, true},
                                               {"floor", Floor},
                                               {"rocket", Rocket},
                                               {"badges", Badges},
                                               {"upgrades", Upgrades},
                                               {"popups", Popups},
                                               {"offers", Offers},
                                               {"tabs", Tabs},
                                               {"eggs", Eggs},
                                               {"event", Event},
                                               {"midgame", Midgame}});

}  // namespace

// The array lasts as long as the program, so the span may be kept.
std::span<const Tour> Tours() {
    return AllTours;
}

}  // namespace lw
