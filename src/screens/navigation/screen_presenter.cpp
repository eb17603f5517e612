/*
 * Takes one screen through Hidden, Showing, Shown and Hiding by fading its root and scaling its
 * panel. The navigation system starts each way with BeginShow or BeginHide, and the animated and
 * the immediate path meet again in ActivateScreen or FinishHide. One subscription holds both the
 * wait for readiness and the running animation, so that FinishHide can cancel whichever is under
 * way.
 */
#include "screens/navigation/screen_presenter.hpp"

#include "engine/animation/tween.hpp"
#include "engine/scene/stage.hpp"
#include "screens/navigation/navigation_system.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/widgets/kit.hpp"
#include "shell/widgets/popup_frame.hpp"

namespace lw {
namespace {

constexpr float TransitionSeconds = 0.3F;
constexpr float SmallestScale = 0.1F;

/// Unlike a tinted Solid, it does not pass its colour on to its children.
class Dimmer final : public Node {
public:
    using Node::Node;

protected:
    void Draw(Painter& painter, const Brush& brush, const Rect& bounds) override {
        painter.FillRect(bounds, {brush.transform, brush.color * Theme::Dimmer});
    }
};

// Searches depth first. A frame among the direct children ends the search at this level, even if
// it has no cross; a null from deeper down lets it go on to the next sibling.
Button* FrameCross(const Node& node) {
    for (const auto& child : node.Children()) {
        if (const auto* frame = dynamic_cast<const PopupFrame*>(child.get())) return frame->CloseButton();
        if (Button* found = FrameCross(*child)) return found;
    }
    return nullptr;
}

bool IsWithin(const Node* node, const Node& ancestor) {
    while (node && node != &ancestor) node = node->Parent();
    return node != nullptr;
}

}  // namespace

ScreenPresenter::ScreenPresenter(NavigationSystem& navigation, Node& layer, const std::string& name,
                                 Transitions transitions)
    : navigation_(navigation),
      root_(layer.Add<Dimmer>({.name = name, .anchor = Anchors::Fill, .visible = false})),
      transitions_(transitions) {
    root_->BlockInput();
    root_->alpha = 0;
}

ScreenPresenter::~ScreenPresenter() {
    navigation_.Forget(*this);
}

void ScreenPresenter::OnClose() {
    navigation_.Close(*this);
}

void ScreenPresenter::CloseWithInterstitial(AdsManager& ads) {
    OnClose();
    ads.ShowInterstitialWithReward(EventKeys::popup_closed);
}

Subscription ScreenPresenter::CloseOnBackgroundTap() {
    return BackgroundTapped().Subscribe([this] { OnClose(); });
}

bool ScreenPresenter::Back() {
    if (state_ != State::Shown) return false;
    const Pointer& pointer = root_->GetStage().pointer;
    if (backTapsBeside && !backButton) {
        // Whatever lies over the screen, such as an ad, would take the finger first.
        const Vec2 middle = root_->CanvasBounds().Center();
        // The topmost node may well be the panel, although the tap is meant to land beside it. It
        // only has to belong to this screen, because the signal is then raised on the root
        // directly.
        if (!IsWithin(pointer.TopmostAt(middle), *root_)) return false;
        root_->Events().tapped.Emit(middle);
        return true;
    }
    Button* button = backButton ? backButton : FrameCross(*root_);
    if (!button || !pointer.CanTap(*button)) return false;
    button->Click();
    return true;
}

Node& ScreenPresenter::Panel() {
    // Needs at least one child, so the layout must have added the panel before the first animated
    // show.
    return *root_->Children().at(0);
}

void ScreenPresenter::BeginShow() {
    root_->visible = true;
    // Without a transition the screen is Shown before Push returns, and ReadyToShow is not
    // consulted.
    if (transitions_ == Transitions::None) return ActivateScreen();
    root_->interactable = false;
    if (ReadyToShow) return PopupShowTransition();
    // The state stays Showing during this wait, so the stack is locked until the screen is ready
    // and has finished its animation.
    transition_ = root_->GetStage().scheduler.EveryFrame([this] {
        if (ReadyToShow) PopupShowTransition();
    });
}

// The fade keeps pace with the growth, so that a panel which nearly fills the screen is no longer see-through.
void ScreenPresenter::PopupShowTransition() {
    Panel().SetScale(SmallestScale);
    transition_ = Sequence()
                      .Then(FadeTo(*root_, 1, TransitionSeconds, Ease::OutCubic))
                      .With(ScaleTo(Panel(), 1, TransitionSeconds, Ease::OutCubic))
                      .Call([this] { ActivateScreen(); })
                      .Play(root_->GetStage().scheduler);
}

void ScreenPresenter::ActivateScreen() {
    state_ = State::Shown;
    root_->alpha = 1;
    root_->interactable = true;
}

void ScreenPresenter::BeginHide() {
    // ShowOnly also ends here: such a screen animates in but vanishes at once.
    if (transitions_ != Transitions::ShowAndHide) return FinishHide();
    // From here IsOpen is false, so a second Close does nothing, and the stack stays locked for
    // the 0.3 seconds of the fade.
    state_ = State::Hiding;
    root_->interactable = false;
    transition_ = Sequence()
                      .Then(FadeTo(*root_, 0, TransitionSeconds, Ease::InCubic))
                      .With(ScaleTo(Panel(), SmallestScale, TransitionSeconds, Ease::InCubic))
                      .Call([this] { FinishHide(); })
                      .Play(root_->GetStage().scheduler);
}

// The callbacks come last, because one of them may show this presenter again.
void ScreenPresenter::FinishHide() {
    // A forced close can come in the middle of a show. Left running, that animation would end in
    // ActivateScreen and mark a hidden screen as Shown.
    transition_.Cancel();
    state_ = State::Hidden;
    root_->visible = false;
    root_->alpha = 0;
    navigation_.RemoveScreenFromStack(*this);
    OnHideCallback.Emit();
}

}  // namespace lw
