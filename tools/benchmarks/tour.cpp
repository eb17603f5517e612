/*
 * Drives the game through its screens by taps, wheel turns and direct calls to the hub, playing
 * frames all the while for a caller to measure. StartLateGame has to come first, since the tour
 * needs a game that is already running. Within the tour, VisitFloor enters the main scene before
 * the tabs and popups, which depend on that scene, and it does so again after the change of
 * location.
 */
#include "tour.hpp"

#include <array>

#include "app/main_scene_installer.hpp"
#include "app/project_context_installer.hpp"
#include "playtest/driver.hpp"
#include "playtest/veteran.hpp"

namespace lw {
namespace {

using Hub = MainScreenNavigationSystem;

constexpr double GlanceSeconds = 0.6;

void ScrollDown(Driver& driver, int frames) {
    Stage& stage = driver.Game().GetStage();
    while (frames-- > 0) {
        // One turn of the wheel goes with each frame, so the count sets both how far the view is
        // scrolled and how many frames are played: 45 frames make 45 turns of -0.6.
        stage.pointer.Wheel(stage.Size() / 2, -0.6F);
        driver.Frame();
    }
}

void VisitTabs(Driver& driver) {
    for (const char* tab :
         {"shopButton", "toolsBoosterButton", "workersUpgradeButton", "mapButton", "timeBoosterButton"}) {
        driver.Tap(tab);
        driver.Wait(GlanceSeconds);
        ScrollDown(driver, 45);
        DismissPopups(driver);
        // Looked for only after the popups are gone, and tapped only if it is found, so a tab
        // without this button does not break the tour.
        if (driver.Find("buildButton")) driver.Tap("buildButton");
        driver.Wait(GlanceSeconds);
    }
}

void VisitPopups(Driver& driver) {
    MainScene& scene = *driver.Game().GetMainScene();
    // One function type holds both the hub's own methods and the lambdas that supply arguments, so
    // the loop below can treat them alike. The scene is captured by reference and must stay alive
    // until the loop is done.
    const auto popups = std::to_array<std::function<void(Hub&)>>({
        &Hub::ShowUpgradeElevator,
        &Hub::ShowUpgradeShop,
        &Hub::ShowSettingsPopup,
        &Hub::ShowX2ForeverOfferScreen,
        &Hub::ShowDailyDeliveryOfferScreen,
        &Hub::ShowThisMonthOfferScreen,
        &Hub::ShowOfferInstantCashPopup,
        &Hub::ShowDeliveryX10Popup,
        &Hub::ShowDiscountUpgradePopup,
        &Hub::ShowInstantProfitForRewardedPopup,
        &Hub::ShowInterstitialRewardPopup,
        &Hub::ShowNewEventPopup,
        &Hub::ShowCheatPopup,
        [&](Hub& hub) { hub.ShowUpgradeModelPopup(scene.mining.Generators().front()); },
        [](Hub& hub) { hub.ShowManagerPopup({}); },
        [](Hub& hub) {
            hub.ShowWelcomeBack({1e9, 7200});
        },
        [](Hub& hub) { hub.ShowUfoRewardPopup({}); },
        [](Hub& hub) { hub.ShowToolsUnlockedPopup({}); },
        [](Hub& hub) { hub.ShowRateUsPopup({}); },
        [](Hub& hub) { hub.ShowSuccessPurchasePopup({}); },
        [](Hub& hub) { hub.ShowEventRewardsPopup({}); },
        [](Hub& hub) { hub.OpenEgg(RarityType::Epic); },
        [](Hub& hub) { hub.OpenEgg(RarityType::BlackHole); },
    });
    for (const auto& show : popups) {
        show(scene.hub);
        driver.Wait(GlanceSeconds);
        // Closed before the next one is shown, so that each popup is seen without the one before
        // it.
        DismissPopups(driver);
    }
}

void VisitFloor(Driver& driver, int framesDown) {
    EnterMainScene(driver);
    DismissPopups(driver);
    ScrollDown(driver, framesDown);
}

}  // namespace

void StartLateGame(Driver& driver) {
    const auto spreadLevels = [](GameState& state) {
        for (int id = 0; id < SettingsSO::LineCount; ++id) state.catwalkStates[id].levelCount = 800 - 27 * id;
    };
    WriteVeteranSave(driver, {.lines = SettingsSO::LineCount, .rocketStages = 8, .adjust = spreadLevels});
    driver.Start();
}

void TourTheScreens(Driver& driver) {
    VisitFloor(driver, 300);
    VisitTabs(driver);
    VisitPopups(driver);

    ProjectContextInstaller& project = driver.Game().Project();
    project.locationSwitcher.SwitchTo(LocationType::Moon);
    driver.Frame();
    VisitFloor(driver, 60);
    // Without this check, a switch that did not happen would go unnoticed, and the tour would
    // visit the first location twice.
    if (project.player.CurrentLocation() != LocationType::Moon) throw DriverError("the tour did not reach the Moon");
    VisitTabs(driver);
}

}  // namespace lw
