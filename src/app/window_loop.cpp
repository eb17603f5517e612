#include "app/window_loop.hpp"

#include <thread>

#include "app/application.hpp"
#include "core/game/game_controller.hpp"
#include "platform/video/window.hpp"

namespace lw {
namespace {

using namespace std::chrono_literals;

/// A signal that reaches another thread does not wake the wait for events, so that wait has to end now and then.
constexpr auto SleepWithoutFocus = 250ms;

/// Measures frames and spaces them evenly, whether or not the display's refresh does so too.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds that it stands for.
    double AwaitFrame() {
        std::this_thread::sleep_until(due_);
        const auto now = Time::now();
        due_ = std::max(due_ + Period, now);
        return std::min(std::chrono::duration<double>(now - std::exchange(last_, now)).count(), LongestStep);
    }

private:
    using Time = std::chrono::steady_clock;

    static constexpr auto Period = Time::duration(1s) / GameController::TargetFrameRate;
    /// After a stall the game goes on where it was, and does not leap.
    static constexpr double LongestStep = 0.25;

    Time::time_point last_ = Time::now();
    Time::time_point due_ = last_ + Period;
};

}  // namespace

void RunInWindow(Application& game, Window& window) {
    Stage& stage = game.GetStage();
    const Subscription focus = window.focusChanged.Subscribe([&](bool focused) { game.SetFocus(focused); });
    FramePacer pacer;
    while (!window.IsCloseRequested() && !game.IsQuitRequested()) {
        if (game.HasFocus()) {
            const double seconds = pacer.AwaitFrame();
            window.HandleEvents(stage);
            if (game.HasFocus()) game.Frame(seconds);
        } else {
            window.HandleEvents(stage, SleepWithoutFocus);
            pacer = {};
        }
        if (game.HasFocus() || window.NeedsRedraw()) window.Draw(stage);
    }
    game.Close();
}

}  // namespace lw
