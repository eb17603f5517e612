#pragma once

#include <functional>
#include <vector>

#include "screens/tutorial/tutor_arrow.hpp"

namespace lw {

class MainSceneLayers;

/// The tutorial's overlay. It points at one thing at a time and swallows every press that lands elsewhere.
///
/// A press on a target ends the highlight, runs its listener once and, if the target is a Button other than a toggle,
/// clicks it even while it is disabled. Any other kind of node is left to the listener.
class TutorScreenController : Pinned {
public:
    using Listener = std::function<void()>;

    explicit TutorScreenController(MainSceneLayers& layers);

    /// Replaces the present highlight. The arrow keeps to that side of the first target, wherever it goes.
    void ShowAreaHighlight(const std::vector<Node*>& targets, ArrowPosition side, Listener listener = {},
                           ArrowStance stance = {});
    void ShowAreaHighlight(Node& target, ArrowPosition side, Listener listener = {}, ArrowStance stance = {});
    void Close();

    /// In a hard tutorial the overlay stays up between highlights. Switching that off takes the overlay away at once.
    void SetHardTutorial(bool isHard);
    bool IsHardTutorial() const { return isHard_; }

    /// What the arrow points at, if anything.
    Node* Target() const;
    const ArrowStance& Stance() const { return stance_; }

private:
    class Overlay;

    void Follow(Node& target);
    bool Accepts(const Node& node) const;
    void OnPress(Vec2 point);
    void Serve();
    void CloseIfTargetIsGone();

    Overlay& overlay_;
    ScopedNode owner_;
    std::vector<NodeRef> targets_;
    Listener listener_;
    ArrowStance stance_;
    bool isHard_ = false;
    Subscriptions highlight_;
    Subscription presses_;
};

}  // namespace lw
