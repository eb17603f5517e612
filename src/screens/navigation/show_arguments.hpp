#pragma once

#include <functional>
#include <string>

#include "core/balance/settings_so.hpp"
#include "core/money/large_number.hpp"
#include "core/state/enums.hpp"

namespace lw {

enum class ManagerType { catwalk, lift, shop };

/// A manager who can be hired. The building's view fills it in; any of the callbacks may be empty.
struct ManagerInfo {
    LargeNumber price;
    /// The hire itself, which also takes the price.
    std::function<void()> onButtonDown;
    std::string description;
    ManagerType managerType = ManagerType::catwalk;
    std::function<void()> OnAvailable;
    std::function<void()> OnClick;
};

/// The UFO's gift, which is `None` until it has been revealed.
struct UfoRewardInfo {
    RewardItemType rewardType = RewardItemType::None;
    LargeNumber money;
    RarityType eggTypeId = RarityType::Common;
    int uranium = 0;
};

struct ToolsUnlockedData {
    /// The level that was just unlocked, from 1 to 4.
    int ToolType = 1;
    std::function<void()> OnHide;
};

/// What was granted. The popup runs `onClose` once, when this showing hides.
struct SuccessPurchaseInfo {
    SettingsSO::ViewInfo info;
    std::function<void()> onClose;
    /// The player gave no uranium for it.
    bool isFree = false;
};

enum class EventRewardsPopupType { JoinEvent, ViewEvent, ClaimRewards };

struct EventRewardsPopupInfo {
    EventRewardsPopupType PopupType = EventRewardsPopupType::ViewEvent;
};

}  // namespace lw
