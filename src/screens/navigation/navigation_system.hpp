#pragma once

#include <deque>
#include <functional>
#include <type_traits>
#include <vector>

#include "screens/navigation/screen_presenter.hpp"

namespace lw {

class Scheduler;
class SoundsManager;

/// The stack of shown screens. It outlives the scenes; a presenter leaves it when it is destroyed.
///
/// While any transition runs, the stack is locked. Show is then dropped, and ShowOrWait waits.
class NavigationSystem : Pinned {
public:
    enum class Order { OnTop, InPlace };

    NavigationSystem(Scheduler& scheduler, SoundsManager& sounds);

    /// False if it was dropped.
    template <class... Args>
    bool Show(Screen<Args...>& screen, Order order, const std::type_identity_t<Args>&... args) {
        if (IsLocked()) return false;
        Push(screen, order, [&] { screen.OnShowCallback.Emit(args...); });
        return true;
    }

    /// For a show that carries something earned or paid for. It takes its turn once the stack is not locked and an
    /// earlier showing of the same screen is over.
    template <class... Args>
    void ShowOrWait(Screen<Args...>& screen, const std::type_identity_t<Args>&... args) {
        waiting_.push_back({&screen, [&screen, args...] { screen.OnShowCallback.Emit(args...); }});
        ShowWaiting();
    }

    void Close(ScreenPresenter& presenter);
    /// Hides the top screen at once and in silence, unless it holds a reward.
    void ForceCloseCurrentScreen();

    bool IsLocked() const;
    bool AnyActiveScreen() const { return !stack_.empty(); }
    bool AnyActiveScreenBut(const ScreenPresenter& presenter) const;
    bool AnyWaitingScreen() const { return !waiting_.empty(); }
    /// The screen shown last, if any.
    ScreenPresenter* Top() const { return stack_.empty() ? nullptr : stack_.back(); }
    /// The bottom of the stack, which must not be empty.
    ScreenPresenter& GetLastScreen() const { return *stack_.front(); }

private:
    friend class ScreenPresenter;

    struct WaitingShow {
        ScreenPresenter* presenter;
        std::function<void()> handOver;
    };

    void Push(ScreenPresenter& presenter, Order order, const std::function<void()>& handOver);
    void ShowWaiting();
    void RemoveScreenFromStack(ScreenPresenter& presenter);
    void Forget(ScreenPresenter& presenter);

    SoundsManager& sounds_;
    std::vector<ScreenPresenter*> stack_;
    std::deque<WaitingShow> waiting_;
    Subscription polling_;
};

}  // namespace lw
