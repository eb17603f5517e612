#pragma once

#include "engine/ui/button.hpp"

namespace lw {

class CustomOptionGroup;

/// An on/off switch that fades between two looks. A layout draws them into `activeLook` and `inactiveLook`.
class CustomToggle : public Button {
public:
    explicit CustomToggle(Stage& stage, bool isOn = false);

    /// Tells the listeners only when the state changes. Unless it is the linked toggle calling, that one follows.
    void Toggle(bool isOn, bool callByLinked = false);
    bool IsEnabled() const { return isOn_; }

    /// Raised with the new state, before the toggle takes it.
    Signal<bool> listeners;
    Node& inactiveLook;
    Node& activeLook;
    /// Another toggle that mirrors this one.
    CustomToggle* linkedToggle = nullptr;
    /// While set, taps are ignored; Toggle still works.
    bool isBlocked = false;

private:
    friend class CustomOptionGroup;

    void OnTap();

    bool isOn_;
    CustomOptionGroup* group_ = nullptr;
    Subscription fade_;
};

/// Keeps one of its toggles on at a time, or the latest two. The toggles must outlive it.
class CustomOptionGroup : Pinned {
public:
    struct Rules {
        /// With none on at the start, the first is switched on.
        bool shouldAlwaysBeActive = true;
        bool isTwoTogglesActive = false;
    };

    CustomOptionGroup(std::vector<CustomToggle*> toggles, Rules rules);
    ~CustomOptionGroup();

    void DisableAllToggleExcluding(CustomToggle& excludeToggle);

private:
    friend class CustomToggle;

    std::vector<CustomToggle*> toggles_;
    Rules rules_;
    CustomToggle* lastActive_ = nullptr;
};

/// A toggle that looks like a sliding switch.
CustomToggle& AddSwitch(Node& parent, const Place& place);

/// A toggle that looks like a button, gold while it is on.
CustomToggle& AddChoice(Node& parent, const Place& place, std::string_view text);

}  // namespace lw
