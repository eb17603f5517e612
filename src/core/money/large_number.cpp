/*
 * Holds the slower parts of the number type: bringing values into normal form, roots and powers,
 * names and plain text. Results go back through the constructor, which calls Fix for whatever is
 * out of range, so the arithmetic here may leave a coefficient of any size.
 */
#include "core/money/large_number.hpp"

#include <algorithm>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

namespace lw {
namespace {

constexpr std::array AltNames{"", "K", "M", "B", "T"};
constexpr std::array StandardNames{"",           "Thousand",    "Million",     "Billion",
                                   "Trillion",   "Quadrillion", "Quintillion", "Sextillion",
                                   "Septillion", "Octillion",   "Nonillion",   "Decillion"};
constexpr int LastNamedMagnitude = 1000;

/// "aa" to "zz", then "aaa" and on.
std::string Letters(int index) {
    // Index 0 gives "aa", 26 gives "ba" and 676 gives "aaa". One leading letter is enough, since
    // LastNamedMagnitude keeps the index below 1000.
    constexpr int Alphabet = 26;
    const std::string pair{static_cast<char>('a' + index / Alphabet % Alphabet),
                           static_cast<char>('a' + index % Alphabet)};
    return index < Alphabet * Alphabet ? pair : 'a' + pair;
}

}  // namespace

LargeNumber LargeNumber::Fix(double value, std::int64_t thousands) {
    LargeNumber result;
    if (value == 0 || !std::isfinite(value)) return result;
    // 0.5 becomes 500 with one thousand less, and 1500 becomes 1.5 with one more. The count is 64
    // bits wide, so it can pass the range of int here and is clamped only at the end.
    for (; std::abs(value) < 1; value *= 1000) --thousands;
    for (; std::abs(value) >= 1000; value /= 1000) ++thousands;
    using Limits = std::numeric_limits<int>;
    result.coefficient = value;
    result.magnitude = static_cast<int>(std::clamp<std::int64_t>(thousands, Limits::min(), Limits::max()));
    return result;
}

std::string LargeNumber::GetLargeNumberName(int magnitude) {
    // Both limits come before any negation, which would overflow for the smallest int.
    if (magnitude > LastNamedMagnitude) return "Humongous!";
    if (magnitude < -LastNamedMagnitude) return "Humongouth!";
    if (magnitude >= std::ssize(AltNames)) return Letters(magnitude - static_cast<int>(AltNames.size()));
    if (magnitude >= 0) return AltNames[magnitude];
    // -1 gives "Thousandth". From -12 on the standard names run out and the letters step in, as in
    // "ahth".
    return (-magnitude < std::ssize(StandardNames) ? StandardNames[-magnitude] : GetLargeNumberName(-magnitude)) + "th";
}

LargeNumber LargeNumber::Sqrt() const {
    if (magnitude % 2 == 0) return {std::sqrt(coefficient), magnitude / 2};
    // An odd magnitude does not halve, so one factor of 1000 moves into the coefficient first: 10
    // K becomes the root of 10000, which is 100. Division truncates towards zero, hence the other
    // direction for negative magnitudes. A negative coefficient has no real root and ends as zero.
    return {std::sqrt(magnitude > 0 ? coefficient * 1000 : coefficient / 1000), magnitude / 2};
}

LargeNumber LargeNumber::Power(int exponent) const {
    if (exponent <= 0) return 1;
    double product = 1;
    // Stops at infinity, as further factors cannot bring the product back.
    for (int i = 0; i < exponent && std::isfinite(product); ++i) product *= coefficient;
    return {product, std::int64_t{magnitude} * exponent};
}

double LargeNumber::Standard() const {
    return magnitude == 0 || IsZero() ? coefficient : coefficient * std::pow(10.0, 3.0 * magnitude);
}

double LargeNumber::TryParseToDouble() const {
    return coefficient * std::pow(10.0f, 3.0f * static_cast<float>(magnitude));
}

std::string LargeNumber::ToString() const {
    std::string text;
    ConvertAndAppend(text, coefficient, 3, false);
    return magnitude == 0 ? text : text + ' ' + GetLargeNumberName(magnitude);
}

std::ostream& operator<<(std::ostream& stream, LargeNumber number) {
    return stream << number.ToString();
}

void ConvertAndAppend(std::string& text, double value, int decimalPlaces, bool padDecimalWithZeros) {
    if (decimalPlaces < 0 || decimalPlaces > 15) throw std::out_of_range("decimalPlaces must be from 0 to 15");
    const double whole = std::trunc(std::abs(value));
    // Works on the size alone; the sign is written separately, so -0.5 keeps its minus although
    // its whole part is zero.
    const auto fraction = Saturate<std::int64_t>((std::abs(value) - whole) * std::pow(10.0, decimalPlaces));
    text += fmt::format("{}{:.0f}", value < 0 ? "-" : "", whole);
    if (fraction == 0) return;
    // The width keeps leading zeros: 1.0625 at three places has the fraction 62 and reads "1.062".
    text += fmt::format(".{:0{}}", fraction, decimalPlaces);
    if (!padDecimalWithZeros) text.erase(text.find_last_not_of('0') + 1);
}

}  // namespace lw
