/*
 * Plays the opening, then four games that differ in location, visiting hours and frame length, and
 * judges them together. PlayAll gathers the games, JudgePacing turns them into rows, and Run
 * prints the table before it throws for a missed target, so a failing run still shows which rows
 * missed. The opening has to be complete before the two Earth games start, because both go on from
 * its save.
 */
#include <algorithm>
#include <future>

#include <fmt/core.h>

#include "app/command_line.hpp"
#include "app/folders.hpp"
#include "core/balance/load_balance.hpp"
#include "pacing/pacing_table.hpp"

namespace lw {
namespace {

constexpr const char* Usage = R"(Usage: pacing [--assets FOLDER] [--fps N] [--curves]
Plays the game to its end, with no ads and no gifts, and judges balance.json by how long that takes.
Fails if a target is missed. --assets tries a copy of the assets. --fps sets the frame rate of the
active game (default 60). --curves also prints the lines and the rocket's progress over time, to
choose the stages' thresholds by.
)";

constexpr int RealFrameRate = 60;

// The active game gets a thread of its own while this one plays the other three in turn. That
// thread borrows the balance, the opening and the frame length by reference. The future must
// therefore stay declared after them: if another game throws, its destructor waits for the thread
// while they still exist.
PacingGames PlayAll(const std::filesystem::path& assets, double activeFrame) {
    constexpr double Frame = 1.0 / RealFrameRate;
    const SettingsSO balance = LoadBalance(assets / "balance.json");
    const Opening opening = PlayOpening(assets);
    auto active = std::async(std::launch::async, [&] { return PlayEarth(balance, opening, {}, activeFrame); });
    return {.opening = opening,
            .casual = PlayEarth(balance, opening, CasualHours, Frame),
            .moonCasual = PlayMoon(balance, CasualHours, Frame),
            .moonKeen = PlayMoon(balance, KeenHours, Frame),
            .active = active.get()};
}

void PrintCurve(std::string_view title, const Playthrough& game) {
    fmt::print("{}\n", title);
    for (const auto& [seconds, lines, progress] : game.samples) {
        fmt::print("{:>10} {:3} lines {:10.2e}\n", SpanText(seconds), lines, progress.Standard());
    }
}

void Run(std::span<const char* const> words) {
    const CommandLine arguments(words, {.flags = {"--help", "--curves"}, .valued = {"--assets", "--fps"}});
    if (arguments.Has("--help")) return fmt::print("{}", Usage);
    const auto frameRate = arguments.Integer("--fps", 1, 240).value_or(RealFrameRate);
    const std::filesystem::path assets = arguments.Text("--assets").value_or(FindAssetsFolder().string());
    const PacingGames games = PlayAll(assets, 1 / static_cast<double>(frameRate));
    if (arguments.Has("--curves")) {
        PrintCurve("Active", games.active);
        PrintCurve("Casual", games.casual);
        PrintCurve("Moon, casual", games.moonCasual);
        PrintCurve("Moon, six visits a day", games.moonKeen);
    }
    const auto rows = JudgePacing(games);
    fmt::print("{}", TableText(rows));
    if (!std::ranges::all_of(rows, &PacingRow::isMet)) throw std::runtime_error("the balance misses its targets");
}

}  // namespace
}  // namespace lw

int main(int argc, char** argv) {
    // Skips the program's own name, so that Run sees just the arguments.
    return lw::RunProgram("pacing", [&] { lw::Run({argv + 1, argv + argc}); });
}
