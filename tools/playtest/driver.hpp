#pragma once

#include <optional>
#include <stdexcept>

#include "app/application.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/viewport.hpp"
#include "engine/time/clock.hpp"
#include "platform/video/drawing.hpp"
#include "playtest/severable_file_system.hpp"
#include "shell/links/link_opener.hpp"
#include "shell/notifications/logging_notification_service.hpp"
#include "support/faulty_file_system.hpp"
#include "support/temp_folder.hpp"

namespace lw {

class OffscreenWindow;

/// The driver was asked for something that cannot be done. The game is unharmed.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    /// By default a temporary folder, deleted with the driver.
    std::optional<std::filesystem::path> dataFolder;
    /// Noon on 14 January 2026, UTC. It is fixed so that a script gives the same result on any day.
    UtcTime now{std::chrono::seconds(1'768'392'000)};
    std::uint64_t seed = 1;
    PixelSize size{562, 1218};
    /// By default the game's own.
    std::optional<std::filesystem::path> assetsFolder;
};

/// A node as a player sees it. Areas are in window pixels.
struct SeenNode {
    /// What takes taps meant for a control.
    struct Cover {
        /// Of the nine points spread evenly over the control, one in the middle, how many it takes.
        static constexpr int Points = 9;

        /// Its place in the same list; none if it is not in sight.
        std::optional<std::size_t> node;
        /// Its own, or else that of its nearest named ancestor.
        std::string name;
        Rect area;
        int points = 0;
        bool takesTheCentre = false;
    };

    std::string name;
    std::string text;
    Rect area;
    bool tappable = false;
    /// The place in the same list of its nearest ancestor there.
    std::optional<std::size_t> parent;
    /// Where the letters of a node that draws text stand.
    std::optional<Rect> letters;
    /// It stops the finger, and so hides what lies beneath it.
    bool catches = false;
    /// Set on a control, which would react to a tap, when taps on it go to another node: the one that takes the centre,
    /// or else the most points.
    std::optional<Cover> coveredBy;
};

/// Plays the real game with no display, on a stepped clock. Points are in window pixels.
class Driver : Pinned {
    SeverableFileSystem files_;

public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// The game does not run before Start, so the data folder can be prepared and the log listened to.
    explicit Driver(DriverOptions options = {});
    ~Driver();

    /// Starts the game; after Quit or Kill, again on the same folder and clock.
    void Start();
    /// Closes the game as a player would. The driver also does so when the game asks to quit.
    void Quit();
    /// Ends the game as a crash would: nothing more is written.
    void Kill();
    /// The moment of a crash, for a rule of `disk` that picks one between two file operations. Kill must follow.
    void CutPower() { files_.severed = true; }
    bool IsRunning() const { return game_ != nullptr; }

    void Frame();
    void Wait(double seconds);
    /// Focus is lost, the wall clock jumps, and focus returns.
    void Away(double seconds);

    /// Takes two frames.
    void Tap(Vec2 point);
    /// Taps the centre of the node that Find gives.
    void Tap(std::string_view name);
    /// The finger rests before it lifts, so that what it drags is not flung.
    void Drag(Vec2 from, Vec2 to);
    /// Presses and lets go a key of the keyboard, named as SDL names it: Escape, Backspace or Return. Takes one frame.
    void Key(std::string_view name);

    /// Every named node in sight, back to front.
    std::vector<SeenNode> Tree();
    /// The same with the nameless nodes that stop the finger, so that one can tell what hides what.
    std::vector<SeenNode> Sight();
    /// The topmost tappable node of that name, or else the topmost one in sight. Where rows repeat a name,
    /// "cashSlot1/slotButton" picks the one within a row.
    std::optional<SeenNode> Find(std::string_view name);
    std::vector<SeenNode> FindAll(std::string_view name) { return Look(name, false); }
    nlohmann::ordered_json State();

    /// No time passes.
    Bitmap Capture(Drawing drawing = Drawing::AsTheWindow);
    void Shot(const std::filesystem::path& file);

    Application& Game();
    const std::filesystem::path& DataFolder() const { return *options_.dataFolder; }
    PixelSize WindowSize() const { return options_.size; }

    Signal<> framePlayed;
    ManualClock clock;
    Log log;
    LoggingBrowser browser{log};
    LoggingNotificationService notifications{log};
    /// Sound until it is told otherwise. While it is stalled, frames go on without waiting for it.
    FaultyFileSystem disk{files_};
    /// Whether each frame waits for the file work that it asked for, so that what comes next finds it on the disk and
    /// called back. The game itself never waits, and leaves it to the background.
    bool waitsForFiles = true;

private:
    std::vector<SeenNode> Look(std::optional<std::string_view> onlyName, bool withNameless);
    void RequireRunning() const;
    void Frames(std::int64_t count);

    DriverOptions options_;
    std::optional<TempFolder> temporaryFolder_;
    Viewport viewport_;
    std::unique_ptr<Font> font_;
    std::unique_ptr<Application> game_;
    std::unique_ptr<OffscreenWindow> window_;
    /// What earlier waits left over, being less than a frame.
    double secondsOwed_ = 0;
};

}  // namespace lw
