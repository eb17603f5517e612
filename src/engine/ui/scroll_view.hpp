#pragma once

#include "engine/ui/layout.hpp"

namespace lw {

/// A clipped window on a column that scrolls by drag and wheel, coasts, and springs back from beyond its ends.
class ScrollView : public Node {
public:
    explicit ScrollView(Stage& stage, float gap = 0, float padding = 0);

    Column& Content() { return content_; }

    /// How far the top of the content lies above the top of the view.
    float Offset() const { return -content_.position.y; }
    void JumpTo(float offset);
    void GlideTo(float offset);
    /// The offset that puts this descendant at the top of the view.
    float OffsetOf(const Node& item) const;

private:
    float Clamped(float offset) const;
    void Drag(float pixels);
    void Update(float seconds);

    Column& content_;
    bool dragging_ = false;
    float draggedThisFrame_ = 0;
    float velocity_ = 0;
    std::optional<float> goal_;
};

}  // namespace lw
