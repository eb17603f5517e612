#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace lw {

/// A file operation that failed. The message names the file and the reason.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, std::error_code code = {})
        : std::runtime_error(message), code_(code) {}

    /// What the system answered, if it was the system that refused.
    std::error_code Code() const { return code_; }

private:
    std::error_code code_;
};

/// The few file operations that the game is built on. Each throws FileError, and may be called from any thread.
class FileSystem {
public:
    using Path = std::filesystem::path;

    static constexpr std::uintmax_t AnySize = std::numeric_limits<std::uintmax_t>::max();

    virtual ~FileSystem() = default;

    /// The whole of a regular file, or nothing if there is no such file. Anything else of that name, such as a folder,
    /// a pipe or a device, is refused without waiting for it, and so is a file of more than `maxBytes`.
    std::optional<std::string> Read(const Path& file, std::uintmax_t maxBytes = AnySize) {
        return ReadAtMost(file, maxBytes);
    }
    virtual std::optional<std::uintmax_t> Size(const Path& file) = 0;

    /// Both create a missing file, and refuse anything but a regular file without waiting for it. A failure may leave
    /// part of the content behind.
    virtual void Write(const Path& file, std::string_view content) = 0;
    virtual void Append(const Path& file, std::string_view content) = 0;

    /// Returns once a file's content, or a folder's list of names, would survive a power cut.
    virtual void Sync(const Path& fileOrFolder) = 0;

    /// Replaces whatever is at `to`, in one step.
    virtual void Rename(const Path& from, const Path& to) = 0;

    /// A missing file is no error.
    virtual void Remove(const Path& file) = 0;

private:
    virtual std::optional<std::string> ReadAtMost(const Path& file, std::uintmax_t maxBytes) = 0;
};

/// Whatever fails, and whenever the process dies, the file holds either all of the old content or all of the new.
void ReplaceFile(FileSystem& files, const std::filesystem::path& file, std::string_view content);

/// Renames a file to the first free name of `<name>.unusable-1`, `-2` and so on, and returns that.
std::filesystem::path MoveAside(FileSystem& files, const std::filesystem::path& file);

}  // namespace lw
