/*
 * Declares the sets of references through which the builders hand the changing parts of a node
 * tree to the event's presenters, which must not use them once those nodes are gone.
 */
#pragma once

#include "shell/widgets/theme.hpp"

namespace lw {

class Button;
class Image;
class Label;
class Node;
class Particles;

struct EventRewardsLayout {
    Label& title;
    Button& closeButton;
    Image& picture;
    Node& timeLeftPanel;
    Label& timeLeftTitle;
    Label& timeLeft;
    // The parent to give to BuildTaskRowLayout, which adds one hidden card to it per call.
    Node& tasks;
    Label& description;
    Button& joinButton;
    Button& claimButton;
    Particles& confetti;
};

/// What a task's status stands on.
inline constexpr Color TaskStatusGround = Theme::Night;

struct TaskRowLayout {
    Node& root;
    Image& icon;
    Node& tick;
    Label& title;
    Label& status;
    // The parent to give to AddRewardPresenter. It scales itself down for more than two cells.
    Node& rewards;
};

/// One reward in a task's row.
struct RewardPresenter {
    Node& root;
    Image& icon;
    Label& title;
};

struct EventTaskPanelLayout {
    Button& button;
    Label& timeLeft;
};

EventRewardsLayout BuildEventRewardsLayout(Node& root);
TaskRowLayout BuildTaskRowLayout(Node& tasks);
RewardPresenter AddRewardPresenter(Node& rewards);

/// Gives the popup's only button.
Button& BuildEventStartedLayout(Node& root);

EventTaskPanelLayout BuildEventTaskPanelLayout(Node& hud);

}  // namespace lw
