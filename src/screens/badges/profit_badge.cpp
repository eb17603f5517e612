/*
 * Keeps a badge up to date with the total income boost and the time until the next part of it
 * ends. Once the bottom panel is available, ShowPanel starts a one-second timer; each tick hands
 * the player's boosters and the current time to Read and copies the result into the view. Read
 * uses its arguments and no members, so it can be called without a badge.
 */
#include "screens/badges/profit_badge.hpp"

#include <fmt/core.h>

#include "core/player/player_data.hpp"
#include "core/player/player_prefs_helper.hpp"
#include "core/time/dates.hpp"
#include "core/time/time_text.hpp"
#include "engine/time/scheduler.hpp"
#include "screens/boosters/stacked_booster.hpp"
#include "screens/tabs/tab_bar_screens_navigation_system.hpp"

namespace lw {

ProfitBadge::ProfitBadge(const Services& services, MainSceneLayers& layers, TabBarScreensNavigationSystem& tabs)
    : services_(services), view_(BuildProfitBadgeLayout(layers, services.art)) {
    subscriptions_ += WhenTrue(services.player.IsBottomPanelAvailable(), [this] { ShowPanel(); });
    subscriptions_ += view_.badge.clicked.Subscribe([&tabs] { tabs.ShowTimeBoosterScreen(); });
}

void ProfitBadge::ShowPanel() {
    timer_ = services_.scheduler.Every(1, [this] { ConfigureDisplayedTime(); });
    ConfigureDisplayedTime();
    view_.badge.SetShown(true);
}

void ProfitBadge::ConfigureDisplayedTime() {
    const GameState& state = services_.player.CurrentState();
    const Reading reading =
        Read(state.finiteBoosters, services_.prefs.IsX2ForeverPurchased(), Utils::GetCurrentUtcTime(services_.clock));
    view_.profitText.SetText(reading.multiplier);
    view_.badge.timerText.SetText(reading.timer);
    view_.badge.SetProgress(reading.progress);
    view_.badge.SetAlert(TimeBooster.CanExtend(state.adsBoosterTimeLeft.Get()));
}

ProfitBadge::Reading ProfitBadge::Read(const std::list<FiniteBooster>& boosters, bool ownsX2Forever, std::int64_t now) {
    // Multipliers are added up: the permanent 2 with running boosters of 2 and 3 makes 7, and the
    // timer shows whichever of those two ends first.
    float sum = ownsX2Forever ? 2 : 0;
    std::optional<std::int64_t> soonest;
    bool isFromAdsAlone = true;
    for (const FiniteBooster& booster : boosters) {
        const std::int64_t left = booster.EndTime() - now;
        if (!booster.is_profit_booster || left <= 0) continue;
        sum += booster.coof;
        soonest = std::min(soonest.value_or(left), left);
        isFromAdsAlone = isFromAdsAlone && booster.id == GlobalConstant::AdsId;
    }
    if (!soonest) return ownsX2Forever ? Reading{"X2", "Boost!", 1} : Reading{"X2", "BOOST!", 0};
    // Time from ads alone is measured against the cap. Any other running booster makes perAd the
    // full rim, and longer times are cut to 1.
    const auto fullRim = static_cast<float>(isFromAdsAlone ? TimeBooster.cap : TimeBooster.perAd);
    return {fmt::format("X{}", sum), Utils::GenerateLongTimeTextDays(*soonest),
            std::min(1.0F, static_cast<float>(*soonest) / fullRim)};
}

}  // namespace lw
