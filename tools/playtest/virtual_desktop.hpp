#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/geometry.hpp"
#include "engine/scene/viewport.hpp"
#include "support/temp_folder.hpp"

namespace lw {

/// Asks again and again until the answer is yes. Throws, naming what it waited for, when that never seems to come.
void Await(const std::string& what, const std::function<bool()>& condition,
           std::chrono::milliseconds pause = std::chrono::milliseconds(2));

/// A running program. It is terminated with its owner, and also when this process dies.
class ChildProcess : Pinned {
public:
    /// The program is looked up in PATH. Its standard output goes to the file, if there is one.
    explicit ChildProcess(std::vector<std::string> command, const std::filesystem::path& output = {});
    ~ChildProcess();

    /// Throws if the program has ended.
    void RequireRunning();
    /// Both wait for the end, and answer whether the program reported success.
    bool Finish();
    bool Terminate();

    /// Of all its threads.
    double ProcessorSeconds() const;
    /// How long its main thread has been ready to run while other work had every core.
    double QueuedSeconds() const;

private:
    bool HasEnded(int waitOptions);

    std::string name_;
    int id_;
    std::optional<int> status_;
};

/// An X display of its own (Xvfb) without a window manager, which a window of the same size fills. While it lives, this
/// process and its children open their windows there and play no sound.
class VirtualDesktop : Pinned {
public:
    explicit VirtualDesktop(PixelSize size);
    ~VirtualDesktop();

    /// The command that starts the real game, built beside this program, to fill the screen.
    std::vector<std::string> GameCommand(const std::filesystem::path& dataFolder) const;

    void Click(Vec2 point) const;
    /// Gives the keyboard focus to the game's window, or takes it from every window.
    void SetGameFocus(bool focused) const;

    /// Paints the screen black behind the back of its windows, so that whatever they draw next shows.
    void Wipe();
    bool IsBlank() const;

private:
    PixelSize size_;
    TempFolder folder_;
    ChildProcess server_;
    std::span<std::byte> screenFile_;
    std::span<std::uint32_t> pixels_;
};

}  // namespace lw
