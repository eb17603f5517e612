/*
 * Puts together a round button whose medal carries a radial timer ring, with a caption pill and a
 * hidden alert mark on the button itself; the setters here switch visibility and animations.
 */
#include "shell/widgets/round_badge.hpp"

#include "engine/animation/animator.hpp"

namespace lw {
namespace {

Label& AddCaption(Node& badge) {
    auto& pill = badge.Add<Image>({.at = {0, 58}, .size = {164, 46}}, "ui/pill", 0.6F);
    return pill.Add<Label>({.name = "timerText", .at = {0, -1}, .size = {140, 40}}, "", Theme::OnDark.Sized(27));
}

}  // namespace

RoundBadge::RoundBadge(Stage& stage, Tone tone, std::string_view iconSprite)
    : Button(stage),
      medal(Add<Medal>({.at = {0, -14}}, tone, iconSprite)),
      progressBar(medal.Add<Image>({.name = "progressBar"}, "ui/badge-timer")),
      timerText(AddCaption(*this)),
      alert(AddAlert(*this, {.name = "badge", .at = {48, -58}, .visible = false})) {
    size = {150, 160};
    progressBar.fill = Image::Fill::Radial;
    progressBar.fillAmount = 0;
    progressBar.SendToBack();
}

void RoundBadge::SetShown(bool shown) {
    // Only the change from hidden to shown plays the animation, so repeating the call does not
    // restart it.
    if (shown && !visible) GetAnimator().Play("appear");
    visible = shown;
}

void RoundBadge::SetAlert(bool on) {
    alert.visible = on;
    medal.icon.GetAnimator().SetPlaying("wiggle", on);
}

}  // namespace lw
