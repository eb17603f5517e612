#pragma once

#include "floor/rocket/site_map.hpp"
#include "floor/rocket/world_minion_presenter.hpp"

namespace lw {

class GameController;
class WalletPresenter;

/// Sends the delivered minions to work on the rocket. A tap among them scatters them, and now and then finds uranium.
class MinionSpawner : Pinned {
public:
    MinionSpawner(const Services& services, const RocketSiteLayout& site, WalletPresenter& wallet,
                  GameController& controller);

    /// They come out one a frame, and not at all once the rocket is complete.
    void SpawnMinions(int count);
    /// Gives every minion that is out the current theme and a fresh rarity.
    void Redress() const;

    const std::vector<WorldMinionPresenter*>& Minions() const { return pool_.Active(); }

private:
    void Update(float seconds);
    void SpawnMinion();
    /// Among minions on one layer, the one lower on the screen is nearer.
    void DrawNearerInFront() const;
    WorldMinionPresenter* FrontmostUnder(Vec2 canvasPoint) const;
    void OnTap(Vec2 canvasPoint);
    int ReceivedUraniumByClickingOnAMinion();
    void GrantUranium(int amount, Vec2 canvasPoint);

    const Services& services_;
    const RocketSiteLayout& site_;
    WalletPresenter& wallet_;
    GameController& controller_;
    SiteMap map_;
    /// The anchor of the walking line of each stairs level.
    std::array<Vec2, 5> stageDestinations_;
    Pool<WorldMinionPresenter> pool_;
    int waiting_ = 0;
    Subscriptions subscriptions_;
};

}  // namespace lw
