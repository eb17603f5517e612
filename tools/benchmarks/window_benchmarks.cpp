#include <thread>

#include <benchmark/benchmark.h>

#include "app/main_scene_installer.hpp"
#include "app/project_context_installer.hpp"
#include "app/window_loop.hpp"
#include "frame_meter.hpp"
#include "platform/video/window.hpp"
#include "playtest/driver.hpp"
#include "playtest/virtual_desktop.hpp"
#include "tour.hpp"

namespace lw {
namespace {

using namespace std::chrono_literals;
using WallClock = std::chrono::steady_clock;

constexpr PixelSize WindowSize{562, 1218};
/// What the window opens at on a desktop of 1080 rows.
constexpr PixelSize DefaultWindowSize{581, 1260};

double SecondsSince(WallClock::time_point start) {
    return std::chrono::duration<double>(WallClock::now() - start).count();
}

/// The real program, on a late save.
struct InstalledGame {
    InstalledGame() {
        StartLateGame(author);
        author.Quit();
    }

    std::vector<std::string> Command() const { return desktop.GameCommand(author.DataFolder()); }

    void AwaitPicture(ChildProcess& game) {
        desktop.Wipe();
        Await("a picture", [&] {
            game.RequireRunning();
            return !desktop.IsBlank();
        });
    }

    VirtualDesktop desktop{WindowSize};
    Driver author;
};

/// The median time from the start of the process until its picture is on the screen. What is judged is the wall clock
/// less the time for which a busy machine kept the main thread waiting; on an idle one the two are the same.
void Launch(benchmark::State& state) {
    InstalledGame installed;
    std::vector<double> seconds;
    std::vector<double> wallSeconds;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = WallClock::now();
        ChildProcess game(installed.Command());
        installed.AwaitPicture(game);
        wallSeconds.push_back(SecondsSince(start));
        seconds.push_back(wallSeconds.back() - game.QueuedSeconds());
    }
    state.counters["seconds"] = Percentile(seconds, 50);
    state.counters["wall_seconds"] = Percentile(wallSeconds, 50);
}
BENCHMARK(Launch)->Iterations(7)->Unit(benchmark::kMillisecond);

void WithoutFocus(benchmark::State& state) {
    InstalledGame installed;
    ChildProcess game(installed.Command());
    installed.AwaitPicture(game);
    installed.desktop.SetGameFocus(true);
    // Long enough for the main scene to come, and for the music to be rendered.
    std::this_thread::sleep_for(5s);
    installed.desktop.SetGameFocus(false);
    std::this_thread::sleep_for(2s);

    installed.desktop.Wipe();
    const auto start = WallClock::now();
    const double used = game.ProcessorSeconds();
    for ([[maybe_unused]] auto _ : state) std::this_thread::sleep_for(1s);
    state.counters["core_percent"] = 100 * (game.ProcessorSeconds() - used) / SecondsSince(start);
    state.counters["drawn"] = installed.desktop.IsBlank() ? 0 : 1;

    installed.desktop.SetGameFocus(true);
    installed.AwaitPicture(game);
}
BENCHMARK(WithoutFocus)->Iterations(5)->Unit(benchmark::kSecond);

/// The game in process on a late save, its sprites loaded, in a real window on a virtual desktop of that size.
struct LateGameInWindow {
    explicit LateGameInWindow(PixelSize size)
        : desktop(size), driver({.size = size}), game(LoadLateGame(driver)), window("Launchworks", size) {
        window.Show(game.GetStage().assets.sprites.Get("branding/icon"), game.GetStage().assets.sprites);
    }

    static Application& LoadLateGame(Driver& driver) {
        StartLateGame(driver);
        driver.Game().GetStage().assets.LoadAll();
        return driver.Game();
    }

    const VirtualDesktop desktop;
    Driver driver;
    Application& game;
    Window window;
};

/// Ten seconds of play in the real window loop on the late floor, after five for the sprites to be rasterised: the
/// processor time of the whole process for each second, all its threads together, beside that of the game's thread
/// and the frames shown in each second, which must stay the display's.
/// Where the graphics driver draws in software, most of it is the filling of pixels. Popups are closed as they come,
/// so that the floor shows alone.
void PlayInTheWindow(benchmark::State& state) {
    LateGameInWindow late(DefaultWindowSize);
    Application& game = late.game;

    const auto processSeconds = [] {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    };
    NavigationSystem& navigation = game.Project().navigation;
    std::optional<WallClock::time_point> floorShown;
    double wholeProcess = 0;
    double gameThread = 0;
    int frames = 0;
    const Subscription playing = game.Project().scheduler.EveryFrame([&] {
        if (!game.GetMainScene()) return;
        if (navigation.AnyActiveScreen()) navigation.GetLastScreen().OnClose();
        if (!floorShown) floorShown = WallClock::now();
        const double seconds = SecondsSince(*floorShown);
        if (seconds < 5) {
            wholeProcess = -processSeconds();
            gameThread = -ThreadSeconds();
            frames = 0;
        } else if (seconds >= 15) {
            state.counters["cores"] = (wholeProcess + processSeconds()) / (seconds - 5);
            state.counters["game_thread_cores"] = (gameThread + ThreadSeconds()) / (seconds - 5);
            state.counters["frames_per_second"] = frames / (seconds - 5);
            game.RequestQuit();
        }
        ++frames;
    });
    for ([[maybe_unused]] auto _ : state) RunInWindow(game, late.window);
}
BENCHMARK(PlayInTheWindow)->Iterations(1)->Unit(benchmark::kSecond);

/// By the wall clock in the real window loop, until the main scene's first frame has been presented.
void SceneChanges(benchmark::State& state) {
    LateGameInWindow late(WindowSize);
    Application& game = late.game;

    std::vector<double> seconds;
    auto start = WallClock::now();
    const Subscription watching = game.Project().scheduler.EveryFrame([&] {
        if (!game.GetMainScene()) return;
        seconds.push_back(SecondsSince(std::exchange(start, WallClock::now())));
        if (seconds.size() == 3) return game.RequestQuit();
        game.Project().locationSwitcher.SwitchTo(seconds.size() == 1 ? LocationType::Moon : LocationType::Earth);
    });
    for ([[maybe_unused]] auto _ : state) RunInWindow(game, late.window);
    state.counters["start_seconds"] = seconds.at(0);
    state.counters["switch_seconds"] = std::max(seconds.at(1), seconds.at(2));
}
BENCHMARK(SceneChanges)->Iterations(1)->Unit(benchmark::kSecond);

/// The main thread's processor time for each frame of a tour, with the real rasteriser and real textures. Drawing the
/// quads is left out, being the graphics card's work, and the frames behind the loading bar are counted apart.
void Smoothness(benchmark::State& state, bool inBackground) {
    const VirtualDesktop desktop(WindowSize);
    const VideoSystem video(VideoSystem::Output::Desktop);
    const auto window = OwnOrThrow(SDL_CreateWindow("", 0, 0, WindowSize.width, WindowSize.height, 0), "no window");
    Renderer renderer(*window);
    Driver driver;
    StartLateGame(driver);
    Stage& stage = driver.Game().GetStage();
    stage.assets.LoadAll();
    Painter painter(renderer);
    if (inBackground) painter.RasterizeInBackground(stage.assets.sprites);

    std::vector<double> milliseconds;
    bool wasPlaying = false;
    double start = ThreadSeconds();
    const Subscription drawing = driver.framePlayed.Subscribe([&] {
        painter.BeginFrame(Viewport(WindowSize).Density());
        stage.Draw(painter);
        const double spent = (ThreadSeconds() - start) * 1000;
        const bool isPlaying = driver.Game().GetMainScene() != nullptr;
        if (std::exchange(wasPlaying, isPlaying) && isPlaying) {
            milliseconds.push_back(spent);
        } else {
            state.counters["loading_ms"] = std::max(state.counters["loading_ms"].value, spent);
        }
        // While the other threads have work, or the loading bar runs, they get the time that they would have in play.
        if (painter.IsCatchingUp() || !isPlaying) std::this_thread::sleep_for(16ms);
        if (painter.IsCatchingUp()) ++state.counters["soft_frames"].value;
        start = ThreadSeconds();
    });
    for ([[maybe_unused]] auto _ : state) TourTheScreens(driver);
    state.counters["frames"] = static_cast<double>(milliseconds.size());
    state.counters["late_frames"] =
        static_cast<double>(std::ranges::count_if(milliseconds, [](double spent) { return spent > 1000.0 / 60; }));
    state.counters["p99_ms"] = Percentile(milliseconds, 99);
    state.counters["worst_ms"] = Percentile(milliseconds, 100);
}
BENCHMARK_CAPTURE(Smoothness, OnTheSpot, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Smoothness, Background, true)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace lw
