/*
 * Carries references to the settings nodes that are used after building; it owns none of them and
 * must not outlive them.
 */
#pragma once

namespace lw {

class Button;
class CustomToggle;
class Label;
class Node;

struct SettingsLayout {
    struct Switch {
        CustomToggle& toggle;
        Label& text;
    };

    Button& closeButton;
    Switch sound;
    Switch music;
    Button& rateUsButton;
    Button& contactUsButton;
    Button& cheatButton;
    Label& appVersionText;
};

SettingsLayout BuildSettingsLayout(Node& root);

}  // namespace lw
