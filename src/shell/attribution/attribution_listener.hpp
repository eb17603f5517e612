/*
 * Links the attribution service to the ad mediation for as long as the object lives: it starts the
 * service when built and stops it when destroyed. The service, the mediation and the log are held
 * by reference and must outlive it.
 */
#pragma once

#include "engine/base/pinned.hpp"
#include "shell/attribution/device_facts.hpp"
#include "shell/attribution/i_attribution_service.hpp"

namespace lw {

class IAdMediation;
class Log;

/// Starts the attribution service, and targets the ads by the install's media source and the device's tier.
class AttributionListener final : public IConversionDataListener, Pinned {
public:
    AttributionListener(IAttributionService& service, const AttributionAccount& account, IAdMediation& mediation,
                        const DeviceFacts& device, Log& log);
    // The service may hold a pointer to this object, so it has to stop before the object is gone.
    ~AttributionListener() override { service_.Stop(); }

    void OnConversionDataSuccess(std::string_view data) override;
    void OnConversionDataFail(std::string_view error) override;
    void OnAppOpenAttribution(std::string_view data) override;
    void OnAppOpenAttributionFailure(std::string_view error) override;

private:
    void SetAdTargetingKeywords(std::string mediaSource);

    IAttributionService& service_;
    IAdMediation& mediation_;
    // A copy, so the caller's facts may go after construction.
    DeviceFacts device_;
    Log& log_;
};

}  // namespace lw
