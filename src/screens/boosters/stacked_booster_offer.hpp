#pragma once

#include "core/analytics/event_keys.hpp"
#include "core/state/enums.hpp"
#include "engine/signals/property.hpp"
#include "screens/boosters/booster_layouts.hpp"
#include "screens/boosters/stacked_booster.hpp"
#include "shell/services.hpp"
#include "shell/widgets/ads_button_helper.hpp"

namespace lw {

class AdsRewardSpawner;
class GameController;

/// Sells more time of a booster for an ad, for as long as that fits under the cap.
class StackedBoosterOffer : Pinned {
public:
    struct Terms {
        StackedBooster booster;
        const Property<std::int64_t>& timeLeft;
        EventKeys placement;
        RewardItemType rain;
        const char* invitation;
        const char* capReached;
    };

    StackedBoosterOffer(const Services& services, const StackedBoosterLayout& view, GameController& controller,
                        AdsRewardSpawner& rain, const Terms& terms);

    void RefreshAdButton() { adsButtonHelper_.ConfigureAdsButtonView(); }

    /// The ad has paid, and the time is added.
    Signal<> granted;

private:
    void ShowTimeLeft(std::int64_t timeLeft);
    void UpdateWatchButton();
    void WatchAd();
    void OnAdsShowed();

    const Services& services_;
    StackedBoosterLayout view_;
    GameController& controller_;
    AdsRewardSpawner& rain_;
    Terms terms_;
    AdsButtonHelper adsButtonHelper_;
    bool isProgressAnimated_ = false;
    Subscription ad_;
    Subscriptions subscriptions_;
};

}  // namespace lw
