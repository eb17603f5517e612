#include "engine/io/disk_file_system.hpp"

#include <array>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/file_descriptor.hpp"

namespace lw {
namespace {

auto Uninterrupted(auto systemCall) {
    auto result = systemCall();
    while (result < 0 && errno == EINTR) result = systemCall();
    return result;
}

[[noreturn]] void ThrowNotRegular(std::string_view action, const std::filesystem::path& file) {
    throw FileError(fmt::format("Cannot {} {}: it is not a regular file", action, file.string()));
}

/// Nothing if there is no such file.
std::optional<struct stat> StatusOf(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0) return status;
    if (errno != ENOENT) ThrowFileError("look for", file);
    return std::nullopt;
}

/// A pipe would hold `open` until its other end is opened, and a device may never end. Looking first leaves them
/// unopened; the non-blocking open and the second look close the gap in which the name could change hands.
struct stat CheckedRegular(const FileDescriptor& opened, std::string_view action, const std::filesystem::path& file) {
    struct stat status {};
    if (::fstat(opened.Get(), &status) != 0) ThrowFileError(action, file);
    if (!S_ISREG(status.st_mode)) ThrowNotRegular(action, file);
    return status;
}

constexpr int NeverWaiting = O_NONBLOCK | O_NOCTTY;

void WriteAll(const std::filesystem::path& file, int mode, std::string_view rest) {
    // Any other trouble is for the open to report.
    struct stat found {};
    if (::stat(file.c_str(), &found) == 0 && !S_ISREG(found.st_mode)) ThrowNotRegular("write", file);
    FileDescriptor output(file, O_WRONLY | O_CREAT | NeverWaiting | mode);
    CheckedRegular(output, "write", file);
    while (!rest.empty()) {
        const auto written = Uninterrupted([&] { return ::write(output.Get(), rest.data(), rest.size()); });
        if (written < 0) ThrowFileError("write", file);
        rest.remove_prefix(written);
    }
    if (!output.Close()) ThrowFileError("write", file);
}

[[noreturn]] void ThrowTooLarge(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    constexpr std::uintmax_t MiB = 1 << 20;
    const auto limit = maxBytes % MiB == 0 ? fmt::format("{} MiB", maxBytes / MiB) : fmt::format("{} bytes", maxBytes);
    throw FileError(
        fmt::format("Cannot read {}: it is larger than {}, more than such a file ever holds", file.string(), limit));
}

}  // namespace

std::optional<std::string> DiskFileSystem::ReadAtMost(const Path& file, std::uintmax_t maxBytes) {
    const auto found = StatusOf(file);
    if (!found) return std::nullopt;
    if (!S_ISREG(found->st_mode)) ThrowNotRegular("read", file);
    const FileDescriptor input(file, O_RDONLY | NeverWaiting);
    const auto size = static_cast<std::uintmax_t>(CheckedRegular(input, "read", file).st_size);
    if (size > maxBytes) ThrowTooLarge(file, maxBytes);
    std::string content;
    content.reserve(size);
    std::array<char, 16384> buffer;
    while (const auto count = Uninterrupted([&] { return ::read(input.Get(), buffer.data(), buffer.size()); })) {
        if (count < 0) ThrowFileError("read", file);
        // It may still grow as it is read.
        if (static_cast<std::uintmax_t>(count) > maxBytes - content.size()) ThrowTooLarge(file, maxBytes);
        content.append(buffer.data(), count);
    }
    return content;
}

std::optional<std::uintmax_t> DiskFileSystem::Size(const Path& file) {
    const auto found = StatusOf(file);
    return found ? std::optional<std::uintmax_t>(found->st_size) : std::nullopt;
}

void DiskFileSystem::Write(const Path& file, std::string_view content) {
    WriteAll(file, O_TRUNC, content);
}

void DiskFileSystem::Append(const Path& file, std::string_view content) {
    WriteAll(file, O_APPEND, content);
}

void DiskFileSystem::Sync(const Path& fileOrFolder) {
    const FileDescriptor target(fileOrFolder, O_RDONLY | NeverWaiting);
    // EINVAL comes from a file system that has nothing to sync for this kind of file.
    if (Uninterrupted([&] { return ::fsync(target.Get()); }) < 0 && errno != EINVAL) {
        ThrowFileError("sync", fileOrFolder);
    }
}

void DiskFileSystem::Rename(const Path& from, const Path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) ThrowFileError("rename", from);
}

void DiskFileSystem::Remove(const Path& file) {
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) ThrowFileError("remove", file);
}

}  // namespace lw
