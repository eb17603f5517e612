#pragma once

namespace lw {

class AssetsProvider;
class FloorLayers;

/// The part of the world that no rule touches: sky, hills, ground, soil and the elevator's shaft.
/// It is dressed for the current location, and its nodes belong to the layers.
struct Scenery {
    Scenery(FloorLayers& floor, const AssetsProvider& art);
};

}  // namespace lw
