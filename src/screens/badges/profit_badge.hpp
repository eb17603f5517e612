#pragma once

#include <cstdint>
#include <list>

#include "screens/badges/badge_layouts.hpp"
#include "shell/services.hpp"

namespace lw {

class TabBarScreensNavigationSystem;
struct FiniteBooster;

/// Tells how strongly the income is boosted and until when, and opens the time booster.
class ProfitBadge : Pinned {
public:
    struct Reading {
        std::string multiplier;
        std::string timer;
        float progress;
    };

    ProfitBadge(const Services& services, MainSceneLayers& layers, TabBarScreensNavigationSystem& tabs);

    /// Boosters that have ended count for nothing, even while they are still listed.
    static Reading Read(const std::list<FiniteBooster>& boosters, bool ownsX2Forever, std::int64_t now);

private:
    void ShowPanel();
    void ConfigureDisplayedTime();

    const Services& services_;
    ProfitBadgeLayout view_;
    Subscription timer_;
    Subscriptions subscriptions_;
};

}  // namespace lw
