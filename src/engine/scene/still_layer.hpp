#pragma once

#include <tuple>

#include "engine/scene/node.hpp"

namespace lw {

/// A group of pictures that stand still, drawn once into textures and then shown from them, frame after frame, without
/// a look at the nodes within. It clips its children to its rectangle, and what they draw must be opaque over every
/// pixel that the clip keeps, up to the edges, for where it is not the layer shows over black.
///
/// It is drawn again when its place within a pixel, its size on the screen or its tint changes, and when `Invalidate`
/// is called. Whoever changes a node within it, or adds or removes one, calls `Invalidate`; nothing within it may be
/// animated. Drawn plainly, it draws its children as any node does, so a missed call shows as a difference there.
class StillLayer : public Node {
public:
    explicit StillLayer(Stage& stage) : Node(stage) { clipsChildren = true; }

    void Invalidate() { ++cache_.revision; }

protected:
    void DrawChildren(Painter& painter, const Brush& brush, const Rect& bounds) override {
        // Two captures fit within the function, which then takes no memory of its own, frame after frame.
        const auto drawn = std::tie(painter, brush, bounds);
        painter.DrawStill(cache_, bounds, brush, [this, &drawn] {
            const auto& [onto, with, within] = drawn;
            Node::DrawChildren(onto, with, within);
        });
    }

private:
    StillCache cache_;
};

}  // namespace lw
