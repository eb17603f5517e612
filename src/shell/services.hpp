#pragma once

namespace lw {

class AdsManager;
class AnalyticsController;
class AssetsProvider;
class Clock;
class EventReporter;
class IEventTimings;
class LinkOpener;
class LocationSwitcher;
class Log;
class PlayerData;
class PlayerPrefsHelper;
class Random;
class Scheduler;
class SoundsManager;
struct AppSettings;

/// The project-wide collaborators, handed to a scene's presenters in one piece. They all outlive every scene.
struct Services {
    Scheduler& scheduler;
    const Clock& clock;
    Random& random;
    Log& log;
    const AppSettings& settings;
    PlayerData& player;
    PlayerPrefsHelper& prefs;
    const IEventTimings& eventTimings;
    LocationSwitcher& locationSwitcher;
    const AssetsProvider& art;
    SoundsManager& sounds;
    AdsManager& ads;
    EventReporter& reporter;
    AnalyticsController& analytics;
    LinkOpener& links;
};

}  // namespace lw
