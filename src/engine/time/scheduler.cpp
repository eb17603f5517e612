/*
 * Drives timers and routines as one kind of task, a step function called with the frame's game
 * seconds until it returns false. After, Every and Start wrap their work in such a step and pass
 * it to Run, which queues it. Tick scales the real time, steps the tasks and finally removes those
 * that have ended.
 */
#include "engine/time/scheduler.hpp"

#include <algorithm>

namespace lw {

struct Scheduler::Task final : Link {
    explicit Task(std::function<bool(double, const Link&)> function) : step(std::move(function)) {}

    void Release() override { step = nullptr; }

    void Step(double seconds) {
        // Puts off the release of step until it has returned, even if it cancels itself.
        const Running running(*this);
        if (!step(seconds, *this)) End();
    }

    std::function<bool(double, const Link&)> step;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::Tick(double realSeconds) {
    deltaTime_ = realSeconds * timeScale_;
    time_ += deltaTime_;
    // Counted before the first callback, so that tasks added during the frame wait for the next
    // one. Going by index stays valid when the vector grows.
    const std::size_t startedEarlier = tasks_.size();
    frame_.Emit(DeltaTime());
    for (std::size_t i = 0; i < startedEarlier; ++i) {
        if (Task& task = *tasks_[i]; task.IsActive()) task.Step(deltaTime_);
    }
    lateFrame_.Emit(DeltaTime());
    std::erase_if(tasks_, [](const auto& task) { return !task->IsActive(); });
}

Subscription Scheduler::Run(std::function<bool(double)> step) {
    return Run([step = std::move(step)](double seconds, const Link&) { return step(seconds); });
}

Subscription Scheduler::Run(std::function<bool(double, const Link&)> step) {
    return Subscription(tasks_.emplace_back(std::make_shared<Task>(std::move(step))));
}

Subscription Scheduler::After(double seconds, Action action) {
    return Run([left = seconds, action = std::move(action)](double passed) mutable {
        left -= passed;
        if (left > Tolerance) return true;
        action();
        return false;
    });
}

Subscription Scheduler::Every(double seconds, Action action) {
    return Run([seconds, left = seconds, action = std::move(action)](double passed) mutable {
        left -= passed;
        if (left > Tolerance) return true;
        // Keeps the overshoot: a period of 1 s at 0.3 s a frame fires after 1.2 s and leaves 0.8.
        // After a single frame of 2.5 s the clamp drops the backlog.
        left = std::max(left + seconds, 0.0);
        action();
        return true;
    });
}

Subscription Scheduler::Start(Routine routine) {
    if (!routine.Advance(0)) return {};
    // Shared because std::function needs something copyable, and a Routine can only be moved.
    return Run([held = std::make_shared<Routine>(std::move(routine))](double passed) { return held->Advance(passed); });
}

}  // namespace lw
