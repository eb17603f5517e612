#pragma once

#include <filesystem>

#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"

namespace lw {

class FileSystem;
class FileWorker;
class Log;
class Preferences;
class Scheduler;

/// Keeps preferences in `preferences.json` of the data folder. Every change is written in the background, in order with
/// the worker's other jobs; a write that fails is logged and tried again.
class PreferencesFile : Pinned {
public:
    /// Loads before it returns. A broken file is moved aside; one that cannot be read or moved throws FileError.
    PreferencesFile(Preferences& preferences, const std::filesystem::path& dataFolder, FileSystem& files,
                    FileWorker& worker, Scheduler& scheduler, Log& log);

    /// If the last write failed, tries it again without waiting for its time.
    void RetryNow();

private:
    void Load(FileSystem& files);
    void Write();

    Preferences& preferences_;
    std::filesystem::path path_;
    FileWorker& worker_;
    Scheduler& scheduler_;
    Log& log_;
    Subscription retry_;
    Subscriptions subscriptions_;
};

}  // namespace lw
