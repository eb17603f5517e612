/*
 * Shows locations on the map by writing straight into the nodes that their layouts refer to. The
 * base constructor sets outline and marker once, while ConfigureEvent can be called again and
 * again to turn an event state and a number of seconds into visibility, button state and text.
 * Clicks go out through the widgets' own signals.
 */
#include "progression/map/planet_presenter.hpp"

#include "core/time/time_text.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "shell/assets/color_helper.hpp"

namespace lw {

PlanetPresenter::PlanetPresenter(const PlanetLayout& view, bool isCurrent) : button_(view.button) {
    view.outline.tint = isCurrent ? ColorHelper::SelectedPlanetOutlineColor : ColorHelper::WhiteColor();
    view.marker.visible = isCurrent;
}

const Signal<>& PlanetPresenter::Clicked() const {
    return button_.clicked;
}

EventPlanetPresenter::EventPlanetPresenter(const PlanetLayout& planet, const EventPlanetLayout& view, bool isOnEvent)
    : PlanetPresenter(planet, isOnEvent), view_(view), isOnEvent_(isOnEvent) {
    view_.eventStatus.SetText("Not available yet");
}

void EventPlanetPresenter::ConfigureEvent(EventPlanetState state, std::int64_t seconds) {
    const bool isOpen = state == EventPlanetState::Available;
    GetButton().interactable = view_.rays.visible = view_.route.visible = isOpen;
    view_.lockedLook.visible = state == EventPlanetState::Locked;
    view_.timePlate.visible = state != EventPlanetState::Locked;
    view_.viewButton.visible = state == EventPlanetState::NotAvailable;
    // View shows for NotAvailable alone and Join for Available alone, so the two never appear
    // together and Locked shows neither. A player who is already on the event gets no Join either.
    view_.joinButton.visible = isOpen && !isOnEvent_;
    view_.eventTime.SetText((isOpen ? "ENDS IN:\n" : "STARTS IN:\n") + Utils::GenerateLongTimeTextDays(seconds));
}

void EventPlanetPresenter::SetJoinEnabled(bool isEnabled) {
    view_.joinButton.interactable = isEnabled;
    view_.joinButton.GetAnimator().SetPlaying("beckon", isEnabled);
}

const Signal<>& EventPlanetPresenter::JoinClicked() const {
    return view_.joinButton.clicked;
}

const Signal<>& EventPlanetPresenter::ViewClicked() const {
    return view_.viewButton.clicked;
}

}  // namespace lw
