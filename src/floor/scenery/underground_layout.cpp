/*
 * Hangs the cave's node on the given layer, fills it with three alligators, the front of the pool
 * and fireflies, and returns the alligators' rigs for the presenter to animate.
 */
#include "floor/scenery/underground_layout.hpp"

#include "engine/animation/particles.hpp"
#include "engine/animation/rig.hpp"
#include "engine/ui/image.hpp"
#include "floor/floor_geometry.hpp"
#include "shell/assets/assets_provider.hpp"

namespace lw {

UndergroundLayout LayOutUnderground(Node& layer, const AssetsProvider& art) {
    Node& cave = layer.Add(
        {.at = {0, FloorGeometry::UndergroundY}, .size = {FloorGeometry::Width, 760}, .pivot = Pivots::TopLeft});
    cave.culled = true;
    const auto add = [&](const char* name, Vec2 feet, float scale) {
        return &cave.Add<Rig>({.name = name, .at = feet, .scale = scale}, art.Rig("creatures/alligator"));
    };
    // Braced initialisers run from left to right, so the rigs join the cave in array order and
    // index 1 is the right-hand one.
    const UndergroundLayout layout{{add("leftAlligator", {210, 384}, 0.85F), add("rightAlligator", {900, 444}, 0.8F),
                                    add("swimmingAlligator", {560, 650}, 0.9F)}};
    layout.alligators[1]->SetMirrored(true);
    cave.Add<Image>({.at = {562, 612}}, art.Sprite("underground/pool-front"));
    cave.Add<Particles>({.at = {562, 400}}, "fireflies").Play();
    return layout;
}

}  // namespace lw
