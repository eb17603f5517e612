/*
 * Offers the time booster in a popup with its own cap. The view follows adsBoosterTimeLeft: on a
 * change, ShowTimeLeft works out the whole view from the time and the ad counter. The ad's
 * callback grants the booster and does not redraw anything itself. The screen's root has to exist
 * before the view is built in it, and the view before the button helper, so the order of the
 * members matters.
 */
#include "screens/boosters/booster_popup_presenter.hpp"

#include "core/player/player_data.hpp"
#include "core/time/time_text.hpp"
#include "screens/boosters/stacked_booster.hpp"
#include "screens/navigation/main_scene_layers.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/widgets/progress_bar_helper.hpp"

namespace lw {
namespace {

constexpr int MaxAdsAllowed = 6;
// Differs from TimeBooster in the cap, which is six times perAd here, so the time of one ad fills
// a sixth of the bar.
constexpr StackedBooster Booster{TimeBooster.type, TimeBooster.multiplier, TimeBooster.perAd,
                                 MaxAdsAllowed* TimeBooster.perAd};

}  // namespace

BoosterPopupPresenter::BoosterPopupPresenter(const Services& services, NavigationSystem& navigation,
                                             MainSceneLayers& layers, GameController& controller)
    : screen(navigation, layers.popups, "boosterPopup", ScreenPresenter::Transitions::ShowAndHide),
      services_(services),
      view_(BuildBoosterPopupLayout(screen.Root(), services.art)),
      adsButtonHelper_(view_.watchAdButton, services.ads) {
    subscriptions_ += services.player.CurrentState().adsBoosterTimeLeft.Subscribe(
        [this](std::int64_t left) { ShowTimeLeft(std::max<std::int64_t>(left, 0)); });
    subscriptions_ += view_.watchAdButton.clicked.Subscribe([this, &controller] {
        ad_ = services_.ads.ShowAds(EventKeys::get_boost,
                                    [this, &controller] { Booster.Grant(controller, services_.player); });
    });
    subscriptions_ += view_.cancelButton.clicked.Subscribe([this] { screen.OnClose(); });
    subscriptions_ += screen.CloseOnBackgroundTap();
}

void BoosterPopupPresenter::ShowTimeLeft(std::int64_t timeLeft) {
    const bool isRunning = timeLeft > 0;
    // The limit holds only while time is left: with six ads counted and one second to go the
    // button is hidden, and at zero it is back.
    const bool isUsedUp = isRunning && services_.player.CurrentState().adsCounter >= MaxAdsAllowed;
    const std::string time = Utils::GenerateShotTimeTextHours(timeLeft);
    view_.gauge.remainingTimeText.SetText(time);
    view_.gauge.currentProgressBar.Progress(Booster.ShareOfCap(timeLeft));
    view_.gauge.ShowReach(isUsedUp ? 0 : Booster.ShareOfCap(Booster.WithOneMoreAd(timeLeft)));
    view_.gauge.progressTexts.visible = isRunning;
    view_.largeButton.visible = isUsedUp;
    view_.largeButtonText.SetText("Next video: " + time);
    view_.watchAdButton.visible = !isUsedUp;
    view_.watchAdButton.label.SetText(isRunning ? "Watch More" : "Watch Ad");
}

}  // namespace lw
