#include "engine/scene/stage.hpp"

#include <cmath>
#include <optional>
#include <utility>

namespace lw {

Stage::Stage(Scheduler& time, Assets& library)
    : scheduler(time),
      assets(library),
      lens_(root_.Add({.anchor = Anchors::Center})),
      world_(lens_.Add()),
      canvas_(root_.Add({.anchor = Anchors::Fill})),
      overlay_(root_.Add({.anchor = Anchors::Fill})) {
    root_.pivot = Pivots::TopLeft;
    SetHeight(DefaultHeight);
}

// The layers go first, because a node that ends may still destroy another.
Stage::~Stage() {
    for (Node* layer : {&lens_, &canvas_, &overlay_}) layer->Destroy();
    DeleteDestroyedNodes();
}

void Stage::SetHeight(float height) {
    root_.size = {Width, std::clamp(height, MinHeight, MaxHeight)};
}

void Stage::SetCamera(Vec2 center, float degrees, float zoom) {
    world_.position = -center;
    lens_.rotation = -degrees;
    lens_.SetScale(zoom);
}

void Stage::Tick(double realSeconds) {
    scheduler.Tick(realSeconds);
    DeleteDestroyedNodes();
}

void Stage::DeleteDestroyedNodes() {
    while (!destroyed_.empty()) std::exchange(destroyed_, {}).clear();
}

void Stage::Draw(Painter& painter) {
    // While a picture on the canvas or the overlay hides the whole screen, as a tab does, the world beneath it is left
    // out. The frame in which it no longer does is drawn again with the world.
    const bool worldHidden = std::exchange(worldHidden_, false);
    std::size_t worldQuads = DrawLayers(painter, !worldHidden);
    std::optional<std::size_t> cover = painter.WholeScreenCover();
    if (worldHidden && !cover) {
        painter.StartOver();
        worldQuads = DrawLayers(painter, true);
        cover = painter.WholeScreenCover();
    }
    worldHidden_ = cover && *cover >= worldQuads;
}

std::size_t Stage::DrawLayers(Painter& painter, bool withWorld) {
    painter.SetScreen(root_.Bounds());
    // The root lies on the canvas as it is.
    root_.Arrange();
    if (withWorld) {
        // The world is drawn with the camera on a whole screen pixel. As the camera scrolls, what stands still in it
        // then moves by whole pixels, looks the same from frame to frame, and still layers show the pictures they keep.
        const Vec2 position = world_.position;
        const float pixels = lens_.scale.x * painter.Density();
        if (lens_.rotation == 0 && pixels > 0) {
            world_.position = {std::round(position.x * pixels) / pixels, std::round(position.y * pixels) / pixels};
        }
        lens_.DrawTree(painter, {}, root_.Bounds());
        world_.position = position;
    }
    const std::size_t worldQuads = painter.QuadCount();
    canvas_.DrawTree(painter, {}, root_.Bounds());
    overlay_.DrawTree(painter, {}, root_.Bounds());
    painter.EndFrame();
    return worldQuads;
}

void Stage::Walk(const std::function<bool(Node&, const Sight&)>& visit) {
    Walk(root_, {.clip = root_.Bounds()}, visit);
}

void Stage::Walk(Node& node, const Sight& outer, const std::function<bool(Node&, const Sight&)>& visit) {
    if (!node.visible || node.scale.x == 0 || node.scale.y == 0) return;
    node.Arrange();
    const Node::Frame frame = node.FrameIn(outer.bounds);
    Sight sight{outer.toCanvas * frame.toParent, frame.bounds, outer.clip, outer.alpha * node.alpha};
    if (!visit(node, sight)) return;
    if (node.clipsChildren) sight.clip = sight.clip.Intersection(sight.toCanvas(sight.bounds));
    for (const auto& child : node.Children()) Walk(*child, sight, visit);
}

}  // namespace lw
