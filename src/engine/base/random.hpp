#pragma once

#include <cstdint>
#include <iterator>

namespace lw {

/// A seeded uniform generator (SplitMix64) whose sequence is the same with every compiler.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    /// The upper end is excluded. An empty range gives its lower end.
    int Range(int low, int high) {
        if (high <= low) return low;
        const auto width = static_cast<std::uint64_t>(std::int64_t{high} - low);
        return static_cast<int>(low + static_cast<std::int64_t>(Next() % width));
    }

    /// Both ends are included.
    float Range(float low, float high) { return low + (high - low) * Value(); }

    /// From 0 to 1, both included.
    float Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }

    /// The items must not be empty.
    auto& Pick(auto& items) { return items[Range(0, static_cast<int>(std::size(items)))]; }

private:
    std::uint64_t state_;
};

}  // namespace lw
