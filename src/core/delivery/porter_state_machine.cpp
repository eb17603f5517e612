/*
 * Moves a porter through its round, one state at a time. The elevator travels out, loads at line
 * after line until it is full or no further line is available, then returns to unload. A delivery
 * man waits at the warehouse, loads, goes home to unload and walks back. Update returns true when
 * a state has ended, and drops any time beyond that end, so a long replay must advance by
 * TimeNeeded.
 */
#include "core/delivery/porter_state_machine.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/delivery/porter.hpp"
#include "core/state/global_constant.hpp"

namespace lw {
namespace {

constexpr double DeliveryManLoadDuration = 1;

/// Asked for on top of the exact time, so that rounding cannot leave a state just short of its end.
constexpr float Margin = 0.0001f;

}  // namespace

using enum StateNames;

PorterStateMachine::PorterStateMachine(Porter& porter, std::vector<MoneySource*> sources)
    : porter_(porter), state_(porter.State()), sources_(std::move(sources)) {}

void PorterStateMachine::ChangeState(StateNames name) {
    switch (name) {
        case Moving: return SetOff(MustTurnBack());
        case Downloading: return BeginLoading();
        case Uploading:
            return BeginWork(Uploading, state_.isDeliveryMan ? GlobalConstant::DeliveryManUploadDuration
                                                             : porter_.TimeToLoad(state_.porterMoney.Get()));
        case Idle: return Enter(Idle);
    }
    throw std::out_of_range("stateName is not a porter state: " + std::to_string(IndexOf(name)));
}

void PorterStateMachine::Activate() {
    // A delivery man idles at his source and can load at once, while the elevator must travel
    // first.
    if (name_ == Idle) ChangeState(state_.isDeliveryMan ? Downloading : Moving);
}

bool PorterStateMachine::Update(float deltaTime) {
    switch (name_) {
        case Moving: return Move(deltaTime);
        case Downloading: return Load(deltaTime);
        case Uploading: return Unload(deltaTime);
        default: return Wait(deltaTime);
    }
}

// The time after which Update will end the present state, provided that an idle porter is
// automatic and has money to fetch.
float PorterStateMachine::TimeNeeded() const {
    if (name_ == Idle) return state_.startTimeDelay;
    if (name_ != Moving) return static_cast<float>(std::max(workDuration_ - worked_, 0.0) + Margin);
    const float position = state_.progressDistance.Get();
    return std::max(isHeadingHome_ ? position : GetNextSourceNumber() - position, 0.0f) / porter_.MovementSpeed() +
           Margin;
}

bool PorterStateMachine::Wait(float deltaTime) {
    // This false also ends a replay of time away.
    if (!state_.is_auto || GetCurrentTarget().Money().IsZero()) return false;
    waited_ += deltaTime;
    if (waited_ < state_.startTimeDelay) return false;
    waited_ = 0;
    Activate();
    return true;
}

bool PorterStateMachine::Move(float deltaTime) {
    const float step = porter_.MovementSpeed() * deltaTime;
    const float from = state_.progressDistance.Get();
    const float goal = isHeadingHome_ ? 0 : GetNextSourceNumber();
    // Clamped to the goal, so that arrival is an exact match and the comparisons of distance below
    // and in MustTurnBack hold.
    const float to = isHeadingHome_ ? std::max(from - step, goal) : std::min(from + step, goal);
    state_.progressDistance.Set(to);
    if (to != goal) return false;
    // A man back at the warehouse goes idle first, so that he loads only when there is money and
    // he is automatic or tapped.
    ChangeState(isHeadingHome_ ? Uploading : state_.isDeliveryMan ? Idle : Downloading);
    return true;
}

bool PorterStateMachine::Load(float deltaTime) {
    if (!Work(deltaTime)) return false;
    // The elevator keeps to what it saw on arrival, and so also takes what the line made in the meantime.
    const LargeNumber there = GetCurrentTarget().Money();
    const LargeNumber room = porter_.GetLeftCapacity();
    // With room for 100 and 40 seen on arrival, a line that has reached 120 by now is emptied,
    // which overfills the elevator.
    const LargeNumber taken = state_.isDeliveryMan || loadFills_ ? std::min(there, room) : there;
    GetCurrentTarget().DecrementAmount(taken);
    state_.IncrementAmount(taken);
    // Must precede the change to Moving, which reads the target to choose direction and distance.
    if (CanIncrementTarget()) ++target_;
    porter_.needSave.Emit();
    ChangeState(Moving);
    return true;
}

bool PorterStateMachine::Unload(float deltaTime) {
    if (!Work(deltaTime)) return false;
    porter_.UploadMoney();
    target_ = 0;
    porter_.needSave.Emit();
    // A man always walks back to the warehouse, automatic or not. The elevator stays home unless
    // it is automatic and some line has money.
    ChangeState(state_.isDeliveryMan || (state_.is_auto && IsSourcesHaveMoney()) ? Moving : Idle);
    // Taken out before it is called, so it runs once and may itself register the next one.
    if (const auto finished = std::exchange(state_.OnFinishCycle, nullptr)) finished();
    return true;
}

bool PorterStateMachine::Work(float deltaTime) {
    worked_ += deltaTime;
    // A duration of 0, as for an empty line, is done at once, and the division below is never
    // reached.
    const bool isDone = worked_ >= workDuration_;
    porter_.LoadingProgress.Emit(isDone ? 1 : static_cast<float>(worked_ / workDuration_));
    return isDone;
}

void PorterStateMachine::SetOff(bool home) {
    // State and direction are set before the signal, so that a listener who asks for them gets the
    // new ones.
    name_ = Moving;
    isHeadingHome_ = home;
    porter_.StartMovingToTargetPoint.Emit(home ? 0 : static_cast<int>(target_) + 1);
    Enter(Moving);
}

void PorterStateMachine::BeginLoading() {
    const LargeNumber there = GetCurrentTarget().Money();
    const LargeNumber room = porter_.GetLeftCapacity();
    loadFills_ = there > room;
    // The elevator's time follows the amount: with a capacity of 100 it loads 25 per second, so 50
    // takes two seconds.
    BeginWork(Downloading, state_.isDeliveryMan ? DeliveryManLoadDuration : porter_.TimeToLoad(std::min(there, room)));
}

void PorterStateMachine::BeginWork(StateNames name, double seconds) {
    workDuration_ = seconds;
    worked_ = 0;
    Enter(name);
}

void PorterStateMachine::Enter(StateNames name) {
    name_ = name;
    porter_.CurrentStateName.Force(name);
}

// Looks only at the next line, so the first unavailable one ends the round.
bool PorterStateMachine::CanIncrementTarget() const {
    return target_ + 1 < sources_.size() && sources_[target_ + 1]->IsAvailable();
}

// The distance tells a last line still ahead from one already emptied. With three lines, after
// loading at 2 the target is 3 and the elevator goes on; after loading at 3 it turns back. `>=`
// also covers an overfilled elevator.
bool PorterStateMachine::MustTurnBack() const {
    return state_.porterMoney.Get() >= porter_.Capacity().Get() ||
           (!CanIncrementTarget() && state_.progressDistance.Get() == GetNextSourceNumber());
}

bool PorterStateMachine::IsSourcesHaveMoney() const {
    return std::ranges::any_of(sources_,
                               [](auto* source) { return source->IsAvailable() && !source->Money().IsZero(); });
}

}  // namespace lw
