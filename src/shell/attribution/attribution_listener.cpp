/*
 * Turns the attribution service's report about the install into two ad keywords, the media source
 * and the device tier. The constructor starts the service, a successful report is parsed and
 * passed to SetAdTargetingKeywords, and the other callbacks only write to the service's debug log.
 * A report that cannot be read sets no keywords.
 */
#include "shell/attribution/attribution_listener.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/log.hpp"
#include "shell/ads/i_ad_mediation.hpp"

namespace lw {
namespace {

std::string TierOf(const DeviceFacts& device) {
    // All five limits must hold, so a fact that is unknown, and therefore zero, gives the lower
    // tier. The memory limits are exclusive: 5000 MB is still lower, 5001 passes.
    const bool isUpper = device.systemMemoryMegabytes > 5000 && device.graphicsMemoryMegabytes > 2000 &&
                         device.processorCount >= 8 && device.screenHeight >= 1920 && device.screenWidth >= 1080;
    return isUpper ? "upper" : "lower";
}

}  // namespace

AttributionListener::AttributionListener(IAttributionService& service, const AttributionAccount& account,
                                         IAdMediation& mediation, const DeviceFacts& device, Log& log)
    : service_(service), mediation_(mediation), device_(device), log_(log) {
    // Without conversion data the service gets no listener, so no keywords are ever set. The
    // members are ready by now, as the service receives a pointer to this object.
    service_.Start(account, account.getConversionData ? this : nullptr);
}

void AttributionListener::OnConversionDataSuccess(std::string_view data) {
    service_.LogCall("onConversionDataSuccess", data);
    // With exceptions turned off, malformed text yields a discarded value, which the object check
    // below catches.
    auto values = nlohmann::json::parse(data, nullptr, false);
    if (!values.is_object()) return log_.Error("Ads stay untargeted: the conversion data is not a JSON object");
    // On a non-const object the lookup adds null for a missing key, so a missing source and an
    // explicit null both count as organic.
    const auto& source = values["media_source"];
    if (source.is_null()) return SetAdTargetingKeywords("Organic");
    if (!source.is_string()) return log_.Error("Ads stay untargeted: media_source is not text");
    SetAdTargetingKeywords(source.get<std::string>());
}

void AttributionListener::OnConversionDataFail(std::string_view error) {
    service_.LogCall("didReceiveConversionDataWithError", error);
}

void AttributionListener::OnAppOpenAttribution(std::string_view data) {
    service_.LogCall("onAppOpenAttribution", data);
}

void AttributionListener::OnAppOpenAttributionFailure(std::string_view error) {
    service_.LogCall("onAppOpenAttributionFailure", error);
}

void AttributionListener::SetAdTargetingKeywords(std::string mediaSource) {
    // A source named "Some Network" becomes the keyword media_source:SomeNetwork.
    std::erase(mediaSource, ' ');
    const std::string tier = TierOf(device_);
    mediation_.SetTargetingKeywords({"media_source:" + mediaSource, "tier:" + tier});
    log_.Info("tier:{} media_source:{}", tier, mediaSource);
}

}  // namespace lw
