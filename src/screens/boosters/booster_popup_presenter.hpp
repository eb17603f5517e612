#pragma once

#include "screens/boosters/booster_layouts.hpp"
#include "screens/navigation/screen_presenter.hpp"
#include "shell/services.hpp"
#include "shell/widgets/ads_button_helper.hpp"

namespace lw {

class GameController;
class MainSceneLayers;

/// Offers the time booster on a scale of twelve hours, for at most six ads a run. Nothing in the game opens it.
class BoosterPopupPresenter : Pinned {
public:
    BoosterPopupPresenter(const Services& services, NavigationSystem& navigation, MainSceneLayers& layers,
                          GameController& controller);

    Screen<> screen;

private:
    void ShowTimeLeft(std::int64_t timeLeft);

    const Services& services_;
    BoosterPopupLayout view_;
    AdsButtonHelper adsButtonHelper_;
    Subscription ad_;
    Subscriptions subscriptions_;
};

}  // namespace lw
