/*
 * Owns one open descriptor, and turns a failed system call into an exception that carries its
 * error code.
 */
#include "engine/io/file_descriptor.hpp"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/io/file_system.hpp"

namespace lw {

void ThrowFileError(std::string_view action, const std::filesystem::path& path) {
    // Taken first, because formatting the message could change errno.
    const std::error_code code(errno, std::generic_category());
    throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), code.message()), code);
}

FileDescriptor::FileDescriptor(const std::filesystem::path& path, int flags)
    : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {
    if (descriptor_ < 0) ThrowFileError("open", path);
}

FileDescriptor::~FileDescriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool FileDescriptor::Close() {
    // The descriptor is given up even if closing fails, so the destructor does not close it again.
    return ::close(std::exchange(descriptor_, -1)) == 0;
}

}  // namespace lw
