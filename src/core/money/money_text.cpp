/*
 * Turns an amount into the short text the player sees, a rounded coefficient followed by the name
 * of its magnitude. Small fractions skip the name and are written as plain decimals.
 */
#include "core/money/money_text.hpp"

#include <fmt/core.h>

namespace lw::Utils {
namespace {

/// Rounds halves away from zero, which printf-style formatting does not, and never gives a negative zero.
double Round(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale + 0.0;
}

std::string AtMost(double value, int decimals) {
    // The shortest form drops trailing zeros, so 1.50 reads "1.5".
    return fmt::format("{}", Round(value, decimals));
}

std::string Coefficient(LargeNumber amount, int precision) {
    if (precision == -1) return AtMost(amount.coefficient, amount > 1000 ? 1 : 0);
    if (precision >= 0 && precision <= 2) return AtMost(amount.coefficient, precision);
    return fmt::format("{:.2f}", Round(amount.coefficient, 2));
}

}  // namespace

std::string LNToString(LargeNumber amount, int precisionNumber) {
    // A coefficient of 250 here reads "0.25", with up to two decimals whatever precision was asked
    // for.
    if (amount.magnitude == -1) return AtMost(amount.coefficient / 1e3, 2);
    if (amount.magnitude == -2 && amount.coefficient >= 100) return AtMost(amount.coefficient / 1e6, 2);
    return Coefficient(amount, precisionNumber) + LargeNumber::GetLargeNumberName(amount.magnitude);
}

}  // namespace lw::Utils
