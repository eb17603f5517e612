/*
 * Runs the popup from the moment the hub shows it until it closes. Show keeps the amount and
 * writes it into both cards, and a watch keeps the ad button in step with the ads. Collect and
 * WatchAd both end in PayAndClose, which adds the money, saves and closes, while a tap on the
 * background goes straight to Close.
 */
#include "screens/start/welcome_back_popup.hpp"

#include "core/game/game_controller.hpp"
#include "core/money/money_text.hpp"
#include "core/player/player_data.hpp"
#include "core/time/time_text.hpp"
#include "engine/time/scheduler.hpp"
#include "screens/hud/ads_reward_spawner.hpp"
#include "screens/hud/wallet_presenter.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/analytics/event_reporter.hpp"
#include "shell/sound/sounds_manager.hpp"
#include "shell/widgets/ads_button_helper.hpp"

namespace lw {
namespace {

// The multiplied card's sticker and the X7 reward items show this number too, so the three change
// together.
constexpr double AdFactor = 7;
constexpr int FlyingBills = 5;

enum class AdStatus { Withheld, Loading, Ready };

// An ad that can be shown decides first. Otherwise an unlocked player gets Loading, which also
// covers the cool-down, and the rest get Withheld.
AdStatus AdStatusOf(const AdsManager& ads) {
    if (ads.CanShowInterstitial()) return AdStatus::Ready;
    return ads.AreInterstitialsUnlocked() ? AdStatus::Loading : AdStatus::Withheld;
}

void ShowAdStatus(AdButton& button, AdStatus status) {
    if (status == AdStatus::Withheld) return button.Withhold();
    button.SetAvailable(status == AdStatus::Ready);
}

}  // namespace

// The layout is built into the screen's root, so screen_ has to be declared before view_.
WelcomeBackPopup::WelcomeBackPopup(const Services& services, MainScreenNavigationSystem& hub, WalletPresenter& wallet,
                                   AdsRewardSpawner& rewardRain)
    : services_(services),
      screen_(hub.welcomeBackPopup),
      wallet_(wallet),
      rewardRain_(rewardRain),
      view_(BuildWelcomeBackLayout(screen_.Root(), services.art)) {
    screen_.holdsReward = true;
    screen_.backTapsBeside = true;
    subscriptions_ += hub.welcomeBackPopup.OnShowCallback.Subscribe([this](const auto& data) { Show(data); });
    subscriptions_ += view_.actionButton.clicked.Subscribe([this] { Collect(); });
    subscriptions_ += view_.adsButton.clicked.Subscribe([this] { WatchAd(); });
    // Leaves without paying the bonus.
    subscriptions_ += screen_.BackgroundTapped().Subscribe([this] { Close(); });
    subscriptions_ += screen_.OnHideCallback.Subscribe([this] { adWatch_.Cancel(); });
}

// The amount is stored because the buttons pay from it later. With 200 mined, the cards read 200
// and 1400.
void WelcomeBackPopup::Show(const WelcomeBackData& data) {
    minedOffline_ = data.minedOffline;
    view_.timeSpentText.SetText(Utils::GenerateLongTimeTextDays(data.timeSpent));
    view_.earningAmountText.SetText(Utils::LNToString(minedOffline_));
    view_.earningAdsAmountText.SetText(Utils::LNToString(minedOffline_ * AdFactor));
    // A loaded ad is not enough here: interstitials also have a cool-down, whose end nobody announces.
    adWatch_ = services_.scheduler.Watch([this] { return AdStatusOf(services_.ads); },
                                         [this](AdStatus status) { ShowAdStatus(view_.adsButton, status); });
    services_.reporter.ReportEvent(
        EventKeys::claimed_offline,
        {{EventKeys::offline_time, std::to_string(data.timeSpent)}, {EventKeys::money, minedOffline_.ToString()}});
}

void WelcomeBackPopup::Collect() {
    services_.sounds.PlaySound(SoundEffectKey::buttop_tap);
    // The flight starts before the popup closes, while the picture it takes off from is still in
    // place.
    wallet_.MoveAnimatedItemToWalletPanel(view_.cashImage.CanvasPosition(), FlyingBills, AnimatedItemType::Cash);
    PayAndClose(minedOffline_);
}

// The tap itself pays nothing: the popup stays open until the ad's callback grants the reward.
void WelcomeBackPopup::WatchAd() {
    services_.sounds.PlaySound(SoundEffectKey::buttop_tap);
    ad_ = services_.ads.ShowInterstitialWithReward(EventKeys::welcome_back, [this] {
        rewardRain_.SpawnItems(RewardItemType::X7);
        PayAndClose(minedOffline_ * AdFactor);
    });
}

void WelcomeBackPopup::PayAndClose(LargeNumber amount) {
    services_.player.CurrentState().IncrementMoney(amount);
    // Saved at once, so that the bonus does not depend on a later save.
    services_.player.SaveCurrentData();
    Close();
}

void WelcomeBackPopup::Close() {
    // After a watched ad this runs inside that ad's own callback; after a plain collect or a
    // background tap it drops an ad still under way.
    ad_.Cancel();
    screen_.OnClose();
}

}  // namespace lw
