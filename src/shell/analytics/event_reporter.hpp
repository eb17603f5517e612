#pragma once

#include "core/analytics/i_event_reporter.hpp"
#include "core/state/enums.hpp"
#include "engine/base/pinned.hpp"

namespace lw {

class Clock;
class IAnalyticsService;
class IConnectivityProbe;
class IEventTimings;
class PlayerData;

/// Reports what the player does to the first analytics service.
///
/// Each event also carries `world` and, on the Moon, `event_ends_in`, except while no location is loaded.
class EventReporter final : public IEventReporter, Pinned {
public:
    EventReporter(IAnalyticsService& service, IConnectivityProbe& probe, const Clock& clock);

    /// Apart from the constructor because the player data reports events itself.
    void Construct(const PlayerData& playerData, const IEventTimings& eventTimings);

    /// Throws std::invalid_argument if the parameters already hold one of those that are added.
    void ReportEvent(EventKeys name, EventParameters parameters = {}) override;
    void ReportEvent(std::string_view name, EventParameters parameters = {});

    /// The one event that never carries the location.
    void ReportAppStarted();
    void ReportAdsEvent(EventKeys eventName, EventKeys adType, EventKeys placement, std::string_view result);
    void ReportTutorialEvent(TutorialAction action);
    void ReportRateUsEvent(std::string_view showReason, int rateResult);

private:
    void AddLocation(EventParameters& parameters) const;

    IAnalyticsService& service_;
    IConnectivityProbe& probe_;
    const Clock& clock_;
    const PlayerData* playerData_ = nullptr;
    const IEventTimings* eventTimings_ = nullptr;
};

}  // namespace lw
