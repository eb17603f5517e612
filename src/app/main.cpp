/*
 * Starts the program: it parses the arguments, answers --help and --version, or else sets up the
 * desktop side of the game and runs it in a window. Play creates the real clock, files, font,
 * browser and notifications, hands them to the Application as ports, and passes both game and
 * window to the loop.
 */
#include <random>

#include "app/application.hpp"
#include "app/command_line.hpp"
#include "app/folders.hpp"
#include "app/version.hpp"
#include "app/window_loop.hpp"
#include "engine/io/disk_file_system.hpp"
#include "engine/time/clock.hpp"
#include "platform/audio/sdl_audio_output.hpp"
#include "platform/desktop/desktop_browser.hpp"
#include "platform/desktop/desktop_notification_service.hpp"
#include "platform/video/game_font.hpp"
#include "platform/video/window.hpp"

namespace lw {
namespace {

constexpr const char* Usage = R"(Usage: launchworks [OPTION]...
Run a minion factory and build a rocket.

  --data-dir DIR  keep the saved game in DIR
                  (default: $XDG_DATA_HOME/launchworks or ~/.local/share/launchworks)
  --size WxH      open the window at this size (default: a portrait that fits the desktop)
  --help          print this help
  --version       print the version
)";

// The Application keeps references to these locals, so it is declared after them and destroyed
// first. The log is needed early, since the browser and the audio callback refer to it.
void Play(const CommandLine& options) {
    const auto dataFolder = options.Text("--data-dir");
    // The size is parsed before the window is made, so a wrong --size ends the program without
    // opening one.
    Window window("Launchworks", options.Size("--size"));
    Log log;
    const Subscription logging = LogToStandardError(log);
    SystemClock clock;
    DiskFileSystem files;
    const auto font = OpenGameFont();
    const auto assetsFolder = FindAssetsFolder();
    DesktopBrowser browser(log);
    DesktopNotificationService notifications(assetsFolder / "sprites/branding/icon.svg");
    Application game({.clock = clock,
                      .font = *font,
                      .files = files,
                      .log = log,
                      .browser = browser,
                      .notifications = notifications,
                      .openAudio = [&log] { return OpenAudioOutput(log); },
                      .seed = std::random_device()(),
                      .dataFolder = dataFolder ? std::filesystem::path(*dataFolder) : DefaultDataFolder(),
                      .assetsFolder = assetsFolder,
                      .canvasHeight = window.CanvasHeight()});
    Assets& assets = game.GetStage().assets;
    // Must come before Show, which takes the window's icon from the loaded sprites.
    assets.LoadAll();
    window.Show(assets.sprites.Get("branding/icon"), assets.sprites);
    RunInWindow(game, window);
}

// Parsing comes first, so an unknown option is an error even next to --help. No operands are
// declared, so the limit stays 0 and any plain argument is refused. When both flags are given,
// --help wins.
void Run(std::span<const char* const> arguments) {
    const CommandLine options(arguments, {.flags = {"--help", "--version"}, .valued = {"--data-dir", "--size"}});
    if (options.Has("--help")) return fmt::print("{}", Usage);
    if (options.Has("--version")) return fmt::print("Launchworks {}\n", GameVersion());
    Play(options);
}

}  // namespace
}  // namespace lw

int main(int argc, char** argv) {
    // Skips argv[0], the program's own name, which would otherwise count as an operand.
    return lw::RunProgram("launchworks", [&] { lw::Run({argv + 1, argv + argc}); });
}
