/*
 * Runs the offer of one booster, from the tap on the button through the ad to the added time. The
 * time left drives the gauge, the text and the button, while the ad's readiness drives the button
 * alone, so both signals end in the same button update. After a paid ad, a flag carries the news
 * to the next redraw of the bar.
 */
#include "screens/boosters/stacked_booster_offer.hpp"

#include "core/time/time_text.hpp"
#include "screens/hud/ads_reward_spawner.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/sound/sounds_manager.hpp"
#include "shell/widgets/progress_bar_helper.hpp"

namespace lw {

StackedBoosterOffer::StackedBoosterOffer(const Services& services, const StackedBoosterLayout& view,
                                         GameController& controller, AdsRewardSpawner& rain, const Terms& terms)
    : services_(services),
      view_(view),
      controller_(controller),
      rain_(rain),
      terms_(terms),
      adsButtonHelper_(view.watchAdButton, services.ads) {
    subscriptions_ += terms.timeLeft.Subscribe([this](std::int64_t left) { ShowTimeLeft(left); });
    subscriptions_ += services.ads.IsReady().Subscribe([this] { UpdateWatchButton(); });
    subscriptions_ += view.watchAdButton.clicked.Subscribe([this] { WatchAd(); });
}

void StackedBoosterOffer::ShowTimeLeft(std::int64_t timeLeft) {
    const StackedBooster& booster = terms_.booster;
    const BoosterGauge& gauge = view_.gauge;
    gauge.remainingTimeText.SetText(Utils::GenerateShotTimeTextHours(std::max<std::int64_t>(timeLeft, 0)));
    // The exchange clears the flag as it reads it, so one redraw after an ad is animated and later
    // ones are set directly.
    if (std::exchange(isProgressAnimated_, false)) {
        gauge.currentProgressBar.AnimatedProgress(booster.ShareOfCap(timeLeft), true);
    } else {
        gauge.currentProgressBar.Progress(booster.ShareOfCap(timeLeft));
    }
    const bool canExtend = booster.CanExtend(timeLeft);
    // With a cap of 100 and 30 an ad, 40 left shows a reach of 0.7. At 70 left an ad would give
    // exactly 100, which is not below the cap, so the reach is 0.
    gauge.ShowReach(canExtend ? booster.ShareOfCap(booster.WithOneMoreAd(timeLeft)) : 0);
    view_.infoText.SetText(canExtend ? terms_.invitation : terms_.capReached);
    UpdateWatchButton();
}

void StackedBoosterOffer::UpdateWatchButton() {
    view_.watchAdButton.visible = services_.ads.IsReady().Get() && terms_.booster.CanExtend(terms_.timeLeft.Get());
}

void StackedBoosterOffer::WatchAd() {
    services_.sounds.PlaySound(SoundEffectKey::buttop_tap);
    ad_ = services_.ads.ShowAds(terms_.placement, [this] { OnAdsShowed(); });
}

void StackedBoosterOffer::OnAdsShowed() {
    // Raised before the grant, so that a redraw caused by the grant already finds it.
    isProgressAnimated_ = true;
    rain_.SpawnItems(terms_.rain);
    terms_.booster.Grant(controller_, services_.player);
    RefreshAdButton();
    granted.Emit();
}

}  // namespace lw
