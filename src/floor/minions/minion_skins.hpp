#pragma once

#include "core/state/enums.hpp"
#include "engine/animation/rig.hpp"

namespace lw {

class Particles;
struct Services;

/// One minion, with its origin between its feet. By itself it holds the current tool and wears that tool's effect.
/// It starts as a common minion of the location, at rest.
class MinionSkins : public Node {
public:
    MinionSkins(Stage& stage, const Services& services);

    /// Becomes the figure of that theme and rarity, and carries on with the animation that it was looping.
    Rig& GetCurrentSkeleton(MinionTheme theme, RarityType rarity);
    /// The same, for the location's theme and a fresh roll among the rarities that the player has.
    Rig& ChangeMinionType();

    /// Loops one of the two standing animations, out of step with its neighbours.
    void PlayIdle();
    /// Turns the figure together with its effect.
    void SetMirrored(bool mirrored) { scale.x = mirrored ? -std::abs(scale.x) : std::abs(scale.x); }

    Rig& skeleton;

private:
    void SetTool(int tool);

    const Services& services_;
    Particles& toolEffect_;
    MinionTheme theme_ = MinionTheme::Earth;
    RarityType rarity_ = RarityType::Common;
    int tool_ = 0;
};

}  // namespace lw
