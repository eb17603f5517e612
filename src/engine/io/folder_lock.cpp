/*
 * Claims a data folder by holding an exclusive flock on its open descriptor, after creating the
 * folder if it is missing.
 */
#include "engine/io/folder_lock.hpp"

#include <cerrno>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include "engine/io/file_system.hpp"

namespace lw {
namespace {

const std::filesystem::path& Created(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw FileError(fmt::format("Cannot create the data folder {}: {}", folder.string(), error.message()));
    return folder;
}

}  // namespace

// The folder must exist before the descriptor can open it, so Created runs within the initializer.
FolderLock::FolderLock(const std::filesystem::path& folder) : folder_(Created(folder), O_RDONLY | O_DIRECTORY) {
    if (::flock(folder_.Get(), LOCK_EX | LOCK_NB) == 0) return;
    // EWOULDBLOCK means that another open descriptor holds the lock; any other error is a failure
    // to lock at all.
    if (errno != EWOULDBLOCK) ThrowFileError("lock", folder);
    throw FileError(
        fmt::format("The game is already running with the data folder {}. Close that copy first.", folder.string()));
}

}  // namespace lw
