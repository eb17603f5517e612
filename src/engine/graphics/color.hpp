#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lw {

/// Channels from 0 to 1, not premultiplied. The default is opaque white, which as a tint changes nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Rgb(std::uint32_t hex) {
        const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0)};
    }

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Faded(float factor) const { return {r, g, b, a * factor}; }

    friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
    friend constexpr Color operator*(Color p, float k) { return {p.r * k, p.g * k, p.b * k, p.a * k}; }
    friend constexpr Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
    friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace lw
