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

/// A pooled minion on the rocket site. It works at three points of its walking line, walks to a fourth, and leaves.
class WorldMinionPresenter : Pinned {
public:
    enum class Activity { Pooled, Walking, Working, Fleeing, Leaving };

    WorldMinionPresenter(const Services& services, const RocketSiteLayout& site, const SiteMap& map,
                         Pool<WorldMinionPresenter>& pool);

    void OnSpawned();
    void OnDespawned();
    void Update(float seconds);

    void SetPosition(Vec2 position);
    /// Walks from point to point of the walking line that starts at that anchor.
    void StartWorkingCycle(Vec2 destination);
    /// Says whether the tap, in world pixels, was near enough to startle it. One that is leaving walks on.
    bool Flee(Vec2 tap);
    void UpdateCurrentSkeleton();

    Activity CurrentActivity() const { return activity_; }
    Vec2 Position() const { return agent_.position; }
    /// The anchor of its walking line.
    Vec2 InitialDestination() const { return initialDestination_; }
    /// The point that it was last sent to, which may lie where no one can stand.
    Vec2 Destination() const { return destination_; }
    /// Where it is drawn: a little nearer than where it stands, so that those who pass or stand together stand in rows.
    Vec2 DrawnPosition() const;
    /// Draws it over the other minions of its layer.
    void BringToFront();
    /// Whether its figure is under that point of the canvas.
    bool IsUnder(Vec2 canvasPoint) const;
    bool IsInFrontOfTheRocket() const;
    /// A tap on the figure itself only makes it squeak.
    void OnTapped();

private:
    void Place();
    void Begin(Activity activity);
    void SendTo(Vec2 destination, std::function<void(bool)> onArrival, bool toStand = false);
    std::vector<Vec2> TakenPlaces() const;
    void SetNewDestination();
    void Work();
    void GoToDispose();

    const Services& services_;
    const RocketSiteLayout& site_;
    const SiteMap& map_;
    Pool<WorldMinionPresenter>& pool_;
    MinionSkins& figure_;
    PathAgent agent_;
    Activity activity_ = Activity::Pooled;
    int skinIndex_ = 1;
    /// Places reached or fled from since the spawn.
    int pointsChanged_ = 0;
    Vec2 initialDestination_;
    Vec2 destination_;
    /// Where it works, or is on its way to work.
    std::optional<Vec2> place_;
    /// Its share of the room in front of where it stands.
    float nearer_ = 0;
    /// The waits of its spells of work. A wait runs out even when the minion has since fled, or gone back to the pool
    /// and come out again, and then sends it on to a new place; but never while it flees, nor once it leaves, for it
    /// is sent on its way only once.
    Subscriptions workTimers_;
};

}  // namespace lw
