#include "engine/io/disk_file_system.hpp"

#include <array>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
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

void WriteAll(const std::filesystem::path& file, int mode, std::string_view rest) {
    FileDescriptor output(file, O_WRONLY | O_CREAT | mode);
    while (!rest.empty()) {
        const auto written = Uninterrupted([&] { return ::write(output.Get(), rest.data(), rest.size()); });
        if (written < 0) ThrowFileError("write", file);
        rest.remove_prefix(written);
    }
    if (!output.Close()) ThrowFileError("write", file);
}

}  // namespace

std::optional<std::string> DiskFileSystem::Read(const Path& file) {
    if (!Size(file)) return std::nullopt;
    const FileDescriptor input(file, O_RDONLY);
    std::string content;
    std::array<char, 16384> buffer;
    while (const auto count = Uninterrupted([&] { return ::read(input.Get(), buffer.data(), buffer.size()); })) {
        if (count < 0) ThrowFileError("read", file);
        content.append(buffer.data(), count);
    }
    return content;
}

std::optional<std::uintmax_t> DiskFileSystem::Size(const Path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0) return status.st_size;
    if (errno != ENOENT) ThrowFileError("look for", file);
    return std::nullopt;
}

void DiskFileSystem::Write(const Path& file, std::string_view content) {
    WriteAll(file, O_TRUNC, content);
}

void DiskFileSystem::Append(const Path& file, std::string_view content) {
    WriteAll(file, O_APPEND, content);
}

void DiskFileSystem::Sync(const Path& fileOrFolder) {
    const FileDescriptor target(fileOrFolder, O_RDONLY);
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
