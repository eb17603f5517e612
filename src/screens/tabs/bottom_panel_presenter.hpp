#pragma once

#include "screens/tabs/bottom_panel_layout.hpp"
#include "screens/tabs/i_tab_bar_screen_presenter.hpp"
#include "shell/services.hpp"

namespace lw {

class MainSceneLayers;
class TabBarScreensNavigationSystem;
class TutorScreenController;

/// The tab bar. It marks the place that the strip is heading for, and takes no taps during the slide.
class BottomPanelPresenter : Pinned {
public:
    BottomPanelPresenter(const Services& services, MainSceneLayers& layers, TabBarScreensNavigationSystem& tabs,
                         TutorScreenController& tutor);

    void SetWorkersBadgeActive(bool isActive, bool isEggAvailable);
    void SetMapBadgeActive(bool isActive) { view_.mapButtonBadge.visible = isActive; }
    void SetPanelState(bool state);

    /// Points at the map button, whose next tap then opens the map with its tutorial.
    void ShowMapTutor();

private:
    void ForwardTaps();
    void FollowProgress();
    void MarkCurrent(Tab tab);
    void LockTabBarButtons(bool value);
    void SetToolsAvailable(bool available);
    void UpdateTimeBoosterBadge();

    const Services& services_;
    TabBarScreensNavigationSystem& tabs_;
    TutorScreenController& tutor_;
    BottomPanelLayout view_;
    bool isMapTutor_ = false;
    Subscriptions subscriptions_;
};

}  // namespace lw
