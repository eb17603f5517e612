/*
 * Wires the analytics and ad services to a loaded PlayerFixture, with recorders in place of the
 * analytics services and a switchable connectivity probe. Events given to the reporter are bound
 * for firstService, while the helper and the bridge hold secondService, so a test can tell the two
 * routes apart. The game is held by reference and must outlive this fixture.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "core/settings/app_settings.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/ads/house_ad_provider.hpp"
#include "shell/analytics/analytics_controller.hpp"
#include "shell/analytics/analytics_helper.hpp"
#include "shell/analytics/analytics_service_bridge.hpp"
#include "shell/analytics/event_reporter.hpp"
#include "shell/analytics/i_analytics_service.hpp"
#include "shell/analytics/i_connectivity_probe.hpp"
#include "support/player_fixture.hpp"

namespace lw {

/// Keeps each event as one line: `name key="text" key=5`.
struct RecordingAnalytics final : IAnalyticsService {
    void Send(const AnalyticsEvent& event) override {
        std::string& line = lines.emplace_back(event.name);
        for (const auto& [name, value] : event.parameters) {
            // Quotes keep the text "5" apart from the number 5 in the recorded line.
            const char* quote = std::holds_alternative<std::string>(value) ? "\"" : "";
            line += ' ' + name + '=' + quote +
                    std::visit([](const auto& held) { return fmt::format("{}", held); }, value) + quote;
        }
    }

    /// The events since the last call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

struct FixedConnectivity final : IConnectivityProbe {
    bool HasInternetConnection() override { return isConnected; }

    bool isConnected = true;
};

/// The ad and analytics services over a loaded game. The ads start with `ads.Initialize()`.
struct ServicesFixture {
    // Runs once all the members below are built, so the reporter gets its player and timings only
    // after the helper, milestones and ads have taken their references to it.
    explicit ServicesFixture(PlayerFixture& loaded) : game(loaded) { reporter.Construct(game.player, game.timings); }

    PlayerFixture& game;
    const Clock& clock = game.machine.clock;
    Log& log = game.machine.log;
    // From here on the order is one of dependency: each member is handed only ones declared above
    // it, and destruction runs the other way.
    RecordingAnalytics firstService;
    RecordingAnalytics secondService;
    FixedConnectivity probe;
    EventReporter reporter{firstService, probe, clock};
    AnalyticsHelper analyticsHelper{reporter, secondService};
    AnalyticsServiceBridge bridge{secondService};
    AnalyticsController milestones{game.player, analyticsHelper, game.prefs, clock, game.scheduler};
    HouseAdProvider house{game.scheduler, log};
    AdsManager ads{{house, game.player, game.prefs, reporter, milestones, bridge, game.scheduler, clock, log},
                   AppSettings{.rewardedAdUnitId = "r", .interstitialUnitId = "i"}};
};

}  // namespace lw
