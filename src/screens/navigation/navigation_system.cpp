/*
 * Keeps the shown screens in order and decides when a waiting show may start. Direct and queued
 * shows both end in Push, which puts the presenter at the back of the stack and starts its
 * transition; the presenter takes itself out again in FinishHide. Waiting shows are retried every
 * late frame, so a hide need not wake them.
 */
#include "screens/navigation/navigation_system.hpp"

#include "engine/time/scheduler.hpp"
#include "shell/sound/sounds_manager.hpp"

namespace lw {

using State = ScreenPresenter::State;

NavigationSystem::NavigationSystem(Scheduler& scheduler, SoundsManager& sounds)
    : sounds_(sounds), polling_(scheduler.EveryLateFrame([this] { ShowWaiting(); })) {}

bool NavigationSystem::IsLocked() const {
    return std::ranges::any_of(stack_, [](const ScreenPresenter* shown) { return shown->state_ != State::Shown; });
}

bool NavigationSystem::AnyActiveScreenBut(const ScreenPresenter& presenter) const {
    return std::ranges::any_of(stack_, [&](const ScreenPresenter* shown) { return shown != &presenter; });
}

void NavigationSystem::Push(ScreenPresenter& presenter, Order order, const std::function<void()>& handOver) {
    // Removing it first keeps a presenter in the stack at most once, even when it is shown again
    // while open.
    RemoveScreenFromStack(presenter);
    stack_.push_back(&presenter);
    if (order == Order::OnTop) presenter.Root().BringToFront();
    // Set before the hand-over, so that a show requested by one of its listeners finds the stack
    // locked.
    presenter.state_ = State::Showing;
    handOver();
    // Its show routine may have closed it again.
    if (presenter.state_ == State::Showing) presenter.BeginShow();
}

void NavigationSystem::ShowWaiting() {
    if (waiting_.empty() || IsLocked()) return;
    // With A open and shows of A and B waiting in that order, B goes first and A keeps its place.
    const auto next =
        std::ranges::find(waiting_, State::Hidden, [](const WaitingShow& show) { return show.presenter->state_; });
    if (next == waiting_.end()) return;
    const WaitingShow show = std::move(*next);
    // Erased before Push, because the hand-over may queue another show and so change the deque.
    waiting_.erase(next);
    Push(*show.presenter, Order::OnTop, show.handOver);
}

void NavigationSystem::Close(ScreenPresenter& presenter) {
    if (!presenter.IsOpen()) return;
    sounds_.PlaySound(SoundEffectKey::popup_closed);
    presenter.BeginHide();
}

void NavigationSystem::ForceCloseCurrentScreen() {
    if (!stack_.empty() && !stack_.back()->holdsReward) stack_.back()->FinishHide();
}

void NavigationSystem::RemoveScreenFromStack(ScreenPresenter& presenter) {
    std::erase(stack_, &presenter);
}

void NavigationSystem::Forget(ScreenPresenter& presenter) {
    RemoveScreenFromStack(presenter);
    std::erase_if(waiting_, [&](const WaitingShow& show) { return show.presenter == &presenter; });
}

}  // namespace lw
