/*
 * Runs the popup of the event's tasks in one of three modes, which the opener picks and `mode_`
 * remembers. Showing it fills both the view and the rows; after that a tick each second renews the
 * buttons, texts and countdown but leaves the rows alone. Payment is offered only in the claim
 * mode and when the player data allows it, and then the claim button replaces the close button.
 * Claim and Join both deal with the player first and close the screen last.
 */
#include "progression/event/event_rewards_popup_presenter.hpp"

#include "core/player/location_switcher.hpp"
#include "core/player/player_data.hpp"
#include "core/state/global_constant.hpp"
#include "engine/animation/particles.hpp"
#include "engine/time/scheduler.hpp"
#include "progression/event/event_countdown.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "shell/widgets/kit.hpp"

namespace lw {
namespace {

using Mode = EventRewardsPopupType;

constexpr int InitialRows = 6;

const char* PictureOf(Mode mode) {
    if (mode == Mode::JoinEvent) return "heroes/moon-event";
    return mode == Mode::ViewEvent ? "heroes/event-ended" : "heroes/event-rewards";
}

}  // namespace

// `rows_` adds its rows to `view_.tasks`, so `view_` must be built before it. That order comes
// from the declarations in the class, not from this list.
EventRewardsPopupPresenter::EventRewardsPopupPresenter(const Services& services, MainScreenNavigationSystem& hub)
    : services_(services),
      screen_(hub.eventRewardsPopup),
      view_(BuildEventRewardsLayout(screen_.Root())),
      rows_(InitialRows, [this](auto&) { return std::make_unique<TaskRewardPresenter>(view_.tasks, services_.art); }) {
    subscriptions_ += hub.eventRewardsPopup.OnShowCallback.Subscribe([this](const auto& info) { OnShow(info); });
    subscriptions_ += view_.closeButton.clicked.Subscribe([this] { screen_.CloseWithInterstitial(services_.ads); });
    subscriptions_ += view_.claimButton.clicked.Subscribe([this] { Claim(); });
    subscriptions_ += view_.joinButton.clicked.Subscribe([this] { Join(); });
    subscriptions_ += services.scheduler.Every(1, [this] { Tick(); });
}

void EventRewardsPopupPresenter::OnShow(const EventRewardsPopupInfo& info) {
    mode_ = info.PopupType;
    ConfigureView();
    ListTasks();
    // ConfigureView has just decided whether there is anything to claim, so it must run before
    // this test.
    if (view_.claimButton.visible) view_.confetti.Play();
}

// The event may open or end while the popup is up, so the buttons and texts follow it along with the countdown.
void EventRewardsPopupPresenter::Tick() {
    if (!screen_.IsOpen()) return;
    // This goes one way: Join turns into View when the event closes, but View does not turn into
    // Join when one opens. The claim mode is kept, because rewards may still be due after the
    // close.
    if (mode_ != Mode::ClaimRewards && !services_.player.IsMoonEventAvailable()) mode_ = Mode::ViewEvent;
    ConfigureView();
}

void EventRewardsPopupPresenter::ConfigureView() {
    using namespace GlobalConstant;
    const bool isOpen = services_.player.IsMoonEventAvailable();
    const bool isRewards = mode_ == Mode::ClaimRewards;
    // The HUD button opens the claim mode during the event too, so the mode alone does not mean
    // that there is something to take.
    const bool canClaim = isRewards && services_.player.CanClaimEventRewards();
    view_.title.SetText(isRewards ? EventRewardsTitle : MoonEventTitle);
    view_.picture.SetSprite(PictureOf(mode_));
    view_.description.visible = !isRewards;
    view_.description.SetText(isOpen ? EventActiveDescription : EventLockedDescription);
    view_.timeLeftTitle.SetText(isOpen ? TimeLeftText : StartsInText);
    view_.timeLeft.SetText(EventCountdownText(services_));
    view_.joinButton.visible = mode_ == Mode::JoinEvent;
    view_.closeButton.visible = view_.timeLeftPanel.visible = !canClaim;
    screen_.holdsReward = view_.claimButton.visible = canClaim;
}

void EventRewardsPopupPresenter::ListTasks() {
    // The old rows go back to the pool first, or a second showing would list the tasks twice.
    rows_.DespawnAll();
    for (const EventTasksProgressState& task : services_.player.EventTaskProgressStates()) rows_.Spawn(task);
}

void EventRewardsPopupPresenter::Claim() {
    services_.player.ClaimEventRewards();
    services_.player.SaveCurrentData();
    screen_.OnClose();
}

void EventRewardsPopupPresenter::Join() {
    // The event can close between the last tick and the tap, so it is asked about again. In that
    // case the popup closes and nobody travels.
    if (services_.player.IsMoonEventAvailable()) services_.locationSwitcher.SwitchTo(LocationType::Moon);
    screen_.OnClose();
}

}  // namespace lw
