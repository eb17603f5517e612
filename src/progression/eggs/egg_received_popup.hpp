#pragma once

#include "progression/eggs/incubator_layouts.hpp"
#include "screens/navigation/screen_presenter.hpp"

namespace lw {

class MainScreenNavigationSystem;
struct Services;

/// Shows an egg, Common to Legendary, and offers to open it at once. It stays open beneath the incubator.
class EggReceivedPopup : Pinned {
public:
    EggReceivedPopup(const Services& services, MainScreenNavigationSystem& hub, Node& layer);

    Screen<RarityType> screen;

private:
    void OnShow(RarityType egg);
    void OpenNow();

    const Services& services_;
    MainScreenNavigationSystem& hub_;
    EggReceivedLayout view_;
    RarityType egg_ = RarityType::Common;
    Subscriptions subscriptions_;
};

}  // namespace lw
