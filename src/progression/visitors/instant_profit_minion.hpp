#pragma once

#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"
#include "progression/visitors/visitor_layouts.hpp"

namespace lw {

class MainScreenNavigationSystem;
struct Services;

/// The minion who climbs onto the bottom panel every two minutes, with an egg that he has found.
class InstantProfitMinion : Pinned {
public:
    InstantProfitMinion(const Services& services, MainSceneLayers& layers, MainScreenNavigationSystem& hub);

    /// Sends him away, and offers the egg.
    void ShowInstantProfitPopup();

private:
    void Wait();
    void Show();
    void Hide();

    const Services& services_;
    MainScreenNavigationSystem& hub_;
    InstantProfitMinionLayout view_;
    const Vec2 rest_;
    /// The wait or the showing, whichever is running.
    Subscription timer_;
    Subscription slide_;
    Subscriptions subscriptions_;
};

}  // namespace lw
