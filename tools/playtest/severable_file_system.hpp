#pragma once

#include <atomic>

#include "engine/io/disk_file_system.hpp"

namespace lw {

/// The real disk until it is severed. From then on no change reaches it, as if the process had died.
class SeverableFileSystem final : public FileSystem {
public:
    std::optional<std::uintmax_t> Size(const Path& file) override { return disk_.Size(file); }

    void Write(const Path& file, std::string_view content) override {
        if (!severed) disk_.Write(file, content);
    }
    void Append(const Path& file, std::string_view content) override {
        if (!severed) disk_.Append(file, content);
    }
    void Sync(const Path& fileOrFolder) override {
        if (!severed) disk_.Sync(fileOrFolder);
    }
    void Rename(const Path& from, const Path& to) override {
        if (!severed) disk_.Rename(from, to);
    }
    void Remove(const Path& file) override {
        if (!severed) disk_.Remove(file);
    }

    std::atomic<bool> severed = false;

private:
    std::optional<std::string> ReadAtMost(const Path& file, std::uintmax_t maxBytes) override {
        return disk_.Read(file, maxBytes);
    }

    DiskFileSystem disk_;
};

}  // namespace lw
