/*
 * Keeps each file as a string in a map keyed by its path, exactly as spelled, so two spellings of
 * one file are two entries. One mutex guards the map, and each operation that touches it holds the
 * lock throughout.
 */
#pragma once

#include <map>
#include <mutex>

#include "engine/io/file_system.hpp"

namespace lw {

/// Files that live in memory, for tests that need no disk.
class MemoryFileSystem final : public FileSystem {
public:
    std::optional<std::uintmax_t> Size(const Path& file) override {
        // Takes no lock itself: Read ends in ReadAtMost, which locks, and std::mutex cannot be
        // locked twice by one thread.
        const auto content = Read(file);
        return content ? std::optional<std::uintmax_t>(content->size()) : std::nullopt;
    }

    void Write(const Path& file, std::string_view content) override {
        const std::scoped_lock lock(mutex_);
        files_[file] = content;
    }

    void Append(const Path& file, std::string_view content) override {
        const std::scoped_lock lock(mutex_);
        files_[file] += content;
    }

    void Sync(const Path&) override {}

    void Rename(const Path& from, const Path& to) override {
        const std::scoped_lock lock(mutex_);
        auto moved = files_.extract(from);
        if (!moved) throw FileError("Cannot rename " + from.string() + ": no such file");
        // Replaces a file already at the new name. Renaming a file to itself keeps its content, as
        // that was taken out first.
        files_[to] = std::move(moved.mapped());
    }

    void Remove(const Path& file) override {
        const std::scoped_lock lock(mutex_);
        files_.erase(file);
    }

private:
    std::optional<std::string> ReadAtMost(const Path& file, std::uintmax_t maxBytes) override {
        const std::scoped_lock lock(mutex_);
        const auto found = files_.find(file);
        if (found == files_.end()) return std::nullopt;
        // A file of exactly maxBytes still passes.
        if (found->second.size() > maxBytes) throw FileError("Cannot read " + file.string() + ": too large");
        return found->second;
    }

    std::mutex mutex_;
    std::map<Path, std::string> files_;
};

}  // namespace lw
