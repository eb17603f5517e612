/*
 * Turns a porter's signals into calls on the derived view's Show functions, and decides when the
 * tutorial's hint appears. Follow has to run first, since the porter and its source are null until
 * then. After that each signal redraws its own part, and a new state also restarts the wait for
 * the hint. Signals that fire during simulated time draw nothing; a change of that time seen once
 * it is over redraws the lot.
 */
#include "floor/carriers/carrier_presenter.hpp"

#include "core/delivery/porter.hpp"
#include "core/player/player_data.hpp"
#include "engine/time/scheduler.hpp"
#include "screens/tutorial/tutor_screen_controller.hpp"
#include "shell/analytics/event_reporter.hpp"
#include "shell/sound/sounds_manager.hpp"
#include "shell/widgets/progress_bar_helper.hpp"

namespace lw {

CarrierPresenter::CarrierPresenter(const Services& services, const TutorScreenController& tutor,
                                   const CarrierLayout& nodes, EventKeys clickEvent)
    : services_(services), tutor_(tutor), nodes_(nodes), clickEvent_(clickEvent) {}

void CarrierPresenter::HandleClick(std::function<void()> onFinishCycle) {
    porter_->TryToActivate(std::move(onFinishCycle));
    HideTutorialReminder();
    services_.sounds.PlaySound(SoundEffectKey::character_tap);
    services_.reporter.ReportEvent(clickEvent_);
}

// Whether time is being simulated is asked each time the source fires, not on subscribing. `show`
// is copied into the handler, because it has to outlive this call.
Subscription CarrierPresenter::WhileLive(const auto& source, auto show) {
    return source.Subscribe([this, show] {
        if (!porter_->IsSimulating()) show();
    });
}

void CarrierPresenter::Follow(Porter& porter, const MoneySource& firstSource) {
    porter_ = &porter;
    firstSource_ = &firstSource;
    const PorterState& state = porter.State();
    following_ += WhileLive(state.porterMoney, [this, &state] { ShowLoad(state.porterMoney.Get()); });
    following_ += WhileLive(state.progressDistance, [this, &state] { ShowDistance(state.progressDistance.Get()); });
    following_ += WhileLive(porter.CurrentStateName, [this] { EnterState(); });
    following_ += WhileLive(porter.StartMovingToTargetPoint, [this] { HideTutorialReminder(); });
    following_ += WhileLive(state.simulatedTime.Changed(), [this] { CatchUp(); });
    // Not wrapped in WhileLive, whose handlers pass no argument on; ShowProgress makes the same
    // check itself.
    following_ += porter.LoadingProgress.Subscribe([this](float progress) { ShowProgress(progress); });
}

// Does not call OnStateEntered, so the one-off effects of states passed through in simulated time
// are not played late.
void CarrierPresenter::CatchUp() {
    ShowLoad(porter_->State().porterMoney.Get());
    ShowDistance(porter_->State().progressDistance.Get());
    ShowProgress(0);
    ShowState();
    RestartReminderWait();
}

void CarrierPresenter::ShowProgress(float progress) {
    if (porter_->IsSimulating()) return;
    nodes_.loadingProgressBar.Progress(progress);
    // Exactly 0 and exactly 1 both hide the bar, so ShowProgress(0) also serves to clear it.
    nodes_.loadingProgressBar.visible = progress > 0 && progress < 1;
}

void CarrierPresenter::EnterState() {
    ShowProgress(0);
    ShowState();
    OnStateEntered();
    RestartReminderWait();
}

void CarrierPresenter::RestartReminderWait() {
    reminderWait_ = NeedsReminding() ? services_.scheduler.Start(RemindOnceThereIsWork()) : Subscription();
}

bool CarrierPresenter::NeedsReminding() const {
    return porter_->GetStateName() == StateNames::Idle && !porter_->State().is_auto &&
           !services_.player.CurrentState().IsTutorialFinished();
}

Routine CarrierPresenter::RemindOnceThereIsWork() {
    const Until thereIsWork([this] { return !firstSource_->Money().IsZero(); });
    co_await thereIsWork;
    // Things may change during this second, so CheckTutorialReminder tests its conditions afresh
    // before it shows the hint.
    co_await Seconds(1);
    CheckTutorialReminder();
}

void CarrierPresenter::CheckTutorialReminder() {
    const bool isPlayerFree = services_.player.CurrentState().tutorialPhase != 0 && !tutor_.IsHardTutorial();
    if (isPlayerFree && NeedsReminding()) nodes_.tutorialReminder.visible = true;
}

void CarrierPresenter::HideTutorialReminder() {
    nodes_.tutorialReminder.visible = false;
}

}  // namespace lw
