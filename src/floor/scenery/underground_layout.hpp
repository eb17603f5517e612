#pragma once

#include <array>

namespace lw {

class AssetsProvider;
class Node;
class Rig;

struct UndergroundLayout {
    std::array<Rig*, 3> alligators;
};

/// Settles the creatures in the cave, which must already be on the layer.
UndergroundLayout LayOutUnderground(Node& layer, const AssetsProvider& art);

}  // namespace lw
