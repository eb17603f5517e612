/*
 * Checks what surrounds the floor: the wallet, the badges, the tab strip and its buttons, the save
 * notice, and the coins and icons that fly over them. Where a test has to call these parts itself,
 * it builds an OwnFrame on the running scene. Its two recording tabs write into one list, which
 * shows the order of calls across both. The checks on flying coins keep apart what the wallet
 * shows, what can be spent and what is saved, because these change at different moments.
 */
#include <gmock/gmock.h>

#include "core/player/location_switcher.hpp"
#include "play/game_scenario.hpp"
#include "screens/hud/ads_reward_spawner.hpp"
#include "screens/hud/wallet_presenter.hpp"
#include "screens/tabs/bottom_panel_presenter.hpp"
#include "screens/tabs/tab_bar_screens_navigation_system.hpp"
#include "screens/tutorial/tutor_screen_controller.hpp"

namespace lw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down what the strip tells it.
class RecordingTab final : public ITabBarScreenPresenter {
public:
    // The page is declared first, so the tab registers before its name and list are set. The strip
    // may therefore call it only later.
    RecordingTab(TabBarScreensNavigationSystem& tabs, Tab tab, std::string name, std::vector<std::string>& calls)
        : page(tabs.Register(tab, *this)), name_(std::move(name)), calls_(calls) {}

    void OnShow(const TabRequest& request) override { Note("show " + std::string(NameOf(request.item))); }
    // Keeps the tutorial's arrival apart from a plain one, so that a test can see it come just
    // once.
    void OnPlace(const TabRequest& request) override { Note(request.isMapTutor ? "place tutor" : "place"); }
    void OnClose() override { Note("close"); }

    Node& page;

private:
    void Note(const std::string& call) { calls_.push_back(name_ + ' ' + call); }

    std::string name_;
    // Shared by the tabs of one frame, and owned by that frame.
    std::vector<std::string>& calls_;
};

/// A second frame over the game's own, whose parts a test can call.
struct OwnFrame {
    explicit OwnFrame(MainScene& scene) : main(scene) {}

    MainScene& main;
    // Declared before the tabs that write into it, so it is built before them and outlives them.
    std::vector<std::string> calls;
    TutorScreenController tutor{main.layers};
    // The strip and the tutorial stand above the panels, the wallet and the tabs, because these
    // take references to them. Members are destroyed in reverse, so the users go first.
    TabBarScreensNavigationSystem tabs{main.hub, main.layers};
    BottomPanelPresenter bottomPanel{main.services, main.layers, tabs, tutor};
    WalletPresenter wallet{main.services, main.layers, main.controller, main.hub, tabs, tutor};
    RecordingTab shop{tabs, Tab::Shop, "shop", calls};
    RecordingTab map{tabs, Tab::Map, "map", calls};
};

using Hud = GameScenario;

class HudOnAShortScreen : public GameScenario {
protected:
    HudOnAShortScreen() : GameScenario({.size = {562, 1000}}) {}
};

TEST_F(HudOnAShortScreen, AllBadgesAtOnceLeaveTheFloorsFiguresFree) {
    // Tools and discount are running from the start. The delivery booster and the UFO are added
    // below, so that all the badges are up together.
    StartAs({.lines = 3, .adjust = [this](GameState& state) {
                 state.TryIncrementToolInfo(3600, driver.clock.UtcNow());
                 state.discountUpgradeBoosterFinishTime = driver.clock.UtcNow() + std::chrono::hours(1);
             }});
    Main().controller.AddBoosterToState(10, 3600, BoosterType::FasterDelivery, true, false);
    WaitFor("ufo", 40);
    for (const char* badge :
         {"profitBadge", "toolsBadge", "lobbyOfferBanners", "discountBadge", "deliveryX10Badge", "ufoBadge", "ufo"}) {
        for (const char* figure :
             {"shopManagerPresenter", "warehouseManagerPresenter", "upgradeShopButton", "upgradeElevatorButton"})
            EXPECT_FALSE(Seen(badge).area.Overlaps(Seen(figure).area)) << badge << " covers " << figure;
    }
}

TEST_F(Hud, ANewcomerSeesOnlyTheBalancesUntilTheFirstRocketStage) {
    StartFresh();
    EXPECT_EQ(TextOf("cashText"), "CASH");
    EXPECT_EQ(TextOf("idleCashText"), "0/s");
    const auto later = {"bottomPanel", "addCashButton", "addRocketCoinsButton", "profitBadge"};
    for (const char* name : later) EXPECT_FALSE(IsVisible(name)) << name;

    State().isFirstRocketStageBuilt = true;
    // The flag alone is not relied on to bring the buttons; this call has the status looked at
    // again. The tools button then comes still locked.
    Player().CheckBottomPanelStatus();
    for (const char* name : later) EXPECT_TRUE(IsVisible(name)) << name;
    EXPECT_TRUE(IsVisible("toolsButtonLocked"));
}

TEST_F(Hud, TheStripTellsItsScreensAndLocksTheButtonsWhileItSlides) {
    StartAs();
    OwnFrame frame(Main());
    Tap("mapButton");
    // On its way to the map the strip passes the shop, so the shop's page has to be visible
    // although it is not the goal and is told nothing.
    EXPECT_TRUE(frame.shop.page.visible);
    EXPECT_FALSE(frame.tabs.IsMapActive());
    // Aimed at the button's place while the slide has it locked. The tap must change nothing: the
    // strip still arrives at the map, and the list shows no call to the shop.
    driver.Tap(Seen("shopButton").area.Center());
    Wait(0.25);
    EXPECT_TRUE(frame.tabs.IsMapActive());
    EXPECT_FALSE(frame.shop.page.visible);
    EXPECT_EQ(frame.map.page.CanvasBounds().x, 0);

    Press("mapButton");
    Press("addCashButton");
    // The shop is already in place, so it is shown again with another item. There is no slide,
    // hence no second "place".
    Press("addRocketCoinsButton");
    Press("buildButton");
    EXPECT_THAT(frame.calls, ElementsAre("map show None", "map place", "map close", "shop show InstantCash",
                                         "shop place", "shop show Uranium", "shop close"));
    EXPECT_FALSE(frame.shop.page.visible);
}

TEST_F(Hud, ASlideThatIsOvertakenClosesItsScreenAndTheMapTutorialComesOnce) {
    StartAs();
    OwnFrame frame(Main());
    frame.tabs.ShowShopScreen(ShopItem::Eggs);
    Wait(0.1);
    // Overtakes the slide to the shop after a tenth of a second. The shop has been shown but never
    // placed, and must still be closed.
    frame.tabs.ShowGameScreen();
    Wait(0.25);
    frame.bottomPanel.ShowMapTutor();
    EXPECT_FALSE(IsTappable("shopButton"));
    // The first visit to the map is the tutorial's, and the second is a plain one. Build lies
    // between them so that the map is shown afresh.
    for (const char* button : {"mapButton", "buildButton", "mapButton"}) Press(button);
    EXPECT_THAT(frame.calls, ElementsAre("shop show Eggs", "shop close", "map show None", "map place tutor",
                                         "map close", "map show None", "map place"));
}

TEST_F(Hud, TheTimeBoosterTabNeverLeavesTheButtonsLocked) {
    StartAs();
    OwnFrame frame(Main());
    Main().hub.ShowSettingsPopup();
    // Asked for while another popup is open. Once all popups are dismissed, the strip must be back
    // at the game and not at a tab nobody sees.
    frame.tabs.ShowTimeBoosterScreen();
    DismissPopups(driver);
    EXPECT_EQ(frame.tabs.Destination().Get(), Tab::Game);

    Press("timeBoosterButton");
    Press("shopButton");
    EXPECT_FALSE(IsVisible("timeBoosterPopup"));
    EXPECT_TRUE(frame.shop.page.visible);

    frame.tabs.ShowTimeBoosterScreen();
    Wait(0.35);
    EXPECT_FALSE(frame.shop.page.visible);
    // Closed from outside, not by its own button. The destination must still return to the game
    // and the slide must end, or the buttons would stay locked.
    Main().hub.CloseCurrentScreen();
    Wait(0.25);
    EXPECT_EQ(frame.tabs.Destination().Get(), Tab::Game);
    EXPECT_FALSE(frame.tabs.IsSliding().Get());
}

TEST_F(Hud, ThePlusButtonsRestUnderAPopupButLeadAwayFromTheTimeBooster) {
    StartAs();
    Press("settingsButton");
    // The settings lie over the button, so this tap leads nowhere. Over the time booster the same
    // button closes the popup and opens the shop at its cash slots.
    driver.Tap("addCashButton");
    DismissPopups(driver);
    Press("timeBoosterButton");
    Press("addCashButton");
    EXPECT_FALSE(IsVisible("timeBoosterPopup"));
    EXPECT_TRUE(IsVisible("cashSlot0/slotButton"));
}

TEST_F(HudOnAShortScreen, WhileSavesFailANoticeSaysWhyAndWhereAndCoversNoControl) {
    StartAs({.lines = 3});
    // The names of everything that can be tapped, in tree order. Comparing two such lists shows
    // whether the notice hides a control or adds one of its own.
    const auto tappable = [this] {
        std::vector<std::string> names;
        for (const SeenNode& node : driver.Tree()) {
            // The lobby's banners take turns.
            if (node.tappable) names.push_back(node.name.ends_with("Banner") ? "banner" : node.name);
        }
        return names;
    };
    // Takes the same list with the settings open, then closes them, so that the floor is as before
    // for the next check.
    const auto withSettings = [&] {
        Main().hub.ShowSettingsPopup();
        Wait(0.4);
        auto names = tappable();
        Main().hub.settingsPopup.OnClose();
        Wait(0.4);
        return names;
    };
    const float settingsAt = Seen("settingsButton").area.y;
    const auto onTheFloor = tappable();
    const auto underAPopup = withSettings();

    for (const auto& [error, why] : {std::pair{std::errc::no_space_on_device, "the disk is full"},
                                     {std::errc::read_only_file_system, "cannot be written"}}) {
        driver.disk.FailEvery(FaultyFileSystem::Operation::Rename, error);
        // Leaves time for a save to be tried and to fail. In the second round the notice is
        // already up and must change its reason, not appear twice.
        Wait(4);
        EXPECT_THAT(TextOf("saveProblemText"), HasSubstr(why));
    }
    EXPECT_THAT(TextOf("saveFolderText"), HasSubstr(driver.DataFolder().string()));
    EXPECT_EQ(driver.FindAll("saveNotice").size(), 1u);
    EXPECT_GT(Seen("settingsButton").area.y, settingsAt);
    EXPECT_EQ(tappable(), onTheFloor);
    EXPECT_EQ(withSettings(), underAPopup);

    driver.disk.Heal();
    Wait(6);
    EXPECT_FALSE(IsVisible("saveNotice"));
    // The notice had pushed the button down. It must return to exactly the height noted at the
    // start.
    EXPECT_EQ(Seen("settingsButton").area.y, settingsAt);
}

TEST_F(Hud, OnlyGrowingCashRings) {
    StartAs({.cash = 5000});
    // Other sounds may have come before, so the test counts from here.
    const int heard = TimesHeard("coin");
    State().DecrementAmount(1000);
    EXPECT_EQ(TimesHeard("coin"), heard);
    State().playerMoney.Set(1'270'000);
    EXPECT_EQ(TimesHeard("coin"), heard + 1);
    EXPECT_EQ(TextOf("walletAmountText"), "1.3M");
}

TEST_F(Hud, EachCoinCountsWhenItLandsOrItsSceneEnds) {
    StartAs({.uranium = 10});
    {
        OwnFrame frame(Main());
        const auto fly = [&](AnimatedItemType type) {
            frame.wallet.MoveAnimatedItemToWalletPanel({400, 1400}, 20, type);
        };
        fly(AnimatedItemType::Uranium);
        fly(AnimatedItemType::Cash);
        Wait(0.55);
        Shot("flying");
        // After 0.55 seconds none has landed and the text still reads the 10 of the start. By
        // 0.675 two have, giving 12, and in the end 10 + 20 = 30.
        EXPECT_EQ(TextOf("rocketCoinsText"), "10");
        Wait(0.125);
        EXPECT_EQ(TextOf("rocketCoinsText"), "12");
        Wait(1.2);
        EXPECT_EQ(TextOf("rocketCoinsText"), "30");
        // Twenty of uranium and twenty of cash: each landing sounds, and both kinds share the
        // sound.
        EXPECT_EQ(TimesHeard("uranium_moved"), 40);
        EXPECT_FALSE(IsVisible("flyingItem"));

        fly(AnimatedItemType::Uranium);
        // The block ends with part of this second flight still in the air. Those coins must count
        // all the same, so 30 + 20 makes the 50 read after the scene change.
        Wait(0.8);
    }
    Game().locationSwitcher.SwitchTo(LocationType::Earth);
    Wait(2);
    EXPECT_EQ(TextOf("rocketCoinsText"), "50");
}

TEST_F(Hud, CoinsInFlightOutlastAKillButCannotBeSpentYet) {
    StartAs();
    auto frame = std::make_unique<OwnFrame>(Main());
    frame->wallet.MoveAnimatedItemToWalletPanel({400, 1400}, 20, AnimatedItemType::Uranium);
    // The moment at which two of the twenty have landed. Both are spent next, and the eighteen in
    // flight cannot cover a price of 1.
    Wait(0.675);
    Player().DecrementRocketCoins(2);
    EXPECT_FALSE(Player().CanDecrementRocketCoins(1));
    // Saves 20 less the 2 spent, with the coins in flight counted in, so 18 come back after the
    // kill.
    Player().SaveCurrentData();
    driver.Game().FinishFileWork();
    // Goes after the save is on disk, so its end cannot add to what was saved, and before the
    // kill, as it refers to the scene that the kill takes down.
    frame.reset();
    CrashAndRestart();
    AwaitMainScene();
    EXPECT_EQ(TextOf("rocketCoinsText"), "18");
}

TEST_F(Hud, TheRainIsTwentyIconsThatGoAfterFifteenSeconds) {
    StartAs();
    AdsRewardSpawner rain(Game(), Main().layers);
    // Counts only visible icons. Two calls of twenty each make the 40 expected below.
    const auto falling = [&] {
        return std::ranges::count_if(Main().layers.rain.Children(),
                                     [](const auto& node) { return node->visible && node->name == "rewardIcon"; });
    };
    rain.SpawnItems(RewardItemType::Money);
    rain.SpawnItems(RewardItemType::Tools);
    Wait(1.6);
    Shot("rain");
    Wait(1);
    EXPECT_EQ(falling(), 40);
    // Brings the time to about 17 seconds after the start, past the fifteen that the icons last.
    Wait(14.5);
    EXPECT_EQ(falling(), 0);
}

}  // namespace
}  // namespace lw
