/*
 * Assembles the main scene. The MainScene base builds the game systems, the layers and the
 * navigation hub from the project scope; MainSceneInstaller then builds the views on top of them,
 * wiring each by passing references to its constructor. Once the last view exists the game
 * controller is started. Since the wiring is done in member initialisers, the order of declaration
 * is the order of construction, and views are destroyed in reverse before the base.
 */
#include "app/main_scene_installer.hpp"

#include "app/project_context_installer.hpp"
#include "app/test_mode/cheat_popup.hpp"
#include "floor/camera/badge_docking.hpp"
#include "floor/camera/camera_shake.hpp"
#include "floor/camera/drag_camera.hpp"
#include "floor/delivery/delivery_crew.hpp"
#include "floor/delivery/delivery_presenter.hpp"
#include "floor/elevator/porter_presenter.hpp"
#include "floor/hints/tutorial_reminder_helper.hpp"
#include "floor/lines/production_lines.hpp"
#include "floor/managers/manager_popup_presenter.hpp"
#include "floor/rocket/minion_spawner.hpp"
#include "floor/rocket/playground_presenter.hpp"
#include "floor/scenery/scenery_layout.hpp"
#include "floor/scenery/underground_presenter.hpp"
#include "progression/eggs/black_hole_incubator_popup.hpp"
#include "progression/eggs/egg_incubator_popup.hpp"
#include "progression/eggs/egg_received_popup.hpp"
#include "progression/event/event_rewards_popup_presenter.hpp"
#include "progression/event/event_task_panel.hpp"
#include "progression/map/event_started_popup.hpp"
#include "progression/offers/offers.hpp"
#include "progression/quests/quest_panel_presenter.hpp"
#include "progression/shop/shop_screen_presenter.hpp"
#include "progression/shop/success_purchase_screen_presenter.hpp"
#include "progression/tools/tools_badge.hpp"
#include "progression/tools/tools_screen_presenter.hpp"
#include "progression/tools/tools_unlocked_popup.hpp"
#include "progression/visitors/instant_profit_minion.hpp"
#include "progression/visitors/instant_profit_popup.hpp"
#include "progression/visitors/ufo_presenter.hpp"
#include "progression/visitors/ufo_reward_popup.hpp"
#include "progression/workers/worker_details_popup.hpp"
#include "progression/workers/workers_screen_presenter.hpp"
#include "screens/badges/badges_and_popups_controller.hpp"
#include "screens/badges/delivery_x10_badge.hpp"
#include "screens/badges/discount_upgrade_badge.hpp"
#include "screens/badges/profit_badge.hpp"
#include "screens/boosters/delivery_x10_popup.hpp"
#include "screens/boosters/discount_upgrade_popup.hpp"
#include "screens/boosters/time_booster_screen_presenter.hpp"
#include "screens/hud/ads_reward_spawner.hpp"
#include "screens/hud/save_notice.hpp"
#include "screens/hud/wallet_presenter.hpp"
#include "screens/messages/interstitial_reward_popup.hpp"
#include "screens/messages/rate_us_popup.hpp"
#include "screens/navigation/back_key.hpp"
#include "screens/settings/settings_popup.hpp"
#include "screens/start/start_popups_controller.hpp"
#include "screens/start/welcome_back_popup.hpp"
#include "screens/tabs/bottom_panel_presenter.hpp"
#include "screens/tabs/tab_bar_screens_navigation_system.hpp"
#include "screens/tutorial/tutor_screen_controller.hpp"
#include "screens/upgrades/carrier_upgrade_popups.hpp"
#include "screens/upgrades/line_upgrade_popup.hpp"
#include "shell/notifications/push_notification_manager.hpp"

namespace lw {
namespace {

/// The views, in the order in which they are built. Each may use the ones above it.
class MainSceneInstaller final : public MainScene {
public:
    // The constructor's body runs after the base and all the views are built, so what Start sets
    // off can reach any of them. Starting the controller from a member initialiser would leave the
    // later views out.
    explicit MainSceneInstaller(ProjectContextInstaller& scope) : MainScene(scope) { controller.Start(); }

    // A destructor's body runs before the members are destroyed, so the ads are disposed of while
    // the views still exist. The ads manager itself belongs to the project and outlives this
    // scene.
    ~MainSceneInstaller() override { project.ads.Dispose(); }

    // Gives code that knows only MainScene a way to the spawner. The reference is good only as
    // long as this scene lives.
    MinionSpawner& WorldMinions() override { return minionSpawner_; }

private:
    // Needs nothing but the layers and is passed to views in nearly every group below, so it has
    // to stay first.
    TutorScreenController tutor_{layers};
    BackKey backKey_{project.stage, hub.stack, tutor_};

    // The frame of the main screen.
    TabBarScreensNavigationSystem tabs_{hub, layers};
    BottomPanelPresenter bottomPanel_{services, layers, tabs_, tutor_};
    WalletPresenter wallet_{services, layers, controller, hub, tabs_, tutor_};
    // One spawner is shared by the booster popups, the welcome back popup, the tools screen and
    // the UFO reward, so it must stay above them.
    AdsRewardSpawner rewardRain_{services, layers};
    SaveNotice saveNotice_{project.saveFile, layers};

    // The floor's scenery and camera.
    Scenery scenery_{floor, services.art};
    UndergroundPresenter underground_{services, floor};
    // One shake is shared by the camera and the playground. The camera takes it here, and the
    // playground can then move the view without knowing the camera.
    CameraShake cameraShake_{services.scheduler};
    // CurrentState is read while the scene is being built, which is one reason why the player's
    // data must be ready beforehand.
    DragCamera camera_{floor.world, services.player.CurrentState(), cameraShake_};
    BadgeDocking badgeDocking_{services.scheduler, camera_, layers};

    // The rocket site.
    RocketSiteLayout rocketSite_ = BuildRocketSiteLayout(floor.rocketSite, floor.signs, services.art);
    // Takes the wallet, so the frame of the main screen has to be built before the rocket site.
    // The playground and the delivery crew use this same spawner.
    MinionSpawner minionSpawner_{services, rocketSite_, wallet_, controller};
    PlaygroundPresenter playground_{services, rocketSite_, minionSpawner_, cameraShake_, controller};

    // The lines.
    ProductionLines lines_{{services, controller, hub, tutor_}, mining, floor};
    ManagerPopupPresenter managerPopup_{services, hub, tutor_};

    // The elevator and the delivery area.
    PorterPresenter elevator_{services, floor, delivery, tutor_};
    DeliveryCrew deliveryCrew_{services, floor, delivery, tutor_, minionSpawner_};
    // Joins the two ends of the delivery: it takes the elevator and the crew, so both must be
    // declared above it.
    DeliveryPresenter deliveryArea_{services, floor, hub, delivery, mining, tutor_, elevator_, deliveryCrew_};

    // Upgrades and hints.
    LineUpgradePopup lineUpgrade_{services, controller, hub, tutor_};
    ElevatorUpgradePopup elevatorUpgrade_{services, controller, delivery, hub};
    ShopUpgradePopup shopUpgrade_{services, controller, delivery, hub};
    // Looks at both the lines and the delivery area, so it can only follow the two groups that
    // build them.
    TutorialReminderHelper upgradeHints_{services, lines_, deliveryArea_};

    // Boosters and badges.
    ProfitBadge profitBadge_{services, layers, tabs_};
    DiscountUpgradeBadge discountBadge_{services, layers, hub, controller};
    DeliveryX10Badge deliveryX10Badge_{services, layers, hub};
    // Takes the delivery and discount badges but not the profit badge, which is built from the
    // services, the layers and the tabs alone.
    BadgesAndPopupsController badges_{services, deliveryX10Badge_, discountBadge_, delivery, tabs_, tutor_};
    TimeBoosterScreenPresenter timeBooster_{services, hub, tabs_, controller, rewardRain_};
    DeliveryX10Popup deliveryX10Popup_{services, hub, controller, rewardRain_};
    // Works with the same badge object that badges_ was given, so popup and controller share its
    // state.
    DiscountUpgradePopup discountPopup_{services, hub, discountBadge_, rewardRain_};

    // Starting up, and settings.
    SettingsPopup settings_{services, hub};
    // The cheats reach straight into five floor views. A view added to this list must be declared
    // above this line.
    CheatPopup cheats_{services, hub, {playground_, elevator_, deliveryArea_, lines_, deliveryCrew_}};
    WelcomeBackPopup welcomeBack_{services, hub, wallet_, rewardRain_};
    RateUsPopup rateUs_{services, hub};
    InterstitialRewardPopup interstitialReward_{services, hub, mining};
    // Also passed to the map further down, so it cannot be moved below the map.
    StartPopupsController startPopups_{services, controller, hub};

    // Quests and tools.
    QuestPanelPresenter questPanel_{services, layers, playground_, hub.stack, camera_};
    ToolsScreenPresenter toolsScreen_{services, tabs_, rewardRain_};
    ToolsBadge toolsBadge_{services.player, layers.leftBadges, tabs_, toolsScreen_};
    ToolsUnlockedPopup toolsUnlocked_{services, hub, tabs_};

    // Workers and eggs.
    WorkersScreenPresenter workers_{services, hub, tabs_, bottomPanel_};
    WorkerDetailsPopup workerDetails_{services, hub};
    EggIncubatorPopup eggIncubator_{services, hub};
    BlackHoleIncubatorPopup blackHoleIncubator_{services, hub};
    EggReceivedPopup eggReceived_{services, hub, layers.popups};
    // The lambda asks workers_ at the time of the call, not now. It captures this, and workers_ is
    // declared earlier and so destroyed later, which keeps the callback valid for as long as
    // reminders_ exists. It is given the notification port itself, not the project's notification
    // manager.
    PushNotificationManager reminders_{
        project.ports.notifications, services.player, [this] { return workers_.HasEmptyEggSlot(); },
        services.eventTimings,       services.clock,  services.scheduler};

    // The shop and its offers.
    const ShopContext shopContext_{services, controller, hub};
    SuccessPurchaseScreenPresenter successPurchase_{services, hub};
    ShopScreenPresenter shop_{shopContext_, tabs_, wallet_};
    // OfferShelf is called on the shop during construction, so the shop must be complete by then.
    // Swapping these two lines would call a method on an object that is not built.
    Offers offers_{shopContext_, layers, shop_.OfferShelf()};

    // Visitors.
    UfoPresenter ufo_{services, layers, hub, mining};
    // Takes the UFO presenter itself, so both work on the same visitor.
    UfoBadge ufoBadge_{services, layers, ufo_};
    UfoRewardPopup ufoReward_{services, {hub, controller, tabs_, bottomPanel_, wallet_, rewardRain_}};
    InstantProfitMinion instantProfitMinion_{services, layers, hub};
    InstantProfitPopup instantProfit_{services, hub, tabs_, bottomPanel_};

    // The map and the Moon event.
    MapScreenPresenter map_{services, {hub, tabs_, bottomPanel_, wallet_, tutor_, startPopups_}};
    // Takes the map, so it has to follow it.
    EventStartedPopup eventStarted_{services, hub, tabs_, bottomPanel_, map_};
    EventRewardsPopupPresenter eventRewards_{services, hub};
    EventTaskPanel eventTaskPanel_{services, layers, hub};
};

}  // namespace

// The mining, delivery and controller members are missing here because their initialisers stand in
// the class. They are built between core and floor, so core must be filled from the scope before
// them. The hub comes last, as it takes the layers.
MainScene::MainScene(ProjectContextInstaller& scope)
    : project(scope),
      services(scope.services),
      core{scope.player, scope.prefs, scope.scheduler, scope.ports.clock, scope.reporter, scope.ports.log},
      floor(scope.stage),
      layers(scope.stage),
      hub(services, scope.navigation, layers) {}

// The scene that is returned is already running, since its constructor starts the controller. The
// caller owns it, and the project must outlive it.
std::unique_ptr<Scene> InstallMainScene(ProjectContextInstaller& project) {
    return std::make_unique<MainSceneInstaller>(project);
}

}  // namespace lw
