/*
 * Wires up the single button of the popup that tells of a new event: a tap first points the player
 * towards the Moon and then closes the popup.
 */
#include "progression/map/event_started_popup.hpp"

#include "core/player/player_data.hpp"
#include "engine/ui/button.hpp"
#include "progression/event/event_layouts.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "screens/tabs/bottom_panel_presenter.hpp"
#include "screens/tabs/tab_bar_screens_navigation_system.hpp"

namespace lw {

EventStartedPopup::EventStartedPopup(const Services& services, MainScreenNavigationSystem& hub,
                                     const TabBarScreensNavigationSystem& tabs, BottomPanelPresenter& bottomPanel,
                                     MapScreenPresenter& map)
    : services_(services), tabs_(tabs), bottomPanel_(bottomPanel), map_(map) {
    click_ = BuildEventStartedLayout(hub.eventStartedPopup.Root()).clicked.Subscribe([this, &hub] {
        LeadToMoon();
        hub.eventStartedPopup.OnClose();
    });
}

void EventStartedPopup::LeadToMoon() {
    // Pointing at a map button that is still hidden would leave the player with nothing to tap.
    if (!services_.player.IsBottomPanelAvailable().Get()) return;
    // With the map already open the arrow can go straight to the Moon. From another tab the player
    // has to be shown the way to the map first.
    if (tabs_.IsMapActive()) return map_.OnEventTutor();
    bottomPanel_.ShowMapTutor();
}

}  // namespace lw
