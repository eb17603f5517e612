#pragma once

#include <span>
#include <string_view>

namespace lw {

/// The most that one figure of one benchmark may be.
struct Budget {
    std::string_view what;
    std::string_view benchmark;
    /// One of its counters, or "cpu": its thread's processor time for one iteration, in its own unit.
    std::string_view figure;
    double limit = 0;
    std::string_view unit;
    /// When set, the figure is first divided by the same figure of this benchmark.
    std::string_view relativeTo;
};

std::span<const Budget> Budgets();

}  // namespace lw
