#pragma once

#include <vector>

#include "engine/base/pinned.hpp"
#include "progression/event/event_layouts.hpp"

namespace lw {

class AssetsProvider;
struct EventTasksProgressState;

/// One task of the Moon event with its rewards: a pooled row of the rewards popup.
class TaskRewardPresenter : Pinned {
public:
    TaskRewardPresenter(Node& list, const AssetsProvider& art);

    void OnSpawned(const EventTasksProgressState& task);
    void OnDespawned();

private:
    void ShowRewards(const EventTasksProgressState& task);

    const AssetsProvider& art_;
    TaskRowLayout view_;
    std::vector<RewardPresenter> cells_;
};

}  // namespace lw
