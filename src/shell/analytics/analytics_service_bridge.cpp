/*
 * Turns the revenue of one ad showing into an ad_impression event in US dollars for the second
 * service.
 */
#include "shell/analytics/analytics_service_bridge.hpp"

#include "shell/ads/i_ad_mediation.hpp"
#include "shell/analytics/i_analytics_service.hpp"

namespace lw {

void AnalyticsServiceBridge::LogAdRevenueEvent(const AdRevenue& ad) {
    // Unknown is -1 and would be reported as a loss. An ad that earned 0 is still sent.
    if (ad.dollars == AdRevenue::Unknown) return;
    secondService_.Send({"ad_impression",
                         {{"ad_platform", ad.platform},
                          {"ad_source", ad.networkName},
                          {"ad_unit_name", ad.unit.id},
                          {"ad_format", std::string(NameOf(ad.unit.format))},
                          {"value", ad.dollars},
                          {"currency", "USD"}}});
}

}  // namespace lw
