/*
 * Builds the nodes of the settings panel inside the given root and returns references to those
 * that the popup fills in or listens to. The switch labels and the version text start out empty,
 * because their words depend on state that only the popup reads.
 */
#include "screens/settings/settings_layout.hpp"

#include "shell/widgets/custom_toggle.hpp"
#include "shell/widgets/popup_frame.hpp"

namespace lw {
namespace {

// The prefix names both nodes, so "sound" gives "soundToggle" and "soundButtonText".
SettingsLayout::Switch AddSwitchRow(Node& body, const std::string& prefix, Tone tone, std::string_view icon) {
    auto& card = body.Add<Image>({.size = {Theme::ContentWidth, 168}}, "ui/well");
    card.Add<Medal>({.at = {88, -6}, .anchor = Anchors::Left}, tone, icon);
    return {AddSwitch(card, {.name = prefix + "Toggle", .at = {-130, -4}, .anchor = Anchors::Right}),
            card.Add<Label>(
                {.name = prefix + "ButtonText", .at = {184, -6}, .anchor = Anchors::Left, .pivot = Pivots::Left}, "",
                Theme::Heading.Sized(58))};
}

Button& AddWideButton(Node& body, const std::string& name, Tone tone, std::string_view text, std::string_view icon) {
    return body.Add<TextButton>({.name = name, .size = {Theme::ContentWidth, 156}}, tone, text, icon);
}

}  // namespace

SettingsLayout BuildSettingsLayout(Node& root) {
    PopupFrame& frame = AddPopupFrame(root, "Settings");
    // Braced initialisers are evaluated from first to last, so their order here is also the order
    // in which the rows become children of the body.
    return {
        .closeButton = frame.AddCloseButton(),
        .sound = AddSwitchRow(frame.body, "sound", Tone::Blue, "icons/sound"),
        .music = AddSwitchRow(frame.body, "music", Tone::Purple, "icons/music"),
        .rateUsButton = AddWideButton(frame.body, "rateUsButton", Tone::Green, "Rate Us", "icons/star"),
        .contactUsButton = AddWideButton(frame.body, "contactUsButton", Tone::Blue, "Contact Us", "icons/mail"),
        .cheatButton = AddWideButton(frame.body, "cheatButton", Tone::Orange, "Cheats", "icons/bug"),
        .appVersionText = frame.body.Add<Label>({.name = "appVersionText"}, "", Theme::Note),
    };
}

}  // namespace lw
