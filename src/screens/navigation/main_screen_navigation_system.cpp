/*
 * Gives the main scene one place to open its popups from. The methods pair a popup with its
 * opening sound, where it has one, and choose how it enters the navigation stack: through Show,
 * through ShowOrWait, or with an explicit order that depends on the tutorial. The constructor also
 * adds the settings button, and in test mode two more, to the right badge column, and has the gift
 * popup follow each interstitial.
 */
#include "screens/navigation/main_screen_navigation_system.hpp"

#include "core/game/game_controller.hpp"
#include "core/player/player_data.hpp"
#include "core/settings/app_settings.hpp"
#include "screens/navigation/main_scene_layers.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/sound/sounds_manager.hpp"
#include "shell/widgets/kit.hpp"

namespace lw {
namespace {

/// During the tutorial a popup stays beneath the overlay that points at it.
NavigationSystem::Order OnTopIf(bool condition) {
    return condition ? NavigationSystem::Order::OnTop : NavigationSystem::Order::InPlace;
}

}  // namespace

MainScreenNavigationSystem::MainScreenNavigationSystem(const Services& services, NavigationSystem& navigation,
                                                       MainSceneLayers& layers)
    : stack(navigation), services_(services), layer_(layers.popups) {
    AddSettingsButton(layers);
    // Decided once, at construction: switching the setting later neither adds nor removes these
    // buttons.
    if (services.settings.isTestMode) AddTestButtons(layers);
    subscriptions_ += services.ads.InterstitialHidden().Subscribe([this] { ShowInterstitialRewardPopup(); });
}

void MainScreenNavigationSystem::AddSettingsButton(MainSceneLayers& layers) {
    auto& settingsButton =
        layers.rightBadges.Add<IconButton>({.name = "settingsButton"}, Tone::Slate, "icons/settings");
    // The settings button comes and goes with the bottom panel. Hiding it is enough to free its
    // place, because BadgeColumn skips hidden badges when it docks them.
    subscriptions_ += services_.player.IsBottomPanelAvailable().Subscribe(
        [&settingsButton](bool on) { settingsButton.visible = on; });
    subscriptions_ += settingsButton.clicked.Subscribe([this] {
        services_.sounds.PlaySound(SoundEffectKey::buttop_tap);
        ShowSettingsPopup();
    });
}

void MainScreenNavigationSystem::AddTestButtons(MainSceneLayers& layers) {
    auto& adDebuggerButton = layers.rightBadges.Add<IconButton>({.name = "adDebuggerButton"}, Tone::Orange, "icons/ad");
    auto& addMoneyButton =
        layers.rightBadges.Add<IconButton>({.name = "addMoneyButton"}, Tone::Orange, "currency/cash");
    subscriptions_ += adDebuggerButton.clicked.Subscribe([this] { services_.ads.ShowDebugger(); });
    subscriptions_ += addMoneyButton.clicked.Subscribe([this] {
        GameState& state = services_.player.CurrentState();
        // Adds one and a half times what the player has, so 100 becomes 250. With no money the
        // button adds nothing.
        state.IncrementMoney(state.Money() * 1.5);
    });
}

void MainScreenNavigationSystem::ShowInstantProfitForRewardedPopup() {
    services_.sounds.PlaySound(SoundEffectKey::shop_open);
    Show(instantProfitForRewardedPopup);
}

void MainScreenNavigationSystem::ShowUpgradeElevator() {
    services_.sounds.PlaySound(SoundEffectKey::elevator_open_alternative);
    Show(upgradeElevatorPopup);
}

void MainScreenNavigationSystem::ShowUpgradeShop() {
    services_.sounds.PlaySound(SoundEffectKey::shop_open);
    Show(upgradeShopPopup);
}

void MainScreenNavigationSystem::ShowUpgradeModelPopup(MinerGenerator& minerGenerator) {
    services_.sounds.PlaySound(SoundEffectKey::conveyer_opened);
    // The order hangs on the phase alone: InPlace at phase 0, OnTop at any other. The generator is
    // passed by address and not copied, so it must live as long as the popup uses it.
    stack.Show(upgradeCatwalkPopup, OnTopIf(services_.player.CurrentState().tutorialPhase != 0), &minerGenerator);
}

void MainScreenNavigationSystem::ShowManagerPopup(const ManagerInfo& managerInfo) {
    // Unlike the catwalk popup, this one waits for the whole tutorial to be finished before it is
    // shown on top.
    stack.Show(managerPopup, OnTopIf(services_.player.CurrentState().IsTutorialFinished()), managerInfo);
}

void MainScreenNavigationSystem::ShowWelcomeBack(const WelcomeBackData& welcomeBackData) {
    stack.ShowOrWait(welcomeBackPopup, welcomeBackData);
}

void MainScreenNavigationSystem::OpenEgg(RarityType egg) {
    // Recorded in the player's data before any popup is asked for, so the egg is already there
    // whichever of the two popups opens.
    services_.player.AddEggToOpen(egg);
    // This rarity has a popup of its own, which takes no argument; the other rarities share one
    // that is told which egg it is for.
    if (egg == RarityType::BlackHole) return ShowBlackHoleIncubatorPopup();
    ShowEggIncubatorPopup(egg);
}

void MainScreenNavigationSystem::ShowSuccessPurchasePopup(const SettingsSO::ViewInfo& info,
                                                          std::function<void()> onClose) {
    // The callback was taken by value, so it can be moved on into the popup's data without another
    // copy.
    stack.ShowOrWait(successPurchasePopup, {info, std::move(onClose)});
}

void MainScreenNavigationSystem::ShowEventRewardsPopup(const EventRewardsPopupInfo& info) {
    // The same popup enters the stack in two ways: with rewards to claim it goes through
    // ShowOrWait and the method ends here, while any other type goes through Show.
    if (info.PopupType == EventRewardsPopupType::ClaimRewards) return stack.ShowOrWait(eventRewardsPopup, info);
    Show(eventRewardsPopup, info);
}

}  // namespace lw
