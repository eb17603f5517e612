#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/pinned.hpp"
#include "engine/signals/property.hpp"

namespace lw {

class FileWorker;
class Log;
class Preferences;
struct SaveData;

/// Why the save is not reaching the disk.
enum class SaveTrouble { None, DiskFull, FolderReadOnly, Other };

/// The enciphered file `saves` of the data folder. The cipher and the disk run in the background; callbacks come on
/// the main thread, in the order asked, unless their subscription has ended.
class LocalSaveController : Pinned {
public:
    LocalSaveController(const std::filesystem::path& dataFolder, std::string passPhrase, FileWorker& worker,
                        const Preferences& preferences, Log& log);

    /// Answers with nothing if there is no save, or if it could not be used and was moved aside. If it can be neither
    /// read nor moved, the frame that would have called back throws FileError: playing on would overwrite it.
    Subscription LoadSaveFile(std::function<void(std::optional<SaveData>)> onLoaded);

    /// The records are written out, enciphered and stored in the background, so that the frame that saves pays only
    /// for their copy. A write that fails is logged, and leaves a whole save behind.
    Subscription SaveProgress(SaveData data, std::function<void(bool written)> onDone);

    const std::filesystem::path& GetCurrentSavePath() const { return path_; }
    std::filesystem::path Folder() const { return path_.parent_path(); }

    /// As the last write that has finished left it: a success clears it.
    const Property<SaveTrouble>& WriteTrouble() const { return trouble_; }

private:
    std::filesystem::path path_;
    std::string passPhrase_;
    FileWorker& worker_;
    const Preferences& preferences_;
    Log& log_;
    Property<SaveTrouble> trouble_{SaveTrouble::None};
};

}  // namespace lw
