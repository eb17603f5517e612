#pragma once

#include <vector>

#include "engine/math/geometry.hpp"

namespace lw {

class AssetsProvider;
class Label;
class Node;
class Particles;

struct RocketSiteLayout {
    /// What is shown for a finished stage. All but the dust is moved to the stage's height.
    struct Celebration {
        Node& glory;
        Node& burst;
        Particles& confetti;
        std::vector<Particles*> fireworks;
        Node& banner;
        Label& bannerText;
        Particles& dust;
    };

    /// Catches the taps between the minions.
    Node& minionSpawner;
    /// Both have the world's origin and scale. Minions on the scaffolds pass behind the hull.
    Node& minionsBehind;
    Node& minionsInFront;

    Node& craneLoad;
    Node& rocketStroke;
    std::vector<Node*> rocketBuildingStairs;
    /// Each has its origin in the middle of its picture.
    std::vector<Node*> rocketStages;
    Particles& buildingSparks;
    Celebration stageCompleteEffect;
};

RocketSiteLayout BuildRocketSiteLayout(Node& layer, Node& signs, const AssetsProvider& art);

}  // namespace lw
