/*
 * Carries out each operation with system calls on the path it is given, and keeps no file open
 * between calls.
 */
#pragma once

#include "engine/io/file_system.hpp"

namespace lw {

/// The real files of this machine.
class DiskFileSystem final : public FileSystem {
public:
    std::optional<std::uintmax_t> Size(const Path& file) override;
    void Write(const Path& file, std::string_view content) override;
    void Append(const Path& file, std::string_view content) override;
    void Sync(const Path& fileOrFolder) override;
    void Rename(const Path& from, const Path& to) override;
    // A file that is already gone counts as removed.
    void Remove(const Path& file) override;

private:
    std::optional<std::string> ReadAtMost(const Path& file, std::uintmax_t maxBytes) override;
};

}  // namespace lw
