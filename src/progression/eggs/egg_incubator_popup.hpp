#pragma once

#include "progression/eggs/card_reveal.hpp"
#include "screens/navigation/screen_presenter.hpp"

namespace lw {

class MainScreenNavigationSystem;

/// Opens one of the player's waiting eggs. The cards are granted as it is shown; the rest is the reveal.
class EggIncubatorPopup : Pinned {
public:
    EggIncubatorPopup(const Services& services, MainScreenNavigationSystem& hub);

private:
    void OnShow(RarityType egg);
    void Report(RarityType egg, const CardGrant& grant);
    void PlayAppearAnimation();
    void StopAnimations();
    void ViewWorker();

    const Services& services_;
    MainScreenNavigationSystem& hub_;
    Screen<RarityType>& screen_;
    EggIncubatorLayout view_;
    CardReveal reveal_;
    WorkerSlotData* worker_ = nullptr;
    Subscription appearing_;
    Subscriptions subscriptions_;
};

}  // namespace lw
