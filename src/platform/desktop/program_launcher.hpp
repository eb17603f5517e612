#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lw {

/// Starts one program of the desktop, without a shell and without waiting for it. It inherits no open file.
class ProgramLauncher {
public:
    /// Looks the program up in the colon-separated folders of `searchPath`.
    ProgramLauncher(std::string_view name, std::string_view searchPath);

    static std::string SystemSearchPath();

    bool IsInstalled() const { return program_.has_value(); }

    /// False if the program could not be started.
    bool Start(std::vector<std::string> arguments);

private:
    std::optional<std::filesystem::path> program_;
    /// Processes that may still be running. The next start collects those that have ended.
    std::vector<int> children_;
};

}  // namespace lw
