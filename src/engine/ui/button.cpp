/*
 * Turns presses into a sinking motion and taps into clicks. The event handlers just record whether
 * the button is pressed and when that changed. Restyle works out scale and tint from the game time
 * since then, so no animation has to be started or stopped.
 */
#include "engine/ui/button.hpp"

#include "engine/animation/ease.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/image.hpp"

namespace lw {
namespace {

constexpr float PressedScale = 0.93F;
constexpr double SinkSeconds = 0.05;
constexpr double RiseSeconds = 0.22;
constexpr Color PressedTint{0.86F, 0.86F, 0.9F};
constexpr Color DisabledTint{0.62F, 0.62F, 0.7F};

void AppendTexts(const Node& node, std::string& all) {
    for (const auto& child : node.Children()) {
        if (!child->visible || child->alpha <= 0) continue;
        const std::string text = child->Text();
        // A child with text of its own speaks for its whole subtree; one without is searched
        // further.
        if (text.empty()) {
            AppendTexts(*child, all);
        } else {
            all += all.empty() ? text : ' ' + text;
        }
    }
}

}  // namespace

Button::Button(Stage& stage) : Node(stage) {
    // A disabled button does not sink, but a release lifts it even if it was disabled in the
    // meantime.
    subscriptions += Events().pressed.Subscribe([this] { SetPressed(enabled); });
    subscriptions += Events().released.Subscribe([this] { SetPressed(false); });
    subscriptions += Events().tapped.Subscribe([this] {
        if (enabled) Click();
    });
}

Image& Button::SetFace(std::string_view sprite, std::string_view disabledSprite) {
    if (!face_) {
        face_ = &Add<Image>({.anchor = Anchors::Fill});
        face_->SendToBack();
    }
    sprite_ = sprite;
    disabledSprite_ = disabledSprite;
    showsDisabledSprite_ = false;
    face_->SetSprite(sprite);
    return *face_;
}

std::string Button::Text() const {
    std::string all;
    AppendTexts(*this, all);
    return all;
}

void Button::SetPressed(bool pressed) {
    // A repeated press or release must not restart the motion.
    if (std::exchange(pressed_, pressed) != pressed) changedAt_ = GetStage().scheduler.Time();
}

void Button::Restyle(Brush& brush) {
    if (disabledSprite_.empty()) {
        if (!interactable) brush.color = brush.color * DisabledTint;
    } else if (showsDisabledSprite_ == interactable) {
        showsDisabledSprite_ = !interactable;
        face_->SetSprite(interactable ? sprite_ : disabledSprite_);
    }

    // changedAt_ starts at -1, so at time 0 the rise is already past its end, at about 4.5.
    const auto progress =
        static_cast<float>((GetStage().scheduler.Time() - changedAt_) / (pressed_ ? SinkSeconds : RiseSeconds));
    // OutBack overshoots, so on release depth dips below zero and the button briefly swells past
    // full size. The tint clamps depth for that reason.
    const float depth = pressed_ ? Clamp01(progress) : 1 - Eased(Ease::OutBack, progress);
    if (depth == 0) return;
    const float factor = Lerp(1.0F, PressedScale, depth);
    // The shift keeps the centre in place: at a factor of 0.93 a width of 200 moves by 7 and spans
    // 7 to 193.
    brush.transform = brush.transform * Transform::Of(Bounds().Center() * (1 - factor), 0, {factor, factor});
    brush.color = brush.color * Lerp(Color{}, PressedTint, Clamp01(depth));
}

}  // namespace lw
