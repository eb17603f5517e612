/*
 * Creates the world node and its layers in drawing order, then points the camera at the middle of
 * the default screen.
 */
#include "floor/floor_layers.hpp"

#include "engine/scene/stage.hpp"
#include "floor/floor_geometry.hpp"

namespace lw {
namespace {

Node& AddWorld(Node& parent) {
    const Vec2 size{FloorGeometry::Width, FloorGeometry::BottomY - FloorGeometry::TopY};
    // The pivot lies 800 pixels below the node's upper edge, so children's coordinates count from
    // the world's origin although the node reaches up to TopY.
    Node& world = parent.Add({.size = size, .pivot = {0, -FloorGeometry::TopY / size.y}});
    world.BlockInput();
    return world;
}

}  // namespace

FloorLayers::FloorLayers(Stage& stage)
    : root_(AddWorld(stage.World())),
      world(*root_),
      backdrop(world.Add()),
      rocketSite(world.Add()),
      surface(world.Add()),
      deliveryMen(world.Add()),
      lines(world.Add()),
      elevator(world.Add()),
      underground(world.Add()),
      signs(world.Add()) {
    stage.SetCamera({FloorGeometry::Width / 2, Stage::DefaultHeight / 2});
}

}  // namespace lw
