/*
 * Finds a program once, at construction, and starts it directly by its full path on each request.
 * The children started are remembered, so that a later start can collect those that have ended.
 */
#include "platform/desktop/program_launcher.hpp"

#include <cstdlib>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lw {
namespace {

std::optional<std::filesystem::path> FindProgram(std::string_view name, std::string_view searchPath) {
    std::istringstream folders{std::string(searchPath)};
    for (std::string folder; std::getline(folders, folder, ':');) {
        const auto file = std::filesystem::path(folder) / name;
        std::error_code ignored;
        // An empty or relative entry of the search path gives a relative file and is passed over,
        // so the working folder never decides what runs.
        if (file.is_absolute() && is_regular_file(file, ignored) && ::access(file.c_str(), X_OK) == 0) return file;
    }
    return std::nullopt;
}

std::optional<pid_t> Spawn(std::vector<std::string> command) {
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);

    // The child reads from and writes to /dev/null, shares the game's error stream, and has every
    // higher descriptor closed.
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = ::posix_spawn(&child, argv.front(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional(child) : std::nullopt;
}

}  // namespace

ProgramLauncher::ProgramLauncher(std::string_view name, std::string_view searchPath)
    : program_(FindProgram(name, searchPath)) {}

std::string ProgramLauncher::SystemSearchPath() {
    const char* path = std::getenv("PATH");  // NOLINT(concurrency-mt-unsafe): the game never sets a variable.
    return path ? path : "/usr/bin:/bin";
}

bool ProgramLauncher::Start(std::vector<std::string> arguments) {
    if (!program_) return false;
    // waitpid gives 0 while a child runs, its number once it has ended and -1 on an error.
    // Anything but 0 leaves the list, and no ended child lingers beyond the next start.
    std::erase_if(children_, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
    arguments.insert(arguments.begin(), program_->string());
    const auto child = Spawn(std::move(arguments));
    if (child) children_.push_back(*child);
    return child.has_value();
}

}  // namespace lw
