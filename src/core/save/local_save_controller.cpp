#include "core/save/local_save_controller.hpp"

#include <cerrno>
#include <memory>

#include "core/save/save_json.hpp"
#include "core/save/string_cipher.hpp"
#include "engine/base/log.hpp"
#include "engine/io/file_system.hpp"
#include "engine/io/file_worker.hpp"
#include "engine/io/json_text.hpp"

namespace lw {
namespace {

/// A save holds at most two locations of a fixed shape, with a few short lists: some 35 kB a location as the game
/// writes it, and under 200 kB were every one of its numbers as long as a number can be written. Sixteen mebibytes is
/// far beyond any save that the game could write, and still reads in a moment.
constexpr std::uintmax_t MaxSaveBytes = 16 << 20;

std::string_view WithoutLineEnd(std::string_view text) {
    if (text.ends_with('\n')) text.remove_suffix(1);
    if (text.ends_with('\r')) text.remove_suffix(1);
    return text;
}

/// One load. The background thread has it to itself until it reports.
struct Reading {
    void Run(FileSystem& files) {
        const auto text = files.Read(path, MaxSaveBytes);
        if (!text) return;
        try {
            data = ParseSaveJson(StringCipher::Decrypt(WithoutLineEnd(*text), passPhrase), legacy);
        } catch (const FormatError& error) {
            whyUnusable = error.what();
            movedTo = MoveAside(files, path);
        }
    }

    std::filesystem::path path;
    std::string passPhrase;
    LegacyProgress legacy;

    std::optional<SaveData> data;
    std::string whyUnusable;
    std::filesystem::path movedTo;
};

SaveTrouble TroubleOf(std::error_code code) {
    if (code == std::errc::no_space_on_device || code.value() == EDQUOT) return SaveTrouble::DiskFull;
    if (code == std::errc::permission_denied || code == std::errc::operation_not_permitted ||
        code == std::errc::read_only_file_system) {
        return SaveTrouble::FolderReadOnly;
    }
    return SaveTrouble::Other;
}

void Report(const Reading& reading, const FileWorker::Failure& failure, Log& log) {
    if (failure) {
        const auto problem = reading.whyUnusable.empty()
                                 ? "cannot be read"
                                 : fmt::format("cannot be used ({}) and cannot be moved aside", reading.whyUnusable);
        throw FileError(
            fmt::format("The save {} {}. {}. It was left as it is: make it accessible, or move it away to "
                        "start a new game.",
                        reading.path.string(), problem, *failure));
    }
    if (!reading.whyUnusable.empty()) {
        log.Warning("The save cannot be used: {}. It was moved to {}, and a new game starts.", reading.whyUnusable,
                    reading.movedTo.string());
    }
}

}  // namespace

LocalSaveController::LocalSaveController(const std::filesystem::path& dataFolder, std::string passPhrase,
                                         FileWorker& worker, const Preferences& preferences, Log& log)
    : path_(dataFolder / "saves"),
      passPhrase_(std::move(passPhrase)),
      worker_(worker),
      preferences_(preferences),
      log_(log) {}

Subscription LocalSaveController::LoadSaveFile(std::function<void(std::optional<SaveData>)> onLoaded) {
    const auto reading = std::make_shared<Reading>(Reading{path_, passPhrase_, LegacyProgress::From(preferences_)});
    return worker_.Run([reading](FileSystem& files) { reading->Run(files); },
                       [this, reading, onLoaded = std::move(onLoaded)](const FileWorker::Failure& failure) {
                           Report(*reading, failure, log_);
                           onLoaded(std::exchange(reading->data, std::nullopt));
                       });
}

Subscription LocalSaveController::SaveProgress(SaveData data, std::function<void(bool)> onDone) {
    // Only the background thread touches it until the job has reported.
    const auto refusal = std::make_shared<std::error_code>();
    auto write = [path = path_, passPhrase = passPhrase_, data = std::move(data), refusal](FileSystem& files) {
        try {
            ReplaceFile(files, path, StringCipher::Encrypt(ToSaveJson(data), passPhrase) + '\n');
        } catch (const FileError& error) {
            *refusal = error.Code();
            throw;
        }
    };
    return worker_.Run(std::move(write),
                       [this, refusal, onDone = std::move(onDone)](const FileWorker::Failure& failure) {
                           if (failure) log_.Error("The game was not saved. {}", *failure);
                           trouble_.Set(failure ? TroubleOf(*refusal) : SaveTrouble::None);
                           onDone(!failure);
                       });
}

}  // namespace lw
