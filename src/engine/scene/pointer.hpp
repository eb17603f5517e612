#pragma once

#include <vector>

#include "engine/scene/node.hpp"

namespace lw {

/// The player's finger or mouse: finds what is under it and raises the nodes' events. Points are in canvas pixels.
class Pointer : Pinned {
public:
    explicit Pointer(Stage& stage) : stage_(stage) {}

    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up(Vec2 point);
    /// Ends the press or drag without a tap.
    void Cancel();
    /// Positive notches scroll towards the top.
    void Wheel(Vec2 point, float notches) const;

    /// Every node that catches the finger at this point, topmost first.
    std::vector<Node*> NodesAt(Vec2 point) const;
    Node* TopmostAt(Vec2 point) const;

    /// Whether the node handles taps, and one at its centre would get there.
    bool CanTap(const Node& node) const;
    /// The node that would take a tap at this point of the node instead of it. Null when the tap would get there, and
    /// when the point lies outside the node or what its ancestors leave to be touched.
    Node* CoverAt(const Node& node, Vec2 point) const;

    /// Raised at every press, whatever it lands on.
    Signal<Vec2> pressed;

private:
    static Node* NearestListening(Node* node, Signal<Vec2> PointerEvents::*event);
    void EndPress();
    void EndDrag();

    Stage& stage_;
    bool down_ = false;
    bool dragging_ = false;
    Vec2 last_;
    NodeRef pressedNode_;
    NodeRef draggedNode_;
};

}  // namespace lw
