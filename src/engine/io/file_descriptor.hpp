#pragma once

#include <filesystem>
#include <string_view>

#include "engine/base/pinned.hpp"

namespace lw {

/// Throws the FileError that `errno` describes: "Cannot <action> <path>: <reason>".
[[noreturn]] void ThrowFileError(std::string_view action, const std::filesystem::path& path);

/// An open POSIX file, closed with its owner and never inherited by a child process.
class FileDescriptor : Pinned {
public:
    /// Takes the flags of open(2). Throws FileError.
    FileDescriptor(const std::filesystem::path& path, int flags);
    ~FileDescriptor();

    int Get() const { return descriptor_; }

    /// Some file systems report a failed write only here.
    [[nodiscard]] bool Close();

private:
    int descriptor_;
};

}  // namespace lw
