/*
 * Builds two compound operations on the basic calls of a FileSystem: replacing a file by way of a
 * temporary neighbour, and renaming a file to a numbered spare name.
 */
#include "engine/io/file_system.hpp"

namespace lw {
namespace {

std::filesystem::path WithSuffix(std::filesystem::path file, const std::string& suffix) {
    return file += suffix;
}

void RemoveIfPossible(FileSystem& files, const std::filesystem::path& file) {
    try {
        files.Remove(file);
    } catch (const FileError&) {
        // The next write reuses the name, and the failure worth reporting is the one that led here.
    }
}

}  // namespace

void ReplaceFile(FileSystem& files, const std::filesystem::path& file, std::string_view content) {
    const auto temporary = WithSuffix(file, ".tmp");
    try {
        files.Write(temporary, content);
        // Must come before the rename, or a power cut could leave the real name on content that
        // never reached the disk.
        files.Sync(temporary);
        files.Rename(temporary, file);
    } catch (const FileError&) {
        RemoveIfPossible(files, temporary);
        throw;
    }
    // Makes the rename itself last. A bare file name has no parent path, so the current folder is
    // synced instead.
    files.Sync(file.has_parent_path() ? file.parent_path() : ".");
}

std::filesystem::path MoveAside(FileSystem& files, const std::filesystem::path& file) {
    for (int number = 1;; ++number) {
        auto aside = WithSuffix(file, ".unusable-" + std::to_string(number));
        if (files.Size(aside)) continue;
        files.Rename(file, aside);
        return aside;
    }
}

}  // namespace lw
