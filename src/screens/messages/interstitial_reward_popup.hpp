#pragma once

#include <optional>

#include "core/money/large_number.hpp"
#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"
#include "screens/messages/message_layouts.hpp"
#include "shell/services.hpp"

namespace lw {

class MainScreenNavigationSystem;
class MinerSystem;
class ScreenPresenter;

/// Makes up for an interstitial with a little uranium or cash, which is paid however the popup is left.
class InterstitialRewardPopup : Pinned {
public:
    InterstitialRewardPopup(const Services& services, MainScreenNavigationSystem& hub, const MinerSystem& mining);
    ~InterstitialRewardPopup();

private:
    struct Gift {
        int uranium = 0;
        LargeNumber cash;
    };

    void GenerateReward();
    void Pay();

    const Services& services_;
    const MinerSystem& mining_;
    ScreenPresenter& screen_;
    InterstitialRewardLayout view_;
    std::optional<Gift> unpaid_;
    Subscriptions subscriptions_;
};

}  // namespace lw
