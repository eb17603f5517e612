/*
 * Turns finished games into rows of text with a verdict, and rows into a table. A line or stage
 * that was not reached has an infinite time, which flows through the lengths and range tests,
 * misses their targets and is printed as "never". A row's target text and its test are written
 * separately in JudgePacing, so a change to one needs the same change to the other.
 */
#include "pacing/pacing_table.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include <fmt/format.h>

namespace lw {
namespace {

constexpr double Never = std::numeric_limits<double>::infinity();
constexpr std::size_t LastStage = 10;

/// Counted from 1. Number 0 is the start of the game.
double TimeOf(const std::vector<double>& times, std::size_t number) {
    if (number == 0) return 0;
    return number <= times.size() ? times[number - 1] : Never;
}

// Seconds from the stage before, or from the start of the game for stage 1. Stages built at 600
// and 1500 s give stage 2 a length of 900 s. The test for a missing stage comes first because the
// difference of two infinite times is not a number, and comparisons with that would come out
// false.
double StageLength(const Playthrough& game, std::size_t stage) {
    return stage <= game.stages.size() ? TimeOf(game.stages, stage) - TimeOf(game.stages, stage - 1) : Never;
}

double LongestStage(const Playthrough& game) {
    double longest = 0;
    // Goes through all ten stages, not just the built ones, so a game that stops early has an
    // infinite longest stage.
    for (std::size_t stage = 1; stage <= LastStage; ++stage) longest = std::max(longest, StageLength(game, stage));
    return longest;
}

// The first stage is compared too, with the one before it: 2 to 4 asks that stage 2 outlast stage
// 1, 3 outlast 2 and 4 outlast 3. Equal lengths fail.
bool StagesLengthen(const Playthrough& game, std::size_t first, std::size_t last) {
    for (std::size_t stage = first; stage <= last; ++stage) {
        if (StageLength(game, stage) <= StageLength(game, stage - 1)) return false;
    }
    // A missing last stage would pass the loop, since its infinite length exceeds the one before,
    // so the count is tested as well.
    return game.stages.size() >= last;
}

// Works on a copy of the seconds, and needs a game in which some time has passed. Legs that were
// slowest for 300, 600 and 100 s give 30, 60 and 10.
std::array<double, EnumCount<Leg>> SlowestPercents(const Playthrough& game) {
    auto shares = game.slowestFor;
    const double total = std::accumulate(shares.begin(), shares.end(), 0.0);
    for (double& share : shares) share *= 100 / total;
    return shares;
}

bool IsWithin(double value, double least, double most) {
    return value >= least && value <= most;
}

// Makes a function from a game to its text, which the row helper calls once for each player. The
// number is captured by value because the function outlives this call.
auto Line(std::size_t number) {
    return [number](const Playthrough& game) { return SpanText(TimeOf(game.lines, number)); };
}

auto Stages(std::size_t first, std::size_t last) {
    return [first, last](const Playthrough& game) {
        std::vector<std::string> times;
        for (std::size_t stage = first; stage <= last; ++stage) times.push_back(SpanText(TimeOf(game.stages, stage)));
        return fmt::to_string(fmt::join(times, ", "));
    };
}

std::string SlowestText(const Playthrough& game) {
    return fmt::format("{:.0f} %", fmt::join(SlowestPercents(game), ", "));
}

// The Moon games have no active player, so that column stays empty and the result goes under the
// casual one.
PacingRow MoonRow(std::string what, const Playthrough& game, std::string target, int least, int most) {
    return {std::move(what), "", fmt::format("{} ({} lines)", game.moonTasksDone, game.lines.size()), std::move(target),
            IsWithin(game.moonTasksDone, least, most)};
}

}  // namespace

std::vector<PacingRow> JudgePacing(const PacingGames& games) {
    const Playthrough& active = games.active;
    const Playthrough& casual = games.casual;
    // Shows both players, but takes the verdict as given, so a row may judge just one of them, as
    // stage 1 does with the active game. Rows that bind both players wrap their test in the helper
    // below.
    const auto row = [&](std::string what, auto text, std::string target, bool isMet) {
        return PacingRow{std::move(what), text(active), text(casual), std::move(target), isMet};
    };
    const auto both = [&](auto holds) { return holds(active) && holds(casual); };
    const double byTaps = games.opening.secondLineSeconds;
    return {
        row("Line 2 (end of the tutorial)", Line(2), "3 to 6 min",
            both([](auto& game) { return IsWithin(TimeOf(game.lines, 2), 3 * Minute, 6 * Minute); })),
        {"Line 2, by a newcomer's taps alone", SpanText(byTaps), "", "3 to 6 min",
         IsWithin(byTaps, 3 * Minute, 6 * Minute)},
        row("Stage 1", Stages(1, 1), "7 to 12 min active", IsWithin(TimeOf(active.stages, 1), 7 * Minute, 12 * Minute)),
        row("Line 5 (the Moon unlocks)", Line(5), "30 to 90 min active",
            IsWithin(TimeOf(active.lines, 5), 30 * Minute, 90 * Minute)),
        row("Stages 2, 3, 4", Stages(2, 4), "each further apart than the last",
            both([](auto& game) { return StagesLengthen(game, 2, 4); })),
        row("Stages 5, 6, 7", Stages(5, 7), "each further apart than the last",
            both([](auto& game) { return StagesLengthen(game, 5, 7); })),
        row("Stages 8, 9, 10", Stages(8, 10), "stage 10 in 3 to 6 weeks casual",
            IsWithin(TimeOf(casual.stages, LastStage), 21 * Day, 42 * Day)),
        row(
            "Longest stage", [](auto& game) { return SpanText(LongestStage(game)); }, "at most 10 d",
            both([](auto& game) { return LongestStage(game) <= 10 * Day; })),
        row("Line 30", Line(SettingsSO::LineCount), "opened by stage 10",
            both([](auto& game) { return game.lines.size() == SettingsSO::LineCount; })),
        {"Longest wait to buy, first hour", fmt::format("{:.0f} s", active.longestWait), "", "at most 90 s",
         active.longestWait <= 90},
        row("Limited by lines, elevator, shop", SlowestText, "each at least 10 %",
            both([](auto& game) { return std::ranges::min(SlowestPercents(game)) >= 10; })),
        MoonRow("Moon tasks done in the six days", games.moonCasual, "4 or 5", 4, 5),
        MoonRow("Moon tasks, six visits a day", games.moonKeen, "6", 6, 6),
    };
}

std::string TableText(const std::vector<PacingRow>& rows) {
    constexpr const char* Format = "| {:34} | {:23} | {:22} | {:32} | {:6} |\n";
    std::string text = fmt::format(Format, "", "Active", "Casual", "Target", "");
    // Each run of dashes is two longer than the column's width above, for the spaces beside the
    // text. The two lines must change together.
    text += fmt::format("|{0:-<36}|{0:-<25}|{0:-<24}|{0:-<34}|{0:-<8}|\n", "");
    for (const PacingRow& row : rows) {
        text += fmt::format(Format, row.what, row.active, row.casual, row.target, row.isMet ? "met" : "MISSED");
    }
    return text;
}

// Minutes are kept up to 100 so that short spans stay comparable: 5400 s is "90.0 min", while 6000
// s is "1.7 h".
std::string SpanText(double seconds) {
    if (std::isinf(seconds)) return "never";
    if (seconds < 100 * Minute) return fmt::format("{:.1f} min", seconds / Minute);
    return seconds < Day ? fmt::format("{:.1f} h", seconds / Hour) : fmt::format("{:.1f} d", seconds / Day);
}

}  // namespace lw
