#pragma once

#include "progression/map/map_screen_presenter.hpp"

namespace lw {

/// Tells that a Moon event has opened, and leads the player to it.
class EventStartedPopup : Pinned {
public:
    EventStartedPopup(const Services& services, MainScreenNavigationSystem& hub,
                      const TabBarScreensNavigationSystem& tabs, BottomPanelPresenter& bottomPanel,
                      MapScreenPresenter& map);

private:
    void LeadToMoon();

    const Services& services_;
    const TabBarScreensNavigationSystem& tabs_;
    BottomPanelPresenter& bottomPanel_;
    MapScreenPresenter& map_;
    Subscription click_;
};

}  // namespace lw
