/*
 * Turns finger positions into events on nodes. Down remembers the topmost node for the tap and,
 * apart from it, the nearest one that listens for drags; Move, Up and Cancel send their events to
 * these two. Without a Down before them, Move and Up reach no node.
 */
#include "engine/scene/pointer.hpp"

#include <algorithm>

#include "engine/scene/stage.hpp"

namespace lw {
namespace {

constexpr float DragThreshold = 24;
constexpr float PixelsPerNotch = 170;

}  // namespace

std::vector<Node*> Pointer::NodesAt(Vec2 point) const {
    std::vector<Node*> hits;
    stage_.Walk([&](Node& node, const Stage::Sight& sight) {
        if (!node.catchesHits || !sight.clip.Contains(point)) return false;
        if (node.IsCulledFrom(sight.clip, sight.toCanvas, sight.bounds)) return false;
        // The bounds are in the node's own space, so the point is brought there. Walk has already
        // skipped zero scales, which have no inverse.
        if (node.events_ && sight.bounds.Contains(sight.toCanvas.Inverse()(point))) hits.push_back(&node);
        return true;
    });
    std::ranges::reverse(hits);
    return hits;
}

Node* Pointer::TopmostAt(Vec2 point) const {
    const auto hits = NodesAt(point);
    return hits.empty() ? nullptr : hits.front();
}

bool Pointer::CanTap(const Node& node) const {
    if (!node.events_) return false;
    const auto hits = NodesAt(node.CanvasBounds().Center());
    if (std::ranges::find(hits, &node) == hits.end()) return false;
    // The node itself was found, so there is a front, and whatever NodesAt lists has events_.
    const Node& top = *hits.front();
    if (&top == &node) return node.HandlesTaps() && node.IsInteractable();
    return top.events_->passesOnTo && top.events_->passesOnTo(node);
}

Node* Pointer::CoverAt(const Node& node, Vec2 point) const {
    if (!node.events_) return nullptr;
    const auto hits = NodesAt(point);
    if (std::ranges::find(hits, &node) == hits.end()) return nullptr;
    Node& top = *hits.front();
    const bool passesOn = top.events_->passesOnTo && top.events_->passesOnTo(node);
    return &top == &node || passesOn ? nullptr : &top;
}

Node* Pointer::NearestListening(Node* node, Signal<Vec2> PointerEvents::*event) {
    while (node && !(node->events_ && ((*node->events_).*event).HasSubscribers())) node = node->Parent();
    // The nearest listener settles it: when it is not interactable, no ancestor further up is
    // tried.
    return node && node->IsInteractable() ? node : nullptr;
}

void Pointer::Down(Vec2 point) {
    Cancel();
    down_ = true;
    last_ = point;
    pressed.Emit(point);
    Node* hit = TopmostAt(point);
    draggedNode_ = NodeRef(NearestListening(hit, &PointerEvents::dragged));
    if (!hit || !hit->IsInteractable()) return;
    pressedNode_ = NodeRef(hit);
    hit->Events().pressed.Emit(point);
}

void Pointer::Move(Vec2 point) {
    if (!down_) return;
    Node* dragged = draggedNode_.Get();
    // Until the drag starts, last_ stays at the press point, so slow movement adds up: pressed at
    // x 100, 120 is no drag, but 130 is, and its first report is the whole 30.
    dragging_ = dragged && (dragging_ || (point - last_).Length() > DragThreshold);
    if (dragging_ || (pressedNode_.Get() && TopmostAt(point) != pressedNode_.Get())) EndPress();
    if (dragging_) dragged->Events().dragged.Emit(point - std::exchange(last_, point));
}

void Pointer::Up(Vec2 point) {
    // A lift that is off the node or past the threshold thus ends the press first and gives no
    // tap.
    Move(point);
    Node* tapped = pressedNode_.Get();
    Cancel();
    if (tapped && tapped->IsInteractable()) tapped->Events().tapped.Emit(point);
}

void Pointer::Cancel() {
    down_ = false;
    EndPress();
    EndDrag();
}

void Pointer::Wheel(Vec2 point, float notches) const {
    if (Node* node = NearestListening(TopmostAt(point), &PointerEvents::scrolled)) {
        node->Events().scrolled.Emit({0, notches * PixelsPerNotch});
    }
}

void Pointer::EndPress() {
    // The reference is emptied before the event, so a handler that calls Cancel does not raise it
    // twice.
    if (Node* node = std::exchange(pressedNode_, {}).Get()) node->Events().released.Emit();
}

void Pointer::EndDrag() {
    Node* node = std::exchange(draggedNode_, {}).Get();
    if (std::exchange(dragging_, false) && node) node->Events().dragEnded.Emit();
}

}  // namespace lw
