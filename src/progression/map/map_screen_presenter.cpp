/*
 * Ties the planets on the map to travel, and keeps the event's state in step with the clock. Once
 * a second Tick asks whether the event is available, and then either ends it or redraws its state
 * and, while it is open, announces it. Taps on the Moon and on Join are held back by rewards that
 * are still to be claimed. For a player on the Moon the end takes two passes: the first sends them
 * to the Earth, and the clean-up follows in a later Tick, once they are there.
 */
#include "progression/map/map_screen_presenter.hpp"

#include "core/player/location_switcher.hpp"
#include "core/player/player_data.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/ui/button.hpp"
#include "progression/event/event_countdown.hpp"
#include "screens/hud/wallet_presenter.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "screens/start/start_popups_controller.hpp"
#include "screens/tabs/bottom_panel_presenter.hpp"
#include "screens/tabs/tab_bar_screens_navigation_system.hpp"
#include "screens/tutorial/tutor_screen_controller.hpp"

namespace lw {
namespace {

EventPlanetState PlanetStateOf(const PlayerData& player) {
    // The lock is tested first, so a locked event reads as Locked whatever its availability.
    if (player.IsMoonEventLocked()) return EventPlanetState::Locked;
    return player.IsMoonEventAvailable() ? EventPlanetState::Available : EventPlanetState::NotAvailable;
}

}  // namespace

// The members are built in the order of their declaration. `with_` has to precede `view_`, whose
// root comes from the tabs, and `services_` has to precede the planets, since IsOnMoon reads it.
MapScreenPresenter::MapScreenPresenter(const Services& services, const Collaborators& collaborators)
    : services_(services),
      with_(collaborators),
      view_(BuildMapLayout(with_.tabs.Register(Tab::Map, *this))),
      earth_(view_.earth, !IsOnMoon()),
      eventPlanet_(view_.moon, view_.event, IsOnMoon()),
      lastMoonEventAvailable_(services.player.IsMoonEventAvailable()) {
    view_.homeSign.visible = IsOnMoon();
    subscriptions_ += earth_.Clicked().Subscribe([this] { OnClickedPlanet(LocationType::Earth); });
    subscriptions_ += eventPlanet_.Clicked().Subscribe([this] { OnClickedPlanet(LocationType::Moon); });
    subscriptions_ += eventPlanet_.JoinClicked().Subscribe([this] { OnClickedJoin(); });
    subscriptions_ += eventPlanet_.ViewClicked().Subscribe(
        [this] { with_.hub.ShowEventRewardsPopup({EventRewardsPopupType::ViewEvent}); });
    subscriptions_ += services.scheduler.Every(1, [this] { Tick(); });
    ShowEventState();
}

void MapScreenPresenter::OnShow(const TabRequest& /*request*/) {
    with_.wallet.SetMainCash();
    with_.wallet.SetCashText(true);
    ShowEventState();
}

void MapScreenPresenter::OnPlace(const TabRequest& request) {
    if (request.isMapTutor) OnEventTutor();
}

void MapScreenPresenter::OnClose() {
    // Undoes what OnShow did to the wallet, so a change to one needs its match in the other.
    with_.wallet.SetCurrentCash();
    with_.wallet.SetCashText(false);
}

void MapScreenPresenter::OnEventTutor() {
    // The highlight comes first, because ShowEventState looks at the tutor's target to decide
    // whether Join is enabled.
    with_.tutor.ShowAreaHighlight(eventPlanet_.GetButton(), ArrowPosition::top);
    ShowEventState();
}

void MapScreenPresenter::OnClickedPlanet(LocationType location) {
    const PlayerData& player = services_.player;
    if (location == player.CurrentLocation()) return;
    // Availability is tested first, so a tap on the Moon of a closed event does nothing at all,
    // not even open the claim popup. The way to the Earth has no conditions.
    if (location == LocationType::Moon && (!player.IsMoonEventAvailable() || AskToClaimFirst())) return;
    services_.locationSwitcher.SwitchTo(location);
}

void MapScreenPresenter::OnClickedJoin() {
    if (!AskToClaimFirst()) with_.hub.ShowEventRewardsPopup({EventRewardsPopupType::JoinEvent});
}

// Two events share one list of tasks, so what the last one left ticked would swallow the next one's ticks.
bool MapScreenPresenter::AskToClaimFirst() {
    if (!services_.player.CanClaimEventRewards()) return false;
    with_.hub.ShowEventRewardsPopup({EventRewardsPopupType::ClaimRewards});
    return true;
}

void MapScreenPresenter::Tick() {
    const bool isAvailable = services_.player.IsMoonEventAvailable();
    // The exchange stands to the left of && so that it runs on every tick. Placed after
    // `!isAvailable` it would be skipped while the event is open, the opening would never be
    // stored, and the close would go unnoticed.
    const bool hasJustClosed = std::exchange(lastMoonEventAvailable_, isAvailable) && !isAvailable;
    // A player who was brought home arrives after the close, and a game that sleeps through Monday never sees it.
    const bool isHomeAfterClose = !isAvailable && !IsOnMoon() && services_.player.IsMoonStateExist();
    if (hasJustClosed || isHomeAfterClose || services_.player.IsMoonStateOld()) return EndEvent();
    ShowEventState();
    if (isAvailable) AnnounceEvent();
}

void MapScreenPresenter::ShowEventState() {
    const EventPlanetState state = PlanetStateOf(services_.player);
    eventPlanet_.ConfigureEvent(state, EventCountdown(services_));
    // While the arrow points at the Moon nothing else takes a tap, so nothing else may invite one.
    eventPlanet_.SetJoinEnabled(with_.tutor.Target() != &eventPlanet_.GetButton());
    with_.bottomPanel.SetMapBadgeActive(state == EventPlanetState::Available && !IsOnMoon());
}

void MapScreenPresenter::AnnounceEvent() {
    // This is reached every second while the event is open, so the popup is offered again and
    // again until a Moon state exists. It waits for the bottom panel, without which the popup
    // could not lead the player anywhere.
    if (services_.player.IsMoonStateExist() || !services_.player.IsBottomPanelAvailable().Get()) return;
    with_.startPopups.TryAddNewEventPopup();
}

void MapScreenPresenter::EndEvent() {
    // The Moon state is left in place on this path. Once the player is on the Earth, Tick finds it
    // there and calls this method again for the rest.
    if (IsOnMoon()) return services_.locationSwitcher.SwitchTo(LocationType::Earth);
    // With the state gone, `isHomeAfterClose` is false on the next tick, so the end is not handled
    // over and over.
    services_.player.RemoveMoonState();
    services_.player.SaveCurrentData();
    with_.startPopups.AddEventRewardsPopup();
    ShowEventState();
}

bool MapScreenPresenter::IsOnMoon() const {
    return services_.player.CurrentLocation() == LocationType::Moon;
}

}  // namespace lw
