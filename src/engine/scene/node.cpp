/*
 * Keeps a tree of scene nodes, each child owned by its parent's list, and handles their placing,
 * drawing and removal. FrameIn resolves a node's anchor against its parent's bounds, and both
 * ToCanvas and DrawTree combine the resulting transforms from the root inward. Destroy and MoveTo
 * take a node out of its list through Detach, which needs a parent, so they check for one first.
 */
#include "engine/scene/node.hpp"

#include <algorithm>
#include <tuple>

#include "engine/animation/animator.hpp"
#include "engine/scene/stage.hpp"

namespace lw {
namespace {

/// How far the descendants of a culled node may reach outside it: outlines, shadows, badges.
constexpr float CullMargin = 60;

Rect Widened(const Rect& rect, float margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

}  // namespace

// The first reference to a node creates a shared cell with its address, and later ones reuse it.
// The node's destructor sets the cell to null, which is how references learn that it is gone.
NodeRef::NodeRef(Node* node) {
    if (!node) return;
    if (!node->self_) node->self_ = std::make_shared<Node*>(node);
    cell_ = node->self_;
}

ScopedNode::~ScopedNode() {
    if (Node* node = node_.Get()) node->Destroy();
}

Node::Node(Stage& stage) : stage_(stage) {}

Node::~Node() {
    subscriptions.Clear();
    if (self_) *self_ = nullptr;
    // A child may destroy a sibling as it ends, which must not take that one out of a list that is ending too.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::Adopt(std::unique_ptr<Node> child, const Place& place) {
    child->name = place.name;
    child->position = place.at;
    // A zero size in the place keeps the size that the child already has.
    if (place.size != Vec2{}) child->size = place.size;
    child->anchor = place.anchor;
    child->pivot = place.pivot;
    child->SetScale(place.scale);
    child->rotation = place.rotation;
    child->tint = place.tint;
    child->visible = place.visible;
    child->parent_ = this;
    children_.push_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Ownership must leave the list before the erase, which would otherwise destroy this node.
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

// Hands ownership to the stage, so the node outlives this call. A second call finds no parent and
// adds nothing; a node without a parent is only hidden.
void Node::Destroy() {
    visible = false;
    if (parent_) stage_.destroyed_.push_back(Detach());
}

// Keeps the local position, so the node may jump on the canvas. The new parent must not be the
// node itself or a descendant, which would leave the node owning itself.
void Node::MoveTo(Node& newParent) {
    if (!parent_) return;
    auto self = Detach();
    newParent.children_.push_back(std::move(self));
    parent_ = &newParent;
}

void Node::BringToFront() {
    // Moving to the same parent puts the node last in the list, and later children are drawn over
    // earlier ones.
    if (parent_) MoveTo(*parent_);
}

void Node::SendToBack() {
    if (!parent_) return;
    BringToFront();
    auto& siblings = parent_->children_;
    // BringToFront has made this node the last, so A, B, N becomes N, A, B.
    std::rotate(siblings.begin(), siblings.end() - 1, siblings.end());
}

// The pivot is the local origin: an extent of 100 by 40 with pivot (0.5, 0.5) runs from (-50, -20)
// to (50, 20).
Rect Node::BoundsFor(Vec2 extent) const {
    return {-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y};
}

Node::Frame Node::FrameIn(const Rect& parentBounds) const {
    if (!anchor) return {Transform::Of(position, rotation, scale), BoundsFor(size)};
    // For an anchored node, size is added to the span and position is an offset from the span's
    // pivot point. Anchors from 0 to 1 in a parent 400 wide, with a size of -20, give a width of
    // 380.
    const Rect span = Rect::Between(parentBounds.At(anchor->min), parentBounds.At(anchor->max));
    return {Transform::Of(span.At(pivot) + position, rotation, scale), BoundsFor(span.Size() + size)};
}

Node::Frame Node::OwnFrame() const {
    return FrameIn(anchor && parent_ ? parent_->Bounds() : Rect{});
}

Rect Node::Bounds() const {
    return OwnFrame().bounds;
}

Transform Node::ToCanvas() const {
    if (!parent_) return OwnFrame().toParent;
    const Transform outer = parent_->ToCanvas();
    // Must precede this node's OwnFrame, just as DrawTree arranges a parent before it computes its
    // children's frames. The recursion above has already arranged the ancestors further out.
    parent_->Arrange();
    return outer * OwnFrame().toParent;
}

void Node::SetCanvasPosition(Vec2 point) {
    // Shifts by the difference instead of assigning, because an anchor adds its own offset: with
    // the origin at x = 30, position 10 and a target of 50, position becomes 30.
    if (parent_) position += parent_->ToCanvas().Inverse()(point) - OwnFrame().toParent.origin;
}

bool Node::IsShown() const {
    return visible && (!parent_ || parent_->IsShown());
}

bool Node::IsInteractable() const {
    return interactable && (!parent_ || parent_->IsInteractable());
}

PointerEvents& Node::Events() {
    if (!events_) events_ = std::make_unique<PointerEvents>();
    return *events_;
}

bool Node::HandlesTaps() const {
    return events_ && events_->tapped.HasSubscribers();
}

Animator& Node::GetAnimator() {
    if (!animator_) animator_ = std::make_unique<Animator>(stage_);
    return *animator_;
}

void Node::KeepSteady() {
    if (!steady_) steady_ = std::make_unique<SteadyCache>();
}

bool Node::IsCulledFrom(const Rect& clip, const Transform& toCanvas, const Rect& bounds) const {
    // The margin is added in local space, so at scale 2 it covers 120 canvas pixels.
    return culled && !clip.Overlaps(toCanvas(Widened(bounds, CullMargin)));
}

void Node::DrawTree(Painter& painter, const Brush& parentBrush, const Rect& parentBounds) {
    // Leaving here skips the whole subtree, before any of it is arranged.
    if (!visible || alpha <= 0 || scale.x == 0 || scale.y == 0) return;
    Arrange();
    const Frame frame = FrameIn(parentBounds);
    Brush brush{parentBrush.transform * frame.toParent, (parentBrush.color * tint).Faded(alpha)};
    if (IsCulledFrom(painter.Clip(), brush.transform, frame.bounds)) return;
    // The cull test comes first, so what the animator and Restyle do to the brush plays no part in
    // it.
    if (animator_) animator_->Apply(brush);
    Restyle(brush);
    if (steady_) {
        // Two captures fit within the function, which then takes no memory of its own, frame after frame.
        const auto drawn = std::tie(painter, brush, frame.bounds);
        // The tuple holds references to locals and parameters, so the function must not be kept
        // beyond this call.
        return painter.DrawSteady(*steady_, [this, &drawn] {
            const auto& [onto, with, within] = drawn;
            Draw(onto, with, within);
            if (!children_.empty()) DrawChildren(onto, with, within);
        });
    }
    Draw(painter, brush, frame.bounds);
    if (!children_.empty()) DrawChildren(painter, brush, frame.bounds);
}

void Node::DrawChildren(Painter& painter, const Brush& brush, const Rect& bounds) {
    const Rect outerClip = painter.Clip();
    // Intersecting keeps nested clips within the outer one. A turned node clips to the upright
    // rectangle around it.
    if (clipsChildren) painter.SetClip(outerClip.Intersection(brush.transform(bounds)));
    for (const auto& child : children_) child->DrawTree(painter, brush, bounds);
    // Without this, the siblings drawn next would be clipped to this node as well.
    if (clipsChildren) painter.SetClip(outerClip);
}

}  // namespace lw
