/*
 * Decides where the game saves and where its assets are read from. The data folder comes from the
 * environment alone and need not exist yet, while an assets folder is returned only if it is a
 * directory on disk.
 */
#include "app/folders.hpp"

#include <cstdlib>

#include "engine/assets/asset_library.hpp"
#include "engine/base/source_tree.hpp"

namespace lw {
namespace {

namespace fs = std::filesystem;

// An unset variable and an empty one both give an empty path, so callers have one case to test.
fs::path PathInEnvironment(const char* variable) {
    const char* value = std::getenv(variable);  // NOLINT(concurrency-mt-unsafe): the game never sets a variable.
    return value ? value : "";
}

}  // namespace

fs::path DefaultDataFolder() {
    // A relative XDG_DATA_HOME is passed over like an unset one. With HOME=/home/user the result
    // is then /home/user/.local/share/launchworks.
    if (const fs::path data = PathInEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "launchworks";
    if (const fs::path home = PathInEnvironment("HOME"); !home.empty()) return home / ".local/share/launchworks";
    throw std::runtime_error("HOME is not set, so there is nowhere to save; name a folder with --data-dir");
}

fs::path FindAssetsFolder() {
    std::error_code unreadable;
    // Two parents strip the file name and its folder: /usr/bin/launchworks gives /usr, and so
    // /usr/share/launchworks/assets. The error code keeps a failed read from throwing.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", unreadable).parent_path().parent_path();
    const fs::path installed = prefix / "share/launchworks/assets";
    for (const fs::path& folder : {installed, SourceAssetsFolder()}) {
        if (fs::is_directory(folder, unreadable)) return folder;
    }
    throw AssetError("the folder " + installed.string() + " is missing; install the game again");
}

}  // namespace lw
