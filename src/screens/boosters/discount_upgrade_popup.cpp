/*
 * Gives the upgrade discount for one ad. A tap leads from WatchAd through the ads manager to
 * OnAdsShowed, which starts the discount on the badge and closes the popup. The time and state of
 * the discount stay with the badge, so the popup keeps neither.
 */
#include "screens/boosters/discount_upgrade_popup.hpp"

#include "screens/badges/discount_upgrade_badge.hpp"
#include "screens/hud/ads_reward_spawner.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/sound/sounds_manager.hpp"
#include "shell/widgets/clicks.hpp"

namespace lw {

DiscountUpgradePopup::DiscountUpgradePopup(const Services& services, MainScreenNavigationSystem& hub,
                                           DiscountUpgradeBadge& badge, AdsRewardSpawner& rain)
    : services_(services),
      screen_(hub.discountUpgradePopup),
      badge_(badge),
      rain_(rain),
      view_(BuildDiscountUpgradeLayout(screen_.Root(), services.art)),
      adsButtonHelper_(view_.watchAdButton, services.ads) {
    subscriptions_ +=
        hub.discountUpgradePopup.OnShowCallback.Subscribe([this] { adsButtonHelper_.ConfigureAdsButtonView(); });
    subscriptions_ += Extension::ActionWithThrottle(view_.watchAdButton, [this] { WatchAd(); });
    // The close button goes by way of an interstitial, unlike the close that follows a watched ad.
    subscriptions_ +=
        Extension::ActionWithThrottle(view_.closeButton, [this] { screen_.CloseWithInterstitial(services_.ads); });
    subscriptions_ += screen_.CloseOnBackgroundTap();
}

void DiscountUpgradePopup::WatchAd() {
    services_.sounds.PlaySound(SoundEffectKey::buttop_tap);
    // The reward is given in the callback, not when the ad is asked for.
    ad_ = services_.ads.ShowAds(EventKeys::get_discount_upgrade, [this] { OnAdsShowed(); });
}

void DiscountUpgradePopup::OnAdsShowed() {
    rain_.SpawnItems(RewardItemType::DiscountUpgrade);
    badge_.StartDiscount();
    screen_.OnClose();
}

}  // namespace lw
