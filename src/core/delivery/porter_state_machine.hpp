#pragma once

#include <vector>

#include "core/state/production_records.hpp"
#include "engine/base/named_enum.hpp"
#include "engine/base/pinned.hpp"

namespace lw {

class Porter;

/// A porter loads from a source while `Downloading`, and unloads at home while `Uploading`.
LW_NAMED_ENUM(StateNames, Moving, Downloading, Uploading, Idle)

/// Takes a porter round its track, on which home lies at distance 0 and the n-th source at distance n.
///
/// The elevator waits at home, loads at one source after another and turns back when it is full or the next one is
/// closed. A delivery man waits at his one source. Frames and time away go through the same Update.
class PorterStateMachine : Pinned {
public:
    /// There must be at least one source.
    PorterStateMachine(Porter& porter, std::vector<MoneySource*> sources);

    StateNames Name() const { return name_; }
    bool IsGoHome() const { return name_ == StateNames::Moving && isHeadingHome_; }

    /// Throws std::out_of_range for a value that names no state.
    void ChangeState(StateNames name);
    void HeadHome() { SetOff(true); }
    /// Sets an idle porter going.
    void Activate();

    /// False while the state's work is unfinished, or the porter has no reason to start.
    bool Update(float deltaTime);
    /// The seconds after which Update finishes the present state's work.
    float TimeNeeded() const;

private:
    bool Wait(float deltaTime);
    bool Move(float deltaTime);
    bool Load(float deltaTime);
    bool Unload(float deltaTime);
    bool Work(float deltaTime);

    void SetOff(bool home);
    void BeginLoading();
    void BeginWork(StateNames name, double seconds);
    void Enter(StateNames name);

    MoneySource& GetCurrentTarget() const { return *sources_[target_]; }
    float GetNextSourceNumber() const { return static_cast<float>(target_ + 1); }
    bool CanIncrementTarget() const;
    bool MustTurnBack() const;
    bool IsSourcesHaveMoney() const;

    Porter& porter_;
    PorterState& state_;
    std::vector<MoneySource*> sources_;
    std::size_t target_ = 0;

    StateNames name_ = StateNames::Idle;
    bool isHeadingHome_ = false;
    bool loadFills_ = false;
    float waited_ = 0;
    double worked_ = 0;
    double workDuration_ = 0;
};

}  // namespace lw
