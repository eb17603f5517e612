#pragma once

#include "engine/assets/assets.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/pointer.hpp"
#include "engine/time/scheduler.hpp"

namespace lw {

/// The keys that text fields understand besides typed text.
enum class EditKey { Backspace, Enter };

/// The root of the scene graph: the world seen through the camera, the canvas over it, and an overlay over both.
class Stage : Pinned {
public:
    static constexpr float Width = 1125;
    /// The canvas follows the window's shape from 9:16 to 9:21; beyond that the window gets borders.
    static constexpr float MinHeight = 2000;
    static constexpr float MaxHeight = 2625;
    static constexpr float DefaultHeight = 2436;

    /// Where a node was found by Walk.
    struct Sight {
        Transform toCanvas;
        Rect bounds;
        /// What its ancestors leave visible, in canvas pixels.
        Rect clip;
        float alpha = 1;
    };

    Stage(Scheduler& time, Assets& library);
    ~Stage();

    Node& World() { return world_; }
    Node& Canvas() { return canvas_; }
    /// For what outlives the scenes and covers them.
    Node& Overlay() { return overlay_; }

    Vec2 Size() const { return root_.size; }
    void SetHeight(float height);

    /// Puts this point of the world at the centre of the screen.
    void SetCamera(Vec2 center, float degrees = 0, float zoom = 1);
    Vec2 CameraCenter() const { return -world_.position; }

    /// Runs one frame of game time, then deletes the nodes that were destroyed.
    void Tick(double realSeconds);
    void DeleteDestroyedNodes();
    void Draw(Painter& painter);

    /// Visits the visible nodes back to front; the visitor answers whether to go into the children too.
    void Walk(const std::function<bool(Node&, const Sight&)>& visit);

    Scheduler& scheduler;
    Assets& assets;
    Pointer pointer{*this};
    /// Typed text in UTF-8. The window offers a keyboard while this has subscribers.
    Signal<std::string> textTyped;
    Signal<EditKey> keyPressed;
    /// The desktop's back key, which does what a phone's back button does.
    Signal<> backPressed;

private:
    friend class Node;

    void Walk(Node& node, const Sight& outer, const std::function<bool(Node&, const Sight&)>& visit);
    /// Answers how many quads the world drew.
    std::size_t DrawLayers(Painter& painter, bool withWorld);

    Node root_{*this};
    Node& lens_;
    Node& world_;
    Node& canvas_;
    Node& overlay_;
    std::vector<std::unique_ptr<Node>> destroyed_;
    /// Whether the last frame hid the whole world.
    bool worldHidden_ = false;
};

}  // namespace lw
