#pragma once

namespace lw {

class Clock;
class IEventReporter;
class Log;
class PlayerData;
class PlayerPrefsHelper;
class Scheduler;

/// What the simulation of a location takes from the project scope. All of it outlives the simulation.
struct CoreContext {
    PlayerData& playerData;
    PlayerPrefsHelper& prefs;
    Scheduler& scheduler;
    const Clock& clock;
    IEventReporter& reporter;
    Log& log;
};

}  // namespace lw
