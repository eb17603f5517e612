/*
 * Points the player at one or more nodes and holds back presses elsewhere until one of them is
 * used. ShowAreaHighlight stores the targets and listener and raises an overlay, which places its
 * light and arrow from the first target's bounds. A target's own signal or a press on the overlay
 * leads to Serve, which closes the highlight and then calls the listener. In a hard tutorial the
 * overlay stays up between highlights.
 */
#include "screens/tutorial/tutor_screen_controller.hpp"

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/scene/stage.hpp"
#include "screens/navigation/main_scene_layers.hpp"
#include "shell/widgets/custom_toggle.hpp"
#include "shell/widgets/theme.hpp"

namespace lw {
namespace {

/// Shades the screen around a soft hole, which is the node's rectangle.
class Spotlight final : public Image {
public:
    explicit Spotlight(Stage& stage) : Image(stage, "tutorial/spotlight") { fit = Fit::Stretch; }

    // The hole is larger than the target to leave room for its soft rim: a target of 100 by 100
    // gets 275 by 275.
    void ShineOn(const Rect& target) {
        position = target.Center();
        size = target.Size() * 1.25F + Vec2{150, 150};
    }

protected:
    // The sprite covers just the hole, and four rectangles shade the rest. Those above and below
    // take the full width and those at the sides fill the band between, so none overlap and no
    // strip turns out darker.
    void Draw(Painter& painter, const Brush& brush, const Rect& hole) override {
        constexpr float Far = 4000;
        painter.DrawPatch(*GetSprite(), {0, 0, 1, 1}, hole, 1, brush);
        const Brush shade{brush.transform, brush.color * Theme::Ink};
        painter.FillRect(Rect::Between({-Far, -Far}, {Far, hole.y}), shade);
        painter.FillRect(Rect::Between({-Far, hole.Bottom()}, {Far, Far}), shade);
        painter.FillRect(Rect::Between({-Far, hole.y}, {hole.x, hole.Bottom()}), shade);
        painter.FillRect(Rect::Between({hole.Right(), hole.y}, {Far, hole.Bottom()}), shade);
    }
};

}  // namespace

class TutorScreenController::Overlay final : public Node {
public:
    // The controller is still being constructed at this point, so its reference may be stored here
    // but not used.
    Overlay(Stage& stage, const TutorScreenController& controller)
        : Node(stage), controller_(controller), spotlight_(Add<Spotlight>()), arrow_(Add<TutorArrow>()) {
        spotlight_.alpha = 0.42F;
        arrow_.arrow.name = "tutorArrow";
    }

    void PointFrom(ArrowPosition side) {
        visible = true;
        // Popups share this layer, and one may have been added since the last highlight.
        BringToFront();
        arrow_.SetArrowDir(side);
        arrow_.GetAnimator().Play("appear");
        spotlight_.GetAnimator().Play("fade-in");
    }

    void Arrange() override {
        const Node* target = controller_.Target();
        spotlight_.visible = arrow_.visible = target != nullptr;
        // Without a target the light and arrow vanish, but the overlay itself can stay and go on
        // holding presses.
        if (!target) return;
        // The children are placed in the overlay's own space, so the canvas bounds are converted
        // first.
        const Rect area = ToCanvas().Inverse()(target->CanvasBounds());
        const ArrowStance& stance = controller_.Stance();
        spotlight_.ShineOn(area);
        arrow_.StandBeside(area, stance.reach);
        // A small target, such as a close button, gets a shorter arrow, which keeps off the title beside it.
        const float fit = std::clamp(std::max(area.width, area.height) / FullSizeTarget, SmallestArrow, 1.0F);
        // The tip is at the arrow's origin, so scaling does not move it off the target.
        arrow_.SetScale(std::min(fit, stance.largest));
    }

private:
    // The longer side that earns a full arrow. A side of 176 gives 0.8, while 44 would give 0.2
    // and is raised to the smallest size.
    static constexpr float FullSizeTarget = 220;
    static constexpr float SmallestArrow = 0.55F;

    const TutorScreenController& controller_;
    Spotlight& spotlight_;
    TutorArrow& arrow_;
};

TutorScreenController::TutorScreenController(MainSceneLayers& layers)
    : overlay_(layers.popups.Add<Overlay>({.name = "tutorOverlay", .anchor = Anchors::Fill, .visible = false}, *this)),
      owner_(overlay_),
      presses_(overlay_.Events().pressed.Subscribe([this](Vec2 point) { OnPress(point); })) {
    overlay_.Events().passesOnTo = [this](const Node& node) { return Accepts(node); };
}

void TutorScreenController::ShowAreaHighlight(Node& target, ArrowPosition side, Listener listener, ArrowStance stance) {
    ShowAreaHighlight(std::vector{&target}, side, std::move(listener), stance);
}

void TutorScreenController::ShowAreaHighlight(const std::vector<Node*>& targets, ArrowPosition side, Listener listener,
                                              ArrowStance stance) {
    // Has to come first, as it clears the very fields that are filled below.
    Close();
    listener_ = std::move(listener);
    stance_ = stance;
    for (Node* target : targets) Follow(*target);
    overlay_.PointFrom(side);
    // Kept with the highlight's other subscriptions, so Close ends the check as well.
    highlight_ += overlay_.GetStage().scheduler.EveryLateFrame([this] { CloseIfTargetIsGone(); });
}

// A popup over the overlay can send the player to another tab, where the overlay would swallow every press for good.
void TutorScreenController::CloseIfTargetIsGone() {
    // The first target alone decides. A hard tutorial goes on blocking even when its target is
    // gone.
    if (!isHard_ && !(Target() && Target()->IsShown())) Close();
}

// A target that lies above the overlay gets the finger itself.
void TutorScreenController::Follow(Node& target) {
    targets_.emplace_back(&target);
    // Asked before the button case, because a toggle may be a button too and its click does not
    // say whether it was turned on.
    if (auto* toggle = dynamic_cast<CustomToggle*>(&target)) {
        highlight_ += toggle->listeners.Subscribe([this](bool isOn) {
            if (isOn) Serve();
        });
    } else if (auto* button = dynamic_cast<Button*>(&target)) {
        highlight_ += button->clicked.Subscribe([this] { Serve(); });
    }
}

void TutorScreenController::Close() {
    targets_.clear();
    highlight_.Clear();
    listener_ = nullptr;
    // In a hard tutorial the overlay stays, so nothing can be pressed before the next highlight.
    if (!isHard_) overlay_.visible = false;
}

void TutorScreenController::SetHardTutorial(bool isHard) {
    isHard_ = isHard;
    // The flag is already down here, so Close also hides the overlay.
    if (!isHard) Close();
}

Node* TutorScreenController::Target() const {
    return targets_.empty() ? nullptr : targets_.front().Get();
}

// The parent is not interactable while the target's popup opens or closes.
bool TutorScreenController::Accepts(const Node& node) const {
    return std::ranges::find(targets_, &node, &NodeRef::Get) != targets_.end() && node.IsShown() &&
           node.Parent()->IsInteractable();
}

void TutorScreenController::OnPress(Vec2 point) {
    // A copy, because Serve clears targets_ before the clicks below are made.
    std::vector<NodeRef> hits = targets_;
    std::erase_if(hits, [&](const NodeRef& target) {
        return !target.Get() || !Accepts(*target.Get()) || !target.Get()->CanvasBounds().Contains(point);
    });
    if (hits.empty()) return;
    // Comes before the clicks: it drops the subscriptions to them, so the same press cannot serve
    // the listener twice.
    Serve();
    for (const NodeRef& hit : hits) {
        // The listener may have destroyed a node; its reference then gives null, the cast stays
        // null, and the hit is skipped.
        auto* button = dynamic_cast<Button*>(hit.Get());
        if (button && !dynamic_cast<CustomToggle*>(button)) button->Click();
    }
}

void TutorScreenController::Serve() {
    // Taken out first because Close empties the field, and called last so that a listener can
    // start the next highlight without having it closed again.
    const Listener listener = std::move(listener_);
    Close();
    if (listener) listener();
}

}  // namespace lw
