#pragma once

#include "engine/base/pool.hpp"
#include "engine/scene/node.hpp"

namespace lw {

class MinionSkins;
struct Services;

/// A pooled minion that rides a conveyor from the machine to the basket.
class LineMinionPresenter : Pinned {
public:
    static constexpr double FallSeconds = 0.583;

    /// The belt, in the space of the minions' parent. Before `hiddenBefore` a minion is still inside the machine.
    struct Belt {
        Vec2 end;
        float length = 0;
        float hiddenBefore = 0;
    };

    LineMinionPresenter(const Services& services, Node& parent, const Belt& belt, Pool<LineMinionPresenter>& pool);

    void OnSpawned();
    void OnDespawned();

    /// The gap between neighbours. It follows the cycle's seconds, so a faster line has a fuller belt.
    static float CalculateShift(const Belt& belt, double period);
    /// Stands this far before the end of the belt.
    void Ride(float distanceLeft);
    /// Tumbles off the end, and then returns to the pool.
    void Drop();
    void ChangeMinionType();

private:
    Belt belt_;
    Pool<LineMinionPresenter>& pool_;
    MinionSkins& figure_;
    Subscription fall_;
};

}  // namespace lw
