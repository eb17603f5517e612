/*
 * Draws an egg at each show, stores it through EggGift and dresses the popup to match. The egg is
 * already in its slot, if one was free, when the buttons appear, so viewing and closing only lead
 * away from the popup. Watching the ad closes it and opens the egg at once, which also works when
 * no slot was free.
 */
#include "progression/visitors/instant_profit_popup.hpp"

#include <fmt/core.h>

#include "core/state/global_constant.hpp"
#include "engine/base/random.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "screens/tabs/tab_bar_screens_navigation_system.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/services.hpp"
#include "shell/sound/sounds_manager.hpp"
#include "shell/widgets/clicks.hpp"

namespace lw {
namespace {

// The article and the colour are kept with the rarity because the description text is formatted
// from all three.
struct Find {
    RarityType egg;
    const char* article;
    const char* color;
};

// The article fits the name that follows it: "an" before Epic, "a" before Rare and Legendary.
constexpr std::array Finds{Find{RarityType::Rare, "a", "#0085FF"}, Find{RarityType::Epic, "an", "#CE4FFF"},
                           Find{RarityType::Legendary, "a", "#FFE500"}};

}  // namespace

InstantProfitPopup::InstantProfitPopup(const Services& services, MainScreenNavigationSystem& hub,
                                       TabBarScreensNavigationSystem& tabs, BottomPanelPresenter& bottomPanel)
    : services_(services),
      screen_(hub.instantProfitForRewardedPopup),
      view_(BuildInstantProfitLayout(screen_.Root(), services.art)),
      adsButtonHelper_(view_.adsButton, services.ads),
      egg_(services, hub, bottomPanel) {
    screen_.holdsReward = true;
    subscriptions_ += hub.instantProfitForRewardedPopup.OnShowCallback.Subscribe([this] { OnShow(); });
    // An ad request does not outlast the popup that it was made from.
    subscriptions_ += screen_.OnHideCallback.Subscribe([this] { ad_.Cancel(); });
    subscriptions_ += Extension::ActionWithThrottle(view_.viewButton, [this, &tabs] {
        screen_.OnClose();
        tabs.ShowWorkersScreen();
    });
    subscriptions_ += Extension::ActionWithThrottle(view_.adsButton, [this] { WatchAd(); });
    subscriptions_ += Extension::ActionWithThrottle(view_.closeButton, [this] { Close(); });
    // A stray tap must not throw away an egg that has found no slot.
    subscriptions_ += screen_.BackgroundTapped().Subscribe([this] {
        if (egg_.IsStored()) screen_.OnClose();
    });
}

void InstantProfitPopup::OnShow() {
    const Find& find = services_.random.Pick(Finds);
    // Also sets the caption of the view button and disables it when there was no slot.
    egg_.Give(find.egg, view_.viewButton);
    view_.infoText.SetText(
        fmt::format(GlobalConstant::MinionRewardDescription, find.article, find.color, NameOf(find.egg)));
    // Parse may yield nothing, in which case the glow stays white.
    view_.eggLightning.tint = Color::Parse(find.color).value_or(Theme::White);
    view_.ShowEgg(services_.art, find.egg);
    adsButtonHelper_.ConfigureAdsButtonView();
}

void InstantProfitPopup::WatchAd() {
    services_.sounds.PlaySound(SoundEffectKey::buttop_tap);
    ad_ = services_.ads.ShowAds(EventKeys::instant_profit_for_rewarded, [this] {
        // The popup is closed before the egg opens, so the two screens do not compete.
        screen_.OnClose();
        egg_.OpenNow();
    });
}

void InstantProfitPopup::Close() {
    services_.sounds.PlaySound(SoundEffectKey::buttop_tap);
    // Nothing has to be stored here, as Give did that when the popup was shown.
    screen_.CloseWithInterstitial(services_.ads);
}

}  // namespace lw
