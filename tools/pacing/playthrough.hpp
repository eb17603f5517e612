#pragma once

#include <span>
#include <vector>

#include "pacing/greedy_buyer.hpp"

namespace lw {

struct Opening;

inline constexpr double Minute = 60;
inline constexpr double Hour = 60 * Minute;
inline constexpr double Day = 24 * Hour;

/// The hours of a player's daily ten-minute visits, counted from the first. With none they play without a break.
using Habit = std::span<const int>;

inline constexpr std::array CasualHours{0, 4, 9, 13};
inline constexpr std::array KeenHours{0, 3, 6, 9, 12, 15};

/// What happened in one game. Times are seconds on the wall clock since it began.
struct Playthrough {
    struct Sample {
        double seconds = 0;
        int lines = 0;
        LargeNumber rocketProgress;
    };

    /// When each line was opened and each stage built, for those that were.
    std::vector<double> lines;
    std::vector<double> stages;
    /// The longest time between two purchases in the first hour.
    double longestWait = 0;
    /// For how long each leg was the slowest.
    std::array<double, EnumCount<Leg>> slowestFor{};
    int moonTasksDone = 0;
    /// At ever longer intervals.
    std::vector<Sample> samples;
};

/// Both play the real core with a GreedyBuyer, in frames of that length, and collect nothing but the welcome back.
/// On the Earth they go on from the opening to the last stage, or give up after ten weeks.
Playthrough PlayEarth(const SettingsSO& balance, const Opening& opening, Habit habit, double frameSeconds);
/// From the morning on which the event begins to its end.
Playthrough PlayMoon(const SettingsSO& balance, Habit habit, double frameSeconds);

}  // namespace lw
