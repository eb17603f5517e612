#pragma once

#include <string>
#include <vector>

#include "engine/base/named_enum.hpp"
#include "engine/signals/signal.hpp"

namespace lw {

LW_NAMED_ENUM(AdFormat, Rewarded, Interstitial)

struct AdUnit {
    AdFormat format;
    std::string id;
};

/// Why an ad did not load, in the service's own words.
struct AdLoadError {
    int code = 0;
    std::string codeName;
    std::string message;
    std::string adLoadFailureInfo;
    std::string networkName;
};

/// What one showing of an ad earned.
struct AdRevenue {
    static constexpr double Unknown = -1;

    std::string platform;
    std::string networkName;
    AdUnit unit;
    double dollars = Unknown;
};

/// What happens to the ads of one format. A show gives `displayFailed` alone, or else `displayed`, `revenuePaid`,
/// any clicks, `rewardReceived` if one was earned, and `hidden`.
struct AdNotifications {
    Signal<> loaded;
    Signal<AdLoadError> loadFailed;
    Signal<> displayFailed;
    Signal<> displayed;
    Signal<AdRevenue> revenuePaid;
    Signal<> clicked;
    Signal<> rewardReceived;
    Signal<> hidden;
};

/// The port of the ad-mediation service. All of its notifications come on the main thread.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    /// Every request is answered by `Started`, also when the service is already running.
    virtual void Start(std::string_view accountKey) = 0;
    virtual void SetVerboseLogging(bool isOn) = 0;
    virtual void SetUserConsent(bool isGranted) = 0;
    virtual void SetTargetingKeywords(std::vector<std::string> keywords) = 0;

    virtual void Load(const AdUnit& unit) = 0;
    virtual bool IsAdReady(const AdUnit& unit) const = 0;
    virtual void Show(const AdUnit& unit) = 0;
    virtual void ShowDebugger() = 0;

    virtual const Signal<>& Started() const = 0;
    virtual const AdNotifications& Notifications(AdFormat format) const = 0;
};

}  // namespace lw
