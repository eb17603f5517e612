#pragma once

#include <optional>
#include <vector>

#include "engine/base/pool.hpp"
#include "engine/navigation/path_agent.hpp"
#include "engine/signals/subscription.hpp"
#include "shell/services.hpp"

namespace lw {

class MinionSkins;
class SiteMap;
struct RocketSiteLayout;

/// A pooled minion on the rocket site. It works at three places of one floor, walks to a fourth, and leaves.
class WorldMinionPresenter : Pinned {
public:
    enum class Activity { Pooled, Walking, Working, Fleeing, Leaving };

    WorldMinionPresenter(const Services& services, const RocketSiteLayout& site, const SiteMap& map,
                         Pool<WorldMinionPresenter>& pool);

    /// Goes to work on one of the floors up to that one, where it finds the most room.
    void OnSpawned(int highestFloor);
    void OnDespawned();
    void Update(float seconds);

    /// Says whether the tap, in world pixels, was near enough to startle it. One that is leaving walks on.
    bool Flee(Vec2 tap);
    void UpdateCurrentSkeleton();

    Activity CurrentActivity() const { return activity_; }
    Vec2 Position() const { return agent_.position; }
    /// Where it works or is on its way to work.
    std::optional<Vec2> Workplace() const { return workplace_; }

private:
    void Begin(Activity activity);
    void GoToNewPlace();
    void GoToWorkplace(Vec2 place);
    std::vector<Vec2> TakenWorkplaces() const;
    void Work();
    void GoToDispose();

    const Services& services_;
    const RocketSiteLayout& site_;
    const SiteMap& map_;
    Pool<WorldMinionPresenter>& pool_;
    MinionSkins& figure_;
    PathAgent agent_;
    Activity activity_ = Activity::Pooled;
    int floor_ = 0;
    std::optional<Vec2> workplace_;
    int skinIndex_ = 1;
    /// Places reached or fled from since the spawn.
    int pointsChanged_ = 0;
    Subscription work_;
    Subscription tapped_;
};

}  // namespace lw
