#pragma once

#include "engine/scene/node.hpp"

namespace lw {

/// The layers of the world, back to front, all with their origin at the world's.
class FloorLayers : Pinned {
public:
    explicit FloorLayers(Stage& stage);

private:
    ScopedNode root_;

public:
    /// Covers the whole world and is the parent of the rest, so every drag on the floor comes to it.
    Node& world;
    Node& backdrop;
    Node& rocketSite;
    /// The ground, the shop and the warehouse.
    Node& surface;
    Node& deliveryMen;
    Node& lines;
    Node& elevator;
    Node& underground;
    /// Buttons, bubbles and hints that must lie over all scenery.
    Node& signs;
};

}  // namespace lw
