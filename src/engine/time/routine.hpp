#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace lw {

/// `co_await Seconds(0.2f)` resumes on the first frame at which that much game time has passed.
struct Seconds {
    explicit Seconds(double seconds) : value(seconds) {}
    double value;
};

/// `co_await NextFrame{}` resumes on the following frame.
struct NextFrame {};

/// `co_await Until([&] { return ready; })` asks once a frame, and does not wait if the answer is already yes.
struct Until {
    explicit Until(std::function<bool()> test) : condition(std::move(test)) {}
    std::function<bool()> condition;
};

/// A coroutine that waits on game time; Scheduler::Start runs it. Write it as a member function that takes its
/// arguments by value, never as a capturing lambda: captures would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    // NOLINTBEGIN(readability-convert-member-functions-to-static): the compiler calls these on the promise.
    struct promise_type {
        struct Pause : std::suspend_always {
            bool await_ready() const noexcept { return over; }
            bool over = false;
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        Pause await_transform(Seconds seconds) {
            secondsLeft = seconds.value;
            return {};
        }
        Pause await_transform(NextFrame) { return {}; }
        Pause await_transform(const Until& until) {
            if (until.condition()) return {{}, true};
            condition = until.condition;
            return {};
        }

        double secondsLeft = 0;
        std::function<bool()> condition;
    };
    // NOLINTEND(readability-convert-member-functions-to-static)

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Lets time pass, and runs on to the next wait if the present one is over. False once the routine has ended.
    bool Advance(double seconds);

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

}  // namespace lw
