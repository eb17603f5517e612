#pragma once

#include <string>
#include <vector>

#include "core/analytics/i_event_reporter.hpp"
#include "core/balance/load_balance.hpp"
#include "core/player/event_timings.hpp"
#include "core/player/player_data.hpp"
#include "core/player/player_prefs_helper.hpp"
#include "core/save/local_save_controller.hpp"
#include "core/save/save_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/base/source_tree.hpp"
#include "engine/io/file_worker.hpp"
#include "engine/io/preferences.hpp"
#include "engine/io/preferences_file.hpp"
#include "engine/time/scheduler.hpp"
#include "support/faulty_file_system.hpp"
#include "support/memory_file_system.hpp"

namespace lw {

inline const SettingsSO& ShippedBalance() {
    static const SettingsSO balance = LoadBalance(SourceAssetsFolder() / "balance.json");
    return balance;
}

/// Keeps every event that it is given.
struct RecordingReporter final : IEventReporter {
    struct Event {
        EventKeys name;
        EventParameters parameters;
    };

    void ReportEvent(EventKeys name, EventParameters parameters = {}) override {
        events.push_back({name, std::move(parameters)});
    }

    std::vector<Event> events;
};

/// A manual clock whose time zone the test chooses, whatever the machine's is.
struct ZonedClock final : ManualClock {
    using ManualClock::ManualClock;
    std::chrono::seconds UtcOffset(UtcTime) const override { return offset; }

    std::chrono::seconds offset{0};
};

/// What outlasts a run of the game: the clock, the files and what was logged. It starts on a Wednesday at noon.
struct TestMachine {
    /// With its files in memory.
    TestMachine() = default;
    TestMachine(FileSystem& real, std::filesystem::path dataFolder) : files(real), folder(std::move(dataFolder)) {}

    ZonedClock clock{std::chrono::sys_days(std::chrono::year(2024) / 7 / 3) + std::chrono::hours(12)};
    MemoryFileSystem memory;
    FaultyFileSystem files{memory};
    std::filesystem::path folder = "/data";
    Log log;
    std::string logged;
    Subscription logging =
        log.written.Subscribe([this](LogLevel, std::string_view line) { logged.append(line) += '\n'; });
};

/// One run of the game, up to PlayerData, which is ready when the constructor returns. Make another on the same machine
/// to restart.
struct PlayerFixture {
    static constexpr const char* PassPhrase = "a test phrase";

    explicit PlayerFixture(TestMachine& host, const SettingsSO& settings = ShippedBalance())
        : machine(host), balance(settings) {
        worker.Finish();
    }

    /// One frame of that length, on the wall clock as well, with its file work finished.
    void Tick(double seconds) {
        machine.clock.Advance(std::chrono::duration<double>(seconds));
        scheduler.Tick(seconds);
        worker.Finish();
    }

    TestMachine& machine;
    const SettingsSO& balance;
    Scheduler scheduler;
    FileWorker worker{machine.files, scheduler};
    Preferences preferences;
    PreferencesFile preferencesFile{preferences, machine.folder, machine.files, worker, scheduler, machine.log};
    PlayerPrefsHelper prefs{preferences, machine.clock, "1.0.0"};
    LocalSaveController saveFile{machine.folder, PassPhrase, worker, preferences, machine.log};
    SaveManager saveManager{saveFile, machine.clock};
    ReleaseEventTimings timings{machine.clock};
    RecordingReporter reporter;
    PlayerData player{balance, saveManager, timings, reporter, machine.clock, scheduler};
};

}  // namespace lw
