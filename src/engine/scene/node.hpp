#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/pinned.hpp"
#include "engine/graphics/painter.hpp"
#include "engine/signals/signal.hpp"

namespace lw {

class Animator;
class Node;
class Stage;

/// A point or a span of the parent's rectangle, as fractions from its top left corner.
/// Along an axis on which it is a span the node stretches with its parent, and its own size is added to the span.
struct Anchor {
    Vec2 min;
    Vec2 max = min;
};

namespace Anchors {
inline constexpr Anchor TopLeft{{0, 0}};
inline constexpr Anchor Top{{0.5F, 0}};
inline constexpr Anchor TopRight{{1, 0}};
inline constexpr Anchor Left{{0, 0.5F}};
inline constexpr Anchor Center{{0.5F, 0.5F}};
inline constexpr Anchor Right{{1, 0.5F}};
inline constexpr Anchor BottomLeft{{0, 1}};
inline constexpr Anchor Bottom{{0.5F, 1}};
inline constexpr Anchor BottomRight{{1, 1}};
inline constexpr Anchor TopEdge{{0, 0}, {1, 0}};
inline constexpr Anchor BottomEdge{{0, 1}, {1, 1}};
inline constexpr Anchor Fill{{0, 0}, {1, 1}};
}  // namespace Anchors

namespace Pivots {
inline constexpr Vec2 TopLeft{0, 0};
inline constexpr Vec2 Top{0.5F, 0};
inline constexpr Vec2 Left{0, 0.5F};
inline constexpr Vec2 Center{0.5F, 0.5F};
inline constexpr Vec2 Right{1, 0.5F};
inline constexpr Vec2 Bottom{0.5F, 1};
}  // namespace Pivots

/// How a layout places a new node: `{.name = "closeButton", .at = {-76, 75}, .anchor = Anchors::TopRight}`.
struct Place {
    std::string name;
    Vec2 at;
    Vec2 size;
    std::optional<Anchor> anchor;
    Vec2 pivot = Pivots::Center;
    float scale = 1;
    float rotation = 0;
    Color tint;
    bool visible = true;
};

/// What a finger does to a node. Points and offsets are in canvas pixels.
///
/// Presses and taps go to the topmost node under the finger and no further. Drags and the wheel go to that node or its
/// nearest ancestor that subscribes to them; a drag that is taken ends the press without a tap.
struct PointerEvents {
    Signal<Vec2> pressed;
    /// The press is over: the finger lifted, left the node or began to drag.
    Signal<> released;
    Signal<Vec2> tapped;
    /// The offset since the last report.
    Signal<Vec2> dragged;
    Signal<> dragEnded;
    /// The offset that a drag of the same effect would have had.
    Signal<Vec2> scrolled;
    /// Set on a cover that passes presses on to certain nodes beneath it, so that they still count as tappable.
    std::function<bool(const Node&)> passesOnTo;
};

/// A pointer to a node that becomes null when the node is destroyed.
class NodeRef {
public:
    NodeRef() = default;
    explicit NodeRef(Node* node);

    Node* Get() const { return cell_ ? *cell_ : nullptr; }

private:
    std::shared_ptr<Node*> cell_;
};

/// A rectangle in the scene graph. It owns its children, which are drawn over it in order.
///
/// Everything is in pixels, y down. A node's own space has its origin at the pivot. Without an anchor, `position` is
/// measured from the parent's origin. Opacity, tint and the three switches apply to all descendants too.
class Node : Pinned {
public:
    explicit Node(Stage& stage);
    virtual ~Node();

    /// Makes a `T(stage, args...)` as the last child.
    template <class T = Node, class... Args>
    T& Add(const Place& place = {}, Args&&... args) {
        auto child = std::make_unique<T>(stage_, std::forward<Args>(args)...);
        T& added = *child;
        Adopt(std::move(child), place);
        return added;
    }

    /// The node vanishes at once and is deleted at the end of the frame. Moving it meanwhile does nothing.
    void Destroy();
    void MoveTo(Node& newParent);
    void BringToFront();
    void SendToBack();
    /// Puts the children in order of the key, back to front, keeping the order of those with equal keys, and does
    /// nothing while they are in order already.
    template <class Key>
    void SortChildren(Key key) {
        const auto byKey = [&key](const std::unique_ptr<Node>& a, const std::unique_ptr<Node>& b) {
            return key(*a) < key(*b);
        };
        if (!std::ranges::is_sorted(children_, byKey)) std::ranges::stable_sort(children_, byKey);
    }

    Stage& GetStage() const { return stage_; }
    Node* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }

    /// The node's rectangle in its own space.
    Rect Bounds() const;
    Transform ToCanvas() const;
    Vec2 CanvasPosition() const { return ToCanvas().origin; }
    Rect CanvasBounds() const { return ToCanvas()(Bounds()); }
    void SetCanvasPosition(Vec2 point);
    void SetScale(float factor) { scale = {factor, factor}; }

    /// These two look at the ancestors too.
    bool IsShown() const;
    bool IsInteractable() const;

    /// Asking for the events makes the node's rectangle catch the finger.
    PointerEvents& Events();
    void BlockInput() { Events(); }
    /// Whether its own rectangle stops the finger.
    bool CatchesTheFinger() const { return catchesHits && events_; }
    virtual bool HandlesTaps() const;

    /// Plays named clips on the node. They move its picture only: neither layout nor hit testing sees them.
    Animator& GetAnimator();

    /// Where the pixels are filled in software, what the node and its descendants draw over its largest opaque picture
    /// and stays as it was for a while is kept in a texture, and the rest drawn over it: for a panel of mostly still
    /// pictures, such as a popup's or a bar's.
    void KeepSteady();

    /// What a player reads on the node, without markup.
    virtual std::string Text() const { return {}; }

    /// Brings the children's places and the node's own size up to date. The stage calls it before it looks at them.
    virtual void Arrange() {}

    std::string name;
    Vec2 position;
    Vec2 size;
    std::optional<Anchor> anchor;
    Vec2 pivot = Pivots::Center;
    Vec2 scale{1, 1};
    /// Degrees, clockwise.
    float rotation = 0;
    float alpha = 1;
    Color tint;
    bool visible = true;
    /// When off, the node still stops the finger but does not react to it.
    bool interactable = true;
    /// When off, the finger passes through.
    bool catchesHits = true;
    bool clipsChildren = false;
    /// Promises that no descendant reaches far outside the node's rectangle, so that off screen all can be skipped.
    bool culled = false;
    /// Timers, tweens and subscriptions that end with the node.
    Subscriptions subscriptions;

protected:
    /// The rectangle in the node's own space, given the size that its anchor and `size` come to.
    virtual Rect BoundsFor(Vec2 extent) const;

    /// A last change to the way in which the node and its descendants are drawn.
    virtual void Restyle(Brush& /*brush*/) {}
    virtual void Draw(Painter& /*painter*/, const Brush& /*brush*/, const Rect& /*bounds*/) {}
    /// Draws the children over the node, clipped to it if it clips them.
    virtual void DrawChildren(Painter& painter, const Brush& brush, const Rect& bounds);

private:
    friend class NodeRef;
    friend class Stage;
    friend class Pointer;

    struct Frame {
        Transform toParent;
        Rect bounds;
    };

    Frame FrameIn(const Rect& parentBounds) const;
    Frame OwnFrame() const;
    void Adopt(std::unique_ptr<Node> child, const Place& place);
    std::unique_ptr<Node> Detach();
    bool IsCulledFrom(const Rect& clip, const Transform& toCanvas, const Rect& bounds) const;
    void DrawTree(Painter& painter, const Brush& parentBrush, const Rect& parentBounds);

    Stage& stage_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::unique_ptr<PointerEvents> events_;
    std::unique_ptr<Animator> animator_;
    std::unique_ptr<SteadyCache> steady_;
    std::shared_ptr<Node*> self_;
};

/// Destroys a node when it ends itself: for a scene or a view whose nodes stand under a parent that outlives it.
class ScopedNode : Pinned {
public:
    explicit ScopedNode(Node& node) : node_(&node) {}
    ~ScopedNode();

    Node& operator*() const { return *node_.Get(); }
    Node* operator->() const { return node_.Get(); }

private:
    NodeRef node_;
};

}  // namespace lw
