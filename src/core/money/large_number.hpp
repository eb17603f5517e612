#pragma once

#include <array>
#include <cmath>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "engine/base/saturate.hpp"

namespace lw {

/// An amount of any size: `coefficient` times 1000 to the power `magnitude`.
///
/// Every constructor and operation gives zero as (0, 0) and anything else with a coefficient from 1 to below 1000 in
/// size. What has no finite coefficient, such as a quotient by zero, becomes zero, and magnitudes saturate.
struct LargeNumber {
    double coefficient = 0;
    int magnitude = 0;

    constexpr LargeNumber() = default;
    LargeNumber(double value) : LargeNumber(value, 0) {}
    LargeNumber(double value, std::int64_t thousands) : coefficient(value), magnitude(static_cast<int>(thousands)) {
        const double size = std::abs(value);
        const bool isNormal = size >= 1 && size < 1000 && magnitude == thousands;
        if (!isNormal) *this = Fix(value, thousands);
    }

    static LargeNumber Fix(double value, std::int64_t thousands);

    /// "K", "M", "B", "T", then "aa", "ab" and so on; "Thousandth" and the like below one.
    static std::string GetLargeNumberName(int magnitude);

    bool IsZero() const { return coefficient == 0; }
    LargeNumber Abs() const { return {std::abs(coefficient), magnitude}; }
    LargeNumber Sqrt() const;

    /// One for an exponent of zero or less, and zero when the coefficient's power is beyond a double.
    LargeNumber Power(int exponent) const;

    double Standard() const;

    /// Scales in single precision, so it is infinite from 1e39 on. Divide first when a ratio is wanted.
    double TryParseToDouble() const;

    /// "1.234 M", with the decimals cut off. The player is shown Utils::LNToString instead.
    std::string ToString() const;

    LargeNumber operator-() const { return {-coefficient, magnitude}; }

    friend LargeNumber operator+(LargeNumber a, LargeNumber b) { return Sum(a, b); }
    friend LargeNumber operator-(LargeNumber a, LargeNumber b) {
        b.coefficient = -b.coefficient;
        return Sum(a, b);
    }
    friend LargeNumber operator*(LargeNumber a, LargeNumber b) {
        const double product = a.coefficient * b.coefficient;
        const std::int64_t thousands = std::int64_t{a.magnitude} + b.magnitude;
        // Every other product carries, which is too often to leave to Fix.
        return std::abs(product) < 1000 ? LargeNumber(product, thousands) : LargeNumber(product / 1000, thousands + 1);
    }
    friend LargeNumber operator/(LargeNumber a, LargeNumber b) {
        return {a.coefficient / b.coefficient, std::int64_t{a.magnitude} - b.magnitude};
    }
    friend LargeNumber operator*(LargeNumber a, double b) { return {a.coefficient * b, a.magnitude}; }
    friend LargeNumber operator*(double a, LargeNumber b) { return b * a; }
    friend LargeNumber operator/(LargeNumber a, double b) { return {a.coefficient / b, a.magnitude}; }
    friend LargeNumber operator/(double a, LargeNumber b) { return {a / b.coefficient, -std::int64_t{b.magnitude}}; }

    LargeNumber& operator+=(LargeNumber other) { return *this = *this + other; }
    LargeNumber& operator-=(LargeNumber other) { return *this = *this - other; }
    LargeNumber& operator*=(LargeNumber other) { return *this = *this * other; }
    LargeNumber& operator*=(double factor) { return *this = *this * factor; }

    /// Looks at six decimals of the coefficient, so that rounding errors do not put a price out of reach.
    friend std::weak_ordering operator<=>(LargeNumber a, LargeNumber b) {
        if (a.magnitude != b.magnitude) {
            if (a.coefficient > 0 && b.coefficient > 0) return a.magnitude <=> b.magnitude;
            if (a.coefficient < 0 && b.coefficient < 0) return b.magnitude <=> a.magnitude;
        }
        if (std::abs(a.coefficient - b.coefficient) > 1e-5) {
            return a.coefficient < b.coefficient ? std::weak_ordering::less : std::weak_ordering::greater;
        }
        return Saturate(a.coefficient * 1e6) <=> Saturate(b.coefficient * 1e6);
    }

    /// Looks at three decimals only: whether two amounts read alike. 1.0004 K equals 1.0009 K, and is less.
    friend bool operator==(LargeNumber a, LargeNumber b) {
        return a.magnitude == b.magnitude && Saturate(a.coefficient * 1e3) == Saturate(b.coefficient * 1e3);
    }

private:
    static constexpr std::array Powers{1e0,  1e3,  1e6,  1e9,  1e12, 1e15, 1e18, 1e21,
                                       1e24, 1e27, 1e30, 1e33, 1e36, 1e39, 1e42, 1e45};

    static LargeNumber Sum(LargeNumber a, LargeNumber b) {
        if (a.magnitude == b.magnitude) return {a.coefficient + b.coefficient, a.magnitude};
        return a.magnitude > b.magnitude ? AlignedSum(a, b) : AlignedSum(b, a);
    }

    static LargeNumber AlignedSum(LargeNumber high, LargeNumber low) {
        const auto gap = static_cast<std::size_t>(std::int64_t{high.magnitude} - low.magnitude);
        const double rest = gap < Powers.size() ? low.coefficient / Powers[gap] : 0;
        return {high.coefficient + rest, high.magnitude};
    }
};

std::ostream& operator<<(std::ostream& stream, LargeNumber number);

/// Appends the value with at most that many decimals, from 0 to 15, cut off and not rounded. A whole value gets none.
void ConvertAndAppend(std::string& text, double value, int decimalPlaces = 3, bool padDecimalWithZeros = true);

}  // namespace lw
