#pragma once

namespace lw {

class IAnalyticsService;
struct AdRevenue;

/// Tells the second analytics service what the ads earn.
class AnalyticsServiceBridge {
public:
    explicit AnalyticsServiceBridge(IAnalyticsService& secondService) : secondService_(secondService) {}

    void LogAdRevenueEvent(const AdRevenue& ad);

private:
    IAnalyticsService& secondService_;
};

}  // namespace lw
