/*
 * Keeps the counters in the player's AnalyticsModel and sends an event when one reaches a figure
 * worth reporting. Ads are counted by the public methods, visits when the player data becomes
 * ready, and playing time by a one-second timer that runs while the game has focus. The counters
 * live in the current state, so the ad and time paths fetch them through Model() and do nothing
 * when it gives null. Days are whole UTC dates, counted from the creation of the save or from the
 * last leave time.
 */
#include "shell/analytics/analytics_controller.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include <fmt/core.h>

#include "core/player/player_data.hpp"
#include "core/player/player_prefs_helper.hpp"
#include "core/time/dates.hpp"
#include "engine/time/scheduler.hpp"
#include "shell/analytics/analytics_helper.hpp"

namespace lw {
namespace {

constexpr int SecondsInMinute = 60;
constexpr std::array MilestoneDays{1, 2, 3, 5, 7, 10, 14, 21, 30};
constexpr std::array MilestoneMinutes{10, 15, 20,  25,  30,  35,  40,  45,  50,  60,  70,
                                      80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180};

/// The counters of the day on which a location was started and of the two after it.
using DayCounters = std::array<int AnalyticsModel::*, 3>;
// The index is the number of days passed, so the order of the members matters.
constexpr DayCounters RewardedPerDay{&AnalyticsModel::rewardedVideoPerDay0Amount,
                                     &AnalyticsModel::rewardedVideoPerDay1Amount,
                                     &AnalyticsModel::rewardedVideoPerDay2Amount};
constexpr DayCounters InterstitialsPerDay{&AnalyticsModel::interstitialPerDay0Amount,
                                          &AnalyticsModel::interstitialPerDay1Amount,
                                          &AnalyticsModel::interstitialPerDay2Amount};

/// Saturates, since a counter comes from the save file.
template <class Integer>
Integer Increment(Integer& counter) {
    // At the maximum the counter stays as it is, since going past it would overflow a signed
    // integer, which is undefined.
    return counter < std::numeric_limits<Integer>::max() ? ++counter : counter;
}

bool IsAmong(const auto& milestones, std::int64_t value) {
    return std::ranges::find(milestones, value) != milestones.end();
}

/// Counts an ad, and gives the new count if it is one to report.
std::optional<int> CountAd(int& counter) {
    // Reports the first ad and then the even counts: 1, 2, 4, 6. The third is counted but gives
    // nothing.
    const int count = Increment(counter);
    return count == 1 || count % 2 == 0 ? std::optional(count) : std::nullopt;
}

std::optional<int> CountAdOfDay(AnalyticsModel& model, const DayCounters& counters, int day) {
    // The range check comes before the array access. A day is negative if the clock stands before
    // the starting date, and from day 3 on there is no counter.
    return day >= 0 && day < std::ssize(counters) ? CountAd(model.*counters[day]) : std::nullopt;
}

}  // namespace

AnalyticsController::AnalyticsController(PlayerData& playerData, AnalyticsHelper& analyticsHelper,
                                         const PlayerPrefsHelper& prefs, const Clock& clock, Scheduler& scheduler)
    : playerData_(playerData), analyticsHelper_(analyticsHelper), prefs_(prefs), clock_(clock) {
    // CountVisit reads the current state without a check of its own, so it has to wait for the
    // data.
    subscriptions_ += WhenTrue(playerData.IsDataReady(), [this] { CountVisit(); });
    subscriptions_ += scheduler.hasFocus.Subscribe([this, &scheduler](bool hasFocus) {
        // Assigning an empty subscription drops the timer, so time without focus is not counted.
        playTimer_ = hasFocus ? scheduler.Every(1, [this] { CountSecondPlayed(); }) : Subscription();
    });
}

void AnalyticsController::UpdateRewardedVideoAmount() {
    AnalyticsModel* model = Model();
    if (!model) return;
    if (const auto total = CountAd(model->rewardedVideoAmount)) analyticsHelper_.LogEvents(fmt::format("RV{}", *total));
    const int day = GetDaysPassedFromInstall();
    // The day's counter goes up even when the total was not reported. Three ads on day 0 send RV1,
    // RV1d0, RV2 and RV2d0; a fourth on day 1 sends RV4 and RV1d1.
    if (const auto count = CountAdOfDay(*model, RewardedPerDay, day)) {
        analyticsHelper_.SendWatchedRewardedVideoPerDayEvent(*count, day);
    }
}

void AnalyticsController::UpdateInterstitialAmount() {
    AnalyticsModel* model = Model();
    const auto total = model ? CountAd(model->interstitialAmount) : std::nullopt;
    // Unlike rewarded ads, an interstitial counts for its day only when its total is reported.
    if (!total) return;
    analyticsHelper_.LogEvents(fmt::format("IT{}", *total));
    // With all ads on day 0, the third raises the total alone. The fourth sends IT4 and brings the
    // day's count to 3, which is not reported.
    const int day = GetDaysPassedFromInstall();
    if (const auto count = CountAdOfDay(*model, InterstitialsPerDay, day)) {
        analyticsHelper_.SendWatchedInterstitialPerDayEvent(*count, day);
    }
}

AnalyticsModel* AnalyticsController::Model() {
    return playerData_.IsDataReady().Get() ? &playerData_.CurrentState().analyticsModel : nullptr;
}

int AnalyticsController::DaysSince(std::int64_t unixTime) const {
    using std::chrono::days, std::chrono::floor;
    // Both times are cut to midnight UTC before subtracting, so 23:59 to 00:01 is one day although
    // two minutes passed. A time on a later date gives a negative number.
    return static_cast<int>((floor<days>(clock_.UtcNow()) - floor<days>(Utils::GetDate(unixTime))).count());
}

int AnalyticsController::GetDaysPassedFromInstall() const {
    return DaysSince(playerData_.CurrentState().file_created_time);
}

bool AnalyticsController::IsNextDayOrLaterAfterLastVisit() const {
    return DaysSince(prefs_.GetLeaveTime()) > 0;
}

bool AnalyticsController::IsNextDayAfterLastVisit() const {
    return DaysSince(prefs_.GetLeaveTime()) == 1;
}

void AnalyticsController::CountVisit() {
    // Loading again on the date of the last leave counts nothing, which keeps a day from being
    // counted twice.
    if (!IsNextDayOrLaterAfterLastVisit()) return;
    AnalyticsModel& model = playerData_.CurrentState().analyticsModel;
    // A visit on day 4 is no milestone, so rollingRetentionDay keeps its earlier value.
    if (const int day = GetDaysPassedFromInstall(); IsAmong(MilestoneDays, day)) {
        model.rollingRetentionDay = day;
        analyticsHelper_.LogEvents(fmt::format("RR{}", day));
    }
    if (const int daysPlayed = Increment(model.daySpendAmount); IsAmong(MilestoneDays, daysPlayed)) {
        analyticsHelper_.LogEvents(fmt::format("Day_spend{}", daysPlayed));
    }
    // Sent for every count, not just for milestones, but only if the last visit was exactly
    // yesterday.
    if (IsNextDayAfterLastVisit()) analyticsHelper_.LogEvents(fmt::format("Day_row{}", Increment(model.dayRowAmount)));
}

void AnalyticsController::CountSecondPlayed() {
    AnalyticsModel* model = Model();
    // Goes on once a minute. When timeSpent reaches 600 the remainder is 0 and minutes is 10, so
    // Timespent10 is sent; at 660 the 11 is no milestone.
    if (!model || Increment(model->timeSpent) % SecondsInMinute != 0) return;
    const std::int64_t minutes = model->timeSpent / SecondsInMinute;
    if (IsAmong(MilestoneMinutes, minutes)) analyticsHelper_.LogEvents(fmt::format("Timespent{}", minutes));
}

}  // namespace lw
