#pragma once

#include <string>

namespace lw {

class EventReporter;
class IAnalyticsService;

/// Sends milestone events, which have no parameters of their own, to both analytics services.
class AnalyticsHelper {
public:
    AnalyticsHelper(EventReporter& reporter, IAnalyticsService& secondService);

    void LogEvents(const std::string& key);
    void SendWatchedRewardedVideoPerDayEvent(int value, int day);
    void SendWatchedInterstitialPerDayEvent(int value, int day);

private:
    EventReporter& reporter_;
    IAnalyticsService& secondService_;
};

}  // namespace lw
