/*
 * Holds the limits that the benchmark runner compares its measured figures with. A row finds its
 * benchmark by the reported name, arguments included, and then one figure of it: "cpu" or a
 * counter that the benchmark sets. These strings are matched only at run time, so after renaming a
 * benchmark or a counter its row finds no figure, and an unfiltered run counts it as missed. The
 * unit is printed but converts nothing, so a limit has to be given in the unit in which the figure
 * is reported.
 */
#include "budgets.hpp"

#include <array>

namespace lw {
namespace {

// The p99_us counters are in microseconds too, so the two compare directly. At 60 frames a second
// a frame has about 16,667 us, of which this is 3%.
constexpr double FrameMicroseconds = 500;
// For the floor this is held against the worst timed frame, not the mean: a single frame of 31
// batches misses it.
constexpr double DrawCalls = 30;
// Loading the main scene and switching location share this limit, so a change here moves both
// rows.
constexpr double SceneSeconds = 1.3;
/// Pixels filled for each pixel of the window: a software rasteriser pays for every one of them.
constexpr double Fill = 2;

// clang-format off
constexpr auto Table = std::to_array<Budget>({
    {"1,000 sprites and 100 labels, no allocation", "ThousandSpritesAndHundredLabels", "cpu", 300, "us"},
    {"LargeNumber add, against double", "Add/LargeNumber", "cpu", 8, "x", "Add/double"},
    {"LargeNumber multiply, against double", "Multiply/LargeNumber", "cpu", 8, "x", "Multiply/double"},
    {"LargeNumber compare, against double", "Compare/LargeNumber", "cpu", 8, "x", "Compare/double"},
    {"Mining and delivery frame, no allocation", "MiningAndDeliveryFrame", "cpu", 2000, "ns"},
    {"Three hours offline", "ThreeHoursOffline", "cpu", 4000, "us"},
    {"Main thread's share of a save", "SaveBothLocationsOnTheMainThread", "cpu", 5000, "us"},
    {"MAX affordable levels, line", "MaxAffordableLevels/Line", "cpu", 50, "us"},
    {"MAX affordable levels, elevator", "MaxAffordableLevels/Elevator", "cpu", 50, "us"},

    {"Floor, 30 lines and 60 minions: frame p99", "Floor/ThirtyLines", "p99_us", FrameMicroseconds, "us"},
    {"  p99 with covered parts cut, as in software", "Floor/ThirtyLines", "software_p99_us", FrameMicroseconds, "us"},
    {"  draw calls", "Floor/ThirtyLines", "draw_calls", DrawCalls},
    {"  mean frame, against 2 lines", "Floor/ThirtyLines", "mean_us", 2, "x", "Floor/TwoLines"},
    {"  quads well off screen", "Floor/ThirtyLines", "unseen_quads", 0},
    {"  fill", "Floor/ThirtyLines", "fill", Fill, "px/px"},
    {"Scrolling that floor: frame p99", "Floor/Scrolling", "p99_us", FrameMicroseconds, "us"},
    {"  p99 with covered parts cut, as in software", "Floor/Scrolling", "software_p99_us", FrameMicroseconds, "us"},
    {"  draw calls", "Floor/Scrolling", "draw_calls", DrawCalls},
    {"  quads well off screen", "Floor/Scrolling", "unseen_quads", 0},
    {"  fill", "Floor/Scrolling", "fill", Fill, "px/px"},
    {"One line, down to the cave: frame p99", "Floor/ScrollingTheSoil", "p99_us", FrameMicroseconds, "us"},
    {"  fill", "Floor/ScrollingTheSoil", "fill", Fill, "px/px"},
    {"A popup over that floor: fill", "PopupOverTheFloor", "fill", Fill, "px/px"},
    {"30 lines at level 1: frame p99", "ProductionLinesFrame/lines:30/level:1", "p99_us", FrameMicroseconds, "us"},
    {"30 lines at level 800: frame p99", "ProductionLinesFrame/lines:30/level:800", "p99_us", FrameMicroseconds, "us"},
    {"Falling reward icons: frame p99", "RewardRain", "p99_us", FrameMicroseconds, "us"},
    {"  draw calls", "RewardRain", "draw_calls", DrawCalls},
    {"Scrolling the workers: frame p99", "ScrollingTheWorkers", "p99_us", FrameMicroseconds, "us"},
    {"  draw calls", "ScrollingTheWorkers", "draw_calls", DrawCalls},
    {"  fill", "ScrollingTheWorkers", "fill", Fill, "px/px"},

    {"Peak memory on a tour of the screens", "MemoryOnTour", "resident_mb", 150, "MB"},
    {"Heap growth from hour 1 to hour 8", "EightHours", "growth_kb", 256, "kB"},

    {"Launch to first frame", "Launch", "seconds", 0.5, "s"},
    {"Loading bar to main scene", "SceneChanges", "start_seconds", SceneSeconds, "s"},
    {"Switch of location", "SceneChanges", "switch_seconds", SceneSeconds, "s"},
    {"Without focus: share of a core", "WithoutFocus", "core_percent", 1, "%"},
    {"Play on the late floor, all threads", "PlayInTheWindow", "cores", 1.5, "cores"},
    {"  pictures drawn", "WithoutFocus", "drawn", 0},
    {"Worst frame of play on a tour, with textures", "Smoothness/Background", "worst_ms", 1000.0 / 60, "ms"},
});
// clang-format on

}  // namespace

// The span refers to a constexpr array with static storage, so it stays valid for the whole run.
// Rows are printed in the table's order, and an indented title makes sense only below the row it
// continues.
std::span<const Budget> Budgets() {
    return Table;
}

}  // namespace lw
