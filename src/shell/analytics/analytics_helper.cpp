/*
 * Sends a milestone as an event whose name holds its figures, first through the event reporter,
 * which adds the location if one is loaded, then to the second service as a bare name. A count of
 * 4 on day 1 gives RV4d1 or IT4d1.
 */
#include "shell/analytics/analytics_helper.hpp"

#include <fmt/core.h>

#include "shell/analytics/event_reporter.hpp"
#include "shell/analytics/i_analytics_service.hpp"

namespace lw {

AnalyticsHelper::AnalyticsHelper(EventReporter& reporter, IAnalyticsService& secondService)
    : reporter_(reporter), secondService_(secondService) {}

void AnalyticsHelper::LogEvents(const std::string& key) {
    reporter_.ReportEvent(key);
    secondService_.Send({key});
}

void AnalyticsHelper::SendWatchedRewardedVideoPerDayEvent(int value, int day) {
    LogEvents(fmt::format("RV{}d{}", value, day));
}

void AnalyticsHelper::SendWatchedInterstitialPerDayEvent(int value, int day) {
    LogEvents(fmt::format("IT{}d{}", value, day));
}

}  // namespace lw
