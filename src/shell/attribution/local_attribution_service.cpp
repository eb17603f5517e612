/*
 * Makes up the conversion report from the configured media source and delivers it through the
 * scheduler. The pending delivery is held in report_, which Stop cancels, so the listener need not
 * live longer than that.
 */
#include "shell/attribution/local_attribution_service.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/log.hpp"
#include "engine/time/scheduler.hpp"

namespace lw {

LocalAttributionService::LocalAttributionService(std::string mediaSource, Scheduler& scheduler, Log& log)
    : mediaSource_(std::move(mediaSource)), scheduler_(scheduler), log_(log) {}

void LocalAttributionService::Start(const AttributionAccount& account, IConversionDataListener* listener) {
    isDebug_ = account.isDebug;
    if (!listener) return;
    nlohmann::json data{{"is_organic", mediaSource_.empty()}};
    // An organic install leaves the key out, which AttributionListener reads as "Organic".
    if (!mediaSource_.empty()) data["media_source"] = mediaSource_;
    // The text is captured by value because data is gone when the callback runs. The delay also
    // lets a listener that calls Start from its constructor finish construction first.
    report_ = scheduler_.NextFrame([listener, text = data.dump()] { listener->OnConversionDataSuccess(text); });
}

void LocalAttributionService::LogCall(std::string_view method, std::string_view text) {
    if (isDebug_) log_.Info("Attribution: {} {}", method, text);
}

}  // namespace lw
