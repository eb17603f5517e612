/*
 * Turns typed event keys and parameters into the plain names and values of an AnalyticsEvent and
 * sends it to the service. The specialised reports build their parameters and go through
 * ReportEvent, which adds the location before converting; the app start skips that step. Until
 * Construct has been called and the player data is ready, events go out without a location.
 */
#include "shell/analytics/event_reporter.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "core/player/event_timings.hpp"
#include "core/player/player_data.hpp"
#include "core/state/global_constant.hpp"
#include "shell/analytics/i_analytics_service.hpp"
#include "shell/analytics/i_connectivity_probe.hpp"

namespace lw {
namespace {

// Each upper limit belongs to the next bucket: 59.9 seconds is \"0-59\" and 60 is \"60-179\". A
// time already past also gives \"0-59\".
std::string_view BucketOf(std::chrono::milliseconds timeLeft) {
    using namespace std::chrono_literals;
    if (timeLeft < 60s) return "0-59";
    if (timeLeft < 180s) return "60-179";
    return timeLeft < 600s ? "180-599" : "600+";
}

void AddNew(EventParameters& parameters, EventParameter added) {
    // Refuses a key that is already there, so that no event carries two values under one name.
    if (std::ranges::count(parameters, added.key, &EventParameter::key) > 0) {
        throw std::invalid_argument(fmt::format("Leave out \"{}\": the event reporter adds it", NameOf(added.key)));
    }
    parameters.push_back(std::move(added));
}

AnalyticsEvent::Parameter Outgoing(const EventParameter& parameter) {
    // Instantiated for each type the value can hold, so each of them must convert to one that
    // AnalyticsEvent::Parameter takes.
    const auto named = [&](const auto& value) {
        return AnalyticsEvent::Parameter{std::string(NameOf(parameter.key)), value};
    };
    return std::visit(named, parameter.value);
}

}  // namespace

EventReporter::EventReporter(IAnalyticsService& service, IConnectivityProbe& probe, const Clock& clock)
    : service_(service), probe_(probe), clock_(clock) {}

// Keeps pointers, so both objects must outlive their use here.
void EventReporter::Construct(const PlayerData& playerData, const IEventTimings& eventTimings) {
    playerData_ = &playerData;
    eventTimings_ = &eventTimings;
}

void EventReporter::ReportEvent(EventKeys name, EventParameters parameters) {
    ReportEvent(NameOf(name), std::move(parameters));
}

void EventReporter::ReportEvent(std::string_view name, EventParameters parameters) {
    // Works on this call's own copy of the parameters. If a key clashes, the exception leaves
    // before anything is sent.
    AddLocation(parameters);
    AnalyticsEvent event{std::string(name)};
    std::ranges::transform(parameters, std::back_inserter(event.parameters), Outgoing);
    service_.Send(event);
}

void EventReporter::ReportAppStarted() {
    service_.Send({std::string(NameOf(EventKeys::app_started))});
}

void EventReporter::ReportAdsEvent(EventKeys eventName, EventKeys adType, EventKeys placement,
                                   std::string_view result) {
    ReportEvent(eventName, {{EventKeys::ad_type, adType},
                            {EventKeys::placement, placement},
                            {EventKeys::result, result},
                            {EventKeys::connection, probe_.HasInternetConnection() ? 1 : 0}});
}

void EventReporter::ReportTutorialEvent(TutorialAction action) {
    // The tutorial step that the action belongs to names the event, and the action itself is a
    // parameter.
    ReportEvent(NameOf(GlobalConstant::TutorialStepOf(action)), {{EventKeys::action, NameOf(action)}});
}

void EventReporter::ReportRateUsEvent(std::string_view showReason, int rateResult) {
    ReportEvent(EventKeys::rate_us, {{EventKeys::show_reason, showReason}, {EventKeys::rate_result, rateResult}});
}

void EventReporter::AddLocation(EventParameters& parameters) const {
    // Construct sets both pointers together, so this check also covers eventTimings_ below.
    if (!playerData_ || !playerData_->IsDataReady().Get()) return;
    // Any location other than the Moon is reported as earth, and without the time left.
    const bool isOnMoon = playerData_->CurrentLocation() == LocationType::Moon;
    AddNew(parameters, {EventKeys::world, isOnMoon ? EventKeys::moon : EventKeys::earth});
    if (!isOnMoon) return;
    AddNew(parameters,
           {EventKeys::event_ends_in, BucketOf(clock_.ToUtc(eventTimings_->GetNextEnd()) - clock_.UtcNow())});
}

}  // namespace lw
