#pragma once

#include "engine/scene/node.hpp"

namespace lw {

class AdsManager;
class Button;
class NavigationSystem;

/// The part that every screen and popup shares: a root that covers the display, and the way in which it comes and
/// goes. The root dims what lies behind; its first child is the panel, which the transitions scale.
class ScreenPresenter : Pinned {
public:
    enum class State { Hidden, Showing, Shown, Hiding };
    enum class Transitions { None, ShowOnly, ShowAndHide };

    ScreenPresenter(NavigationSystem& navigation, Node& layer, const std::string& name, Transitions transitions);
    ~ScreenPresenter();

    Node& Root() { return *root_; }
    State CurrentState() const { return state_; }
    /// Shown or on its way in.
    bool IsOpen() const { return state_ == State::Showing || state_ == State::Shown; }

    /// Closes it through the stack, unless it is closed or closing already. From then on it takes no taps.
    void OnClose();
    /// What most close buttons do: an interstitial follows if one is due.
    void CloseWithInterstitial(AdsManager& ads);

    /// Raised by a tap beside the panel.
    const Signal<Vec2>& BackgroundTapped() { return root_->Events().tapped; }
    Subscription CloseOnBackgroundTap();

    /// Does what the back key does while this is the top screen, and answers whether that was anything. It presses
    /// the back button, if a finger could; without one it presses the cross of the popup's frame, or taps beside the
    /// panel if `backTapsBeside`. A screen with none of them ignores the key.
    bool Back();
    Button* backButton = nullptr;
    /// For a screen without a cross that a tap beside its panel dismisses.
    bool backTapsBeside = false;

    /// Raised once for each hide, however it came about, after the presenter has left the stack.
    Signal<> OnHideCallback;
    /// A show with a transition waits while this is false.
    bool ReadyToShow = true;
    /// While this is set, a forced close leaves the popup alone: the player has yet to collect what it holds.
    bool holdsReward = false;

private:
    friend class NavigationSystem;

    void BeginShow();
    void PopupShowTransition();
    void ActivateScreen();
    void BeginHide();
    void FinishHide();
    Node& Panel();

    NavigationSystem& navigation_;
    ScopedNode root_;
    Transitions transitions_;
    State state_ = State::Hidden;
    Subscription transition_;
};

/// A presenter together with what must be passed to show it.
template <class... Args>
class Screen final : public ScreenPresenter {
public:
    using ScreenPresenter::ScreenPresenter;

    /// Raised at each show, before the transition starts.
    Signal<Args...> OnShowCallback;
};

}  // namespace lw
