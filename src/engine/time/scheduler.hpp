#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/pinned.hpp"
#include "engine/signals/property.hpp"
#include "engine/time/routine.hpp"

namespace lw {

/// Game time and everything that waits on it.
///
/// A frame runs the per-frame callbacks, then the timers, watches, routines and tweens in the order in which they were
/// started, then the late callbacks. A timer or routine started during a frame counts from the next one.
class Scheduler : Pinned {
public:
    using Action = std::function<void()>;

    /// Sixty steps of a rounded 1/60 s must count as a full second.
    static constexpr double Tolerance = 1e-5;

    Scheduler();
    ~Scheduler();

    /// Runs one frame that took this much real time.
    void Tick(double realSeconds);

    /// Game seconds since the start.
    double Time() const { return time_; }
    float DeltaTime() const { return static_cast<float>(deltaTime_); }

    /// At zero, game time and every timer stand still.
    void SetTimeScale(float scale) { timeScale_ = scale; }

    /// The callback takes the frame's game seconds, or nothing.
    Subscription EveryFrame(auto callback) { return frame_.Subscribe(std::move(callback)); }
    Subscription EveryLateFrame(auto callback) { return lateFrame_.Subscribe(std::move(callback)); }

    Subscription After(double seconds, Action action);
    Subscription NextFrame(Action action) { return After(0, std::move(action)); }

    /// First called after one period, and at most once a frame.
    Subscription Every(double seconds, Action action);

    /// Runs the routine to its first wait before returning.
    Subscription Start(Routine routine);

    /// Calls `step` with each frame's game seconds until it returns false.
    Subscription Run(std::function<bool(double)> step);
    /// For a step that makes several calls, any of which may cancel it: the link tells.
    Subscription Run(std::function<bool(double, const Link&)> step);

    /// Delivers `read()` now, and afterwards on each frame at which it differs from the last reading.
    Subscription Watch(auto read, auto deliver) {
        auto first = read();
        deliver(first);
        return Run([read, deliver, last = std::move(first)](double) mutable {
            if (auto now = read(); now != last) deliver(last = std::move(now));
            return true;
        });
    }

    /// Whether the player is in the game. Closing the window counts as losing focus.
    Property<bool> hasFocus{true};

private:
    struct Task;

    double time_ = 0;
    double deltaTime_ = 0;
    float timeScale_ = 1;
    Signal<float> frame_;
    Signal<float> lateFrame_;
    std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace lw
