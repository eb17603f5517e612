#pragma once

#include <filesystem>

#include "engine/io/file_descriptor.hpp"

namespace lw {

/// Keeps every other copy of the game out of a data folder. It ends with its owner or with the process, however that
/// dies, and leaves nothing behind.
class FolderLock {
public:
    /// Creates a missing folder. Throws FileError if it cannot, or if the folder is in use.
    explicit FolderLock(const std::filesystem::path& folder);

private:
    FileDescriptor folder_;
};

}  // namespace lw
