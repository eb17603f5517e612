#pragma once

#include <string>

#include "core/state/enums.hpp"
#include "engine/base/pool.hpp"
#include "engine/signals/subscription.hpp"
#include "engine/time/routine.hpp"
#include "shell/services.hpp"

namespace lw {

class AdsRewardItemPresenter;
class MainSceneLayers;

/// Showers the screen with a reward's icon. The rain is only for show.
class AdsRewardSpawner : Pinned {
public:
    AdsRewardSpawner(const Services& services, MainSceneLayers& layers);
    ~AdsRewardSpawner();

    /// `Tools` rains the tool after the current one, and `Egg` the state's `currentEggType`.
    void SpawnItems(RewardItemType itemType);

private:
    std::string IconOf(RewardItemType itemType) const;
    Routine Rain(std::string icon);

    const Services& services_;
    Pool<AdsRewardItemPresenter> items_;
    Subscriptions rains_;
};

}  // namespace lw
