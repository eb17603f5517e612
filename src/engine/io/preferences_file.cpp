/*
 * Loads preferences from a file once, then saves the whole set after each change. Write turns the
 * current values into text on the calling thread and gives the worker a job that replaces the
 * file; its callback logs a failure and sets a timer that calls Write again. An active timer
 * therefore marks a failed write, which is what RetryNow checks.
 */
#include "engine/io/preferences_file.hpp"

#include <optional>
#include <string>

#include <fmt/core.h>

#include "engine/base/log.hpp"
#include "engine/io/file_system.hpp"
#include "engine/io/file_worker.hpp"
#include "engine/io/json_text.hpp"
#include "engine/io/preferences.hpp"
#include "engine/time/scheduler.hpp"

namespace lw {
namespace {

constexpr double RetrySeconds = 3;

/// They hold a few dozen switches, times and short texts: a few hundred bytes.
constexpr std::uintmax_t MaxBytes = 1 << 20;

}  // namespace

PreferencesFile::PreferencesFile(Preferences& preferences, const std::filesystem::path& dataFolder, FileSystem& files,
                                 FileWorker& worker, Scheduler& scheduler, Log& log)
    : preferences_(preferences),
      path_(dataFolder / "preferences.json"),
      worker_(worker),
      scheduler_(scheduler),
      log_(log) {
    // The file system is needed only while loading; later jobs use the one that the worker passes
    // them.
    Load(files);
    subscriptions_ += preferences_.changed.Subscribe([this] { Write(); });
}

void PreferencesFile::Load(FileSystem& files) {
    std::optional<std::string> text;
    try {
        text = files.Read(path_, MaxBytes);
    } catch (const FileError& error) {
        // Going on with the defaults would let the next change overwrite the file that could not
        // be read.
        throw FileError(fmt::format("The preferences {} cannot be read. {}. They were left as they are: make them "
                                    "accessible, or move them away to start with the defaults.",
                                    path_.string(), error.what()),
                        error.Code());
    }
    if (!text) return;
    try {
        preferences_.LoadJson(*text);
    } catch (const FormatError& error) {
        // LoadJson has changed nothing when it throws. Moving the file away keeps its content from
        // being replaced by the next Write.
        log_.Warning("The preferences cannot be used: {}. They were moved to {}, and the defaults apply.", error.what(),
                     MoveAside(files, path_).string());
    }
}

void PreferencesFile::RetryNow() {
    if (retry_.IsActive()) Write();
}

void PreferencesFile::Write() {
    // The job owns copies of the path and text, since the preferences may change again before it
    // runs.
    auto replace = [path = path_, text = preferences_.ToJson()](FileSystem& files) { ReplaceFile(files, path, text); };
    subscriptions_ += worker_.Run(std::move(replace), [this](const FileWorker::Failure& failure) {
        // Outcomes arrive in the order of the writes, so a success means newer text is on disk and
        // an older retry is needless; a failure starts the wait afresh.
        retry_.Cancel();
        if (!failure) return;
        log_.Error("The preferences were not saved, and will be tried again. {}", *failure);
        retry_ = scheduler_.After(RetrySeconds, [this] { Write(); });
    });
}

}  // namespace lw
