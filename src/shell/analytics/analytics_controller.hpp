#pragma once

#include <cstdint>

#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"

namespace lw {

class AnalyticsHelper;
class Clock;
class PlayerData;
class PlayerPrefsHelper;
class Scheduler;
struct AnalyticsModel;

/// Counts ads watched, days played and time spent in the current location, and reports the round figures.
/// While no location is loaded nothing is counted.
class AnalyticsController : Pinned {
public:
    AnalyticsController(PlayerData& playerData, AnalyticsHelper& analyticsHelper, const PlayerPrefsHelper& prefs,
                        const Clock& clock, Scheduler& scheduler);

    void UpdateRewardedVideoAmount();
    void UpdateInterstitialAmount();

private:
    /// Null while no location is loaded.
    AnalyticsModel* Model();
    int DaysSince(std::int64_t unixTime) const;
    int GetDaysPassedFromInstall() const;
    bool IsNextDayOrLaterAfterLastVisit() const;
    bool IsNextDayAfterLastVisit() const;
    void CountVisit();
    void CountSecondPlayed();

    PlayerData& playerData_;
    AnalyticsHelper& analyticsHelper_;
    const PlayerPrefsHelper& prefs_;
    const Clock& clock_;
    Subscription playTimer_;
    Subscriptions subscriptions_;
};

}  // namespace lw
