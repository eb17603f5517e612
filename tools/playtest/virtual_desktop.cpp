/*
 * Runs programs on a private X server and reads its screen through memory. VirtualDesktop starts
 * Xvfb as a child, learns the display number from a file, maps the screen and sets the environment
 * that later children inherit; clicks and focus go through xdotool. ChildProcess keeps the exit
 * status once waitpid gives it, since a process can be reaped only once.
 */
#include "playtest/virtual_desktop.hpp"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/file_descriptor.hpp"

namespace lw {
namespace {

constexpr std::chrono::minutes Patience{3};
constexpr int CannotStart = 127;

int Spawn(std::vector<std::string>& command, const std::filesystem::path& output) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // The pointers lead into the strings of command, which must stay unchanged until execvp has
    // used them.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const int id = ::fork();
    if (id < 0) throw std::runtime_error("cannot start " + command.front());
    // Only the child goes on from here. It asks for SIGTERM when its parent dies, so that it does
    // not outlive it.
    if (id > 0) return id;
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The copy that dup2 makes lacks the close-on-exec flag, so the program keeps it as standard
    // output while the descriptor from open is closed.
    if (!output.empty()) ::dup2(::open(output.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600), STDOUT_FILENO);
    ::execvp(arguments.front(), arguments.data());
    ::_exit(CannotStart);
}

std::span<std::byte> MapFile(const std::filesystem::path& path) {
    const std::size_t size = std::filesystem::file_size(path);
    // The mapping outlives the descriptor. Being shared, it shows what the other process draws and
    // passes on what is written here.
    void* bytes = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, FileDescriptor(path, O_RDWR).Get(), 0);
    if (bytes == MAP_FAILED) ThrowFileError("map", path);
    return {static_cast<std::byte*>(bytes), size};
}

void Xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    if (!ChildProcess(arguments).Finish()) throw std::runtime_error("xdotool " + arguments[1] + " failed");
}

}  // namespace

void Await(const std::string& what, const std::function<bool()>& condition, std::chrono::milliseconds pause) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain for " + what);
        std::this_thread::sleep_for(pause);
    }
}

ChildProcess::ChildProcess(std::vector<std::string> command, const std::filesystem::path& output)
    : name_(command.front()), id_(Spawn(command, output)) {}

ChildProcess::~ChildProcess() {
    // Once the process has been reaped its id may belong to another, so it gets no signal. The 0
    // below makes waitpid block until the end, which leaves no zombie.
    if (!status_) ::kill(id_, SIGTERM);
    HasEnded(0);
}

bool ChildProcess::HasEnded(int waitOptions) {
    if (int status = 0; !status_ && ::waitpid(id_, &status, waitOptions) == id_) status_ = status;
    return status_.has_value();
}

void ChildProcess::RequireRunning() {
    if (HasEnded(WNOHANG)) throw std::runtime_error(name_ + (Finish() ? " ended unasked" : " failed"));
}

bool ChildProcess::Finish() {
    Await("the end of " + name_, [this] { return HasEnded(WNOHANG); });
    if (WIFEXITED(*status_) && WEXITSTATUS(*status_) == CannotStart) {
        throw std::runtime_error(name_ + " cannot be started; ./check installs and builds all that is needed");
    }
    return *status_ == 0;
}

bool ChildProcess::Terminate() {
    // A program that the signal kills gives false; one that catches it and exits with 0 gives
    // true.
    if (!status_) ::kill(id_, SIGTERM);
    return Finish();
}

double ChildProcess::ProcessorSeconds() const {
    clockid_t clock{};
    timespec time{};
    if (::clock_getcpuclockid(id_, &clock) != 0 || ::clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("cannot read the processor time of " + name_);
    }
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double ChildProcess::QueuedSeconds() const {
    double running = 0;
    double queued = 0;
    // The first number is time spent running, the second time spent waiting for a processor, in
    // nanoseconds: 2500000000 gives 2.5. If the file cannot be read, queued stays 0.
    std::ifstream(fmt::format("/proc/{}/schedstat", id_)) >> running >> queued;
    return queued / 1e9;
}

VirtualDesktop::VirtualDesktop(PixelSize size)
    : size_(size),
      server_({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", size.width, size.height), "-fbdir",
               folder_.Path(), "-nolisten", "tcp", "-noreset", "-nocursor"},
              folder_.Path() / "display") {
    std::string number;
    Await("the display", [&] {
        // If Xvfb dies, this throws at once instead of waiting out the three minutes.
        server_.RequireRunning();
        std::ifstream announcement(folder_.Path() / "display");
        // It is not good when the input ends before a newline, so a half-written number is not
        // taken.
        return std::getline(announcement, number).good();
    });
    screenFile_ = MapFile(folder_.Path() / "Xvfb_screen0");
    const std::size_t count = static_cast<std::size_t>(size.width) * size.height;
    // The file begins with a header, so the pixels are counted back from its end, four bytes each:
    // a 562x1218 screen takes the last 2738064.
    pixels_ = {reinterpret_cast<std::uint32_t*>(screenFile_.last(count * sizeof(std::uint32_t)).data()), count};
    // NOLINTBEGIN(concurrency-mt-unsafe): the programs that it starts inherit these, and no thread runs meanwhile.
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const char* name : {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) ::unsetenv(name);
    // NOLINTEND(concurrency-mt-unsafe)
}

VirtualDesktop::~VirtualDesktop() {
    ::unsetenv("DISPLAY");  // NOLINT(concurrency-mt-unsafe): as in the constructor.
    ::munmap(screenFile_.data(), screenFile_.size());
}

std::vector<std::string> VirtualDesktop::GameCommand(const std::filesystem::path& dataFolder) const {
    // The game is sought beside the running program, whatever the current folder is.
    return {std::filesystem::read_symlink("/proc/self/exe").replace_filename("launchworks"), "--data-dir", dataFolder,
            "--size", fmt::format("{}x{}", size_.width, size_.height)};
}

// NOLINTBEGIN(readability-convert-member-functions-to-static): they only work while the desktop exists.
void VirtualDesktop::Click(Vec2 point) const {
    Xdotool({"mousemove", fmt::format("{:.0f}", point.x), fmt::format("{:.0f}", point.y), "click", "1"});
}

void VirtualDesktop::SetGameFocus(bool focused) const {
    if (focused) return Xdotool({"search", "--onlyvisible", "--name", "^Launchworks$", "windowfocus", "--sync"});
    // Window 0 stands for none, so the game loses the focus without another window gaining it.
    Xdotool({"windowfocus", "0"});
}
// NOLINTEND(readability-convert-member-functions-to-static)

void VirtualDesktop::Wipe() {
    std::ranges::fill(pixels_, 0);
}

bool VirtualDesktop::IsBlank() const {
    // At a depth of 24 bits the top byte holds no colour, so it is masked off: 0xFF000000 counts
    // as blank.
    return std::ranges::none_of(pixels_, [](std::uint32_t pixel) { return (pixel & 0xFFFFFF) != 0; });
}

}  // namespace lw
