/*
 * Shows the time left on a HUD button while the player is on the Moon, and opens the rewards popup
 * in its claim mode when tapped.
 */
#include "progression/event/event_task_panel.hpp"

#include "core/player/player_data.hpp"
#include "engine/time/scheduler.hpp"
#include "progression/event/event_countdown.hpp"
#include "screens/navigation/main_scene_layers.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "shell/widgets/kit.hpp"

namespace lw {

EventTaskPanel::EventTaskPanel(const Services& services, MainSceneLayers& layers, MainScreenNavigationSystem& hub)
    : services_(services), view_(BuildEventTaskPanelLayout(layers.hud)) {
    layers.DockUnder(view_.button);
    view_.button.visible = services.player.CurrentLocation() == LocationType::Moon;
    // The location is read once, here. Off the Moon the button stays hidden, and neither taps nor
    // ticks are subscribed.
    if (!view_.button.visible) return;
    subscriptions_ +=
        view_.button.clicked.Subscribe([&hub] { hub.ShowEventRewardsPopup({EventRewardsPopupType::ClaimRewards}); });
    subscriptions_ += services.scheduler.Every(1, [this] { Refresh(); });
    // Fills the label without waiting for the first tick, so "Ended" does not show during an open
    // event.
    Refresh();
}

void EventTaskPanel::Refresh() {
    if (services_.player.IsMoonEventAvailable()) view_.timeLeft.SetText(EventCountdownText(services_));
}

}  // namespace lw
