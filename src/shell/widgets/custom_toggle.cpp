/*
 * Runs toggles that stand alone, mirror a linked one or share a group. In a group, a tap first has
 * the other toggles switched off, then switches on the tapped one; Toggle tells the listeners,
 * takes the state and starts the fade. The group switches its members with callByLinked set, so
 * those changes do not travel on to linked toggles.
 */
#include "shell/widgets/custom_toggle.hpp"

#include "engine/animation/tween.hpp"
#include "engine/scene/stage.hpp"
#include "shell/widgets/kit.hpp"

namespace lw {
namespace {

constexpr float FadeSeconds = 0.06F;

// Each look has its own knob, so nothing slides: the one at -40 fades out while the one at 40
// fades in.
void DrawSwitch(Node& look, std::string_view track, float knobX) {
    look.Add<Image>({}, track);
    look.Add<Image>({.at = {knobX, 0}}, "ui/toggle-knob");
}

void DrawChoice(Node& look, Tone tone, std::string_view text, const TextStyle& style) {
    look.Add<Image>({.anchor = Anchors::Fill}, Toned("ui/button", tone));
    look.Add<Label>({.at = {0, -8}, .size = {-36, -30}, .anchor = Anchors::Fill}, text, style);
}

}  // namespace

CustomToggle::CustomToggle(Stage& stage, bool isOn)
    : Button(stage),
      inactiveLook(Add({.anchor = Anchors::Fill})),
      activeLook(Add({.anchor = Anchors::Fill})),
      isOn_(isOn) {
    (isOn ? inactiveLook : activeLook).alpha = 0;
    subscriptions += clicked.Subscribe([this] { OnTap(); });
}

void CustomToggle::Toggle(bool isOn, bool callByLinked) {
    if (!callByLinked && linkedToggle) {
        // Passing true keeps two toggles that are linked to each other from calling back and forth
        // without end.
        linkedToggle->Toggle(isOn, true);
        if (linkedToggle->group_) linkedToggle->group_->DisableAllToggleExcluding(*linkedToggle);
    }
    if (isOn == isOn_) return;
    listeners.Emit(isOn);
    isOn_ = isOn;
    fade_ = Sequence()
                .Then(FadeTo(isOn ? activeLook : inactiveLook, 1, FadeSeconds))
                .With(FadeTo(isOn ? inactiveLook : activeLook, 0, FadeSeconds, Ease::InCubic))
                .Play(GetStage().scheduler);
}

void CustomToggle::OnTap() {
    if (isBlocked) return;
    if (!group_) return Toggle(!isOn_);
    // Where only one may be on, tapping it again does nothing, so a tap cannot leave the group
    // with none.
    if (isOn_ && !group_->rules_.isTwoTogglesActive) return;
    group_->DisableAllToggleExcluding(*this);
    // With two allowed, a toggle that is already on can be tapped again. Clearing the state gets
    // it past the no-change check in Toggle, so the listeners hear of that tap.
    isOn_ = false;
    Toggle(true);
}

CustomOptionGroup::CustomOptionGroup(std::vector<CustomToggle*> toggles, Rules rules)
    : toggles_(std::move(toggles)), rules_(rules) {
    for (CustomToggle* toggle : toggles_) toggle->group_ = this;
    // A function and not a stored result, because the Toggle below can change the answer.
    const auto firstOn = [this] { return std::ranges::find_if(toggles_, &CustomToggle::IsEnabled); };
    if (rules.shouldAlwaysBeActive && !toggles_.empty() && firstOn() == toggles_.end())
        toggles_.front()->Toggle(true, true);
    // If several start on, the first wins and the rest go off, even where two are allowed, since
    // lastActive_ is still null.
    if (firstOn() != toggles_.end()) DisableAllToggleExcluding(**firstOn());
}

// Lets go of the toggles, which live on and would otherwise reach for a dead group at the next
// tap.
CustomOptionGroup::~CustomOptionGroup() {
    for (CustomToggle* toggle : toggles_) toggle->group_ = nullptr;
}

void CustomOptionGroup::DisableAllToggleExcluding(CustomToggle& excludeToggle) {
    for (CustomToggle* toggle : toggles_) {
        const bool stays = toggle == &excludeToggle || (rules_.isTwoTogglesActive && toggle == lastActive_);
        if (!stays) toggle->Toggle(false, true);
    }
    // Set after the loop, which still needs the previous one: where two are allowed, with A and B
    // on and B the latest, choosing C keeps B and C and switches A off.
    lastActive_ = &excludeToggle;
}

CustomToggle& AddSwitch(Node& parent, const Place& place) {
    auto& toggle = parent.Add<CustomToggle>(place);
    toggle.size = {190, 120};
    DrawSwitch(toggle.inactiveLook, "ui/toggle-off", -40);
    DrawSwitch(toggle.activeLook, "ui/toggle-on", 40);
    return toggle;
}

CustomToggle& AddChoice(Node& parent, const Place& place, std::string_view text) {
    auto& toggle = parent.Add<CustomToggle>(place);
    // Note at the size of Heading, so the caption does not change size as the looks fade.
    DrawChoice(toggle.inactiveLook, Tone::Cream, text, Theme::Note.Sized(Theme::Heading.size));
    DrawChoice(toggle.activeLook, Tone::Gold, text, Theme::Heading);
    return toggle;
}

}  // namespace lw
