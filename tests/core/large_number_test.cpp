/*
 * Checks a number type that holds a coefficient and a power of 1000, for amounts far beyond the
 * range of a double. The cases pin down the normal form, arithmetic, limits, ordering, conversion
 * and text. Many go through one table check that compares both fields. Equality looks at fewer
 * decimals than ordering does, a difference that code using both has to keep in mind.
 */
#include "core/money/large_number.hpp"

#include <array>
#include <limits>

#include <gtest/gtest.h>

namespace lw {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
// The limits of int are also the limits of the magnitude, so the cases built on them would
// overflow plain integer arithmetic.
constexpr int Highest = std::numeric_limits<int>::max();
constexpr int Lowest = std::numeric_limits<int>::min();

struct Case {
    LargeNumber actual;
    double coefficient;
    int magnitude;
};

// Names the row in each message, because a failure would otherwise point to the same two lines for
// the whole table.
void ExpectFields(std::initializer_list<Case> cases) {
    int row = 0;
    for (const Case& one : cases) {
        EXPECT_DOUBLE_EQ(one.actual.coefficient, one.coefficient) << "row " << row;
        EXPECT_EQ(one.actual.magnitude, one.magnitude) << "row " << row;
        ++row;
    }
}

TEST(LargeNumber, IsNormalisedByEveryConstructor) {
    // Outside zero the coefficient lies from 1 up to but not including 1000 in size, so 0.5
    // becomes 500 with magnitude -1. Zero has a single form, and the 7 given with it is dropped.
    ExpectFields({{1000, 1, 1}, {999.9999, 999.9999, 0}, {0.5, 500, -1}, {-2500, -2.5, 1}, {{0, 7}, 0, 0}});
    // Compared exactly, since EXPECT_DOUBLE_EQ would also accept the neighbouring values.
    EXPECT_EQ(LargeNumber(12'345'678'901'234.0).coefficient, 12.345678901233999);
}

TEST(LargeNumber, Calculates) {
    const LargeNumber huge(1, 20);
    // Some rows traced: 500 * 4 = 2000 at magnitude 5 becomes 2 at 6. Adding 1 to 10^60 changes
    // nothing. A negative power gives 1. For the root of an odd magnitude one factor of 1000 moves
    // into the coefficient, so 4 at 3 gives the root of 4000 at 1, and 4 at -1 gives it at -1.
    ExpectFields({{LargeNumber(1000) + 1, 1.001, 1},
                  {LargeNumber(1) - 2000, -1.999, 1},
                  {huge + 1, 1, 20},
                  {1 - huge, -1, 20},
                  {huge - huge, 0, 0},
                  {LargeNumber(500, 2) * LargeNumber(4, 3), 2, 6},
                  {LargeNumber(5) / LargeNumber(2, 1), 2.5, -1},
                  {5 / LargeNumber(2, 1), 2.5, -1},
                  {LargeNumber(2, 1).Power(3), 8, 3},
                  {LargeNumber(2, 1).Power(-3), 1, 0},
                  {LargeNumber(4, 3).Sqrt(), std::sqrt(4000), 1},
                  {LargeNumber(4, -1).Sqrt(), std::sqrt(4000), -1},
                  {LargeNumber(-4, 2).Abs(), 4, 2}});
}

TEST(LargeNumber, NeverHoldsNanOrInfinityAndItsMagnitudeSaturates) {
    const LargeNumber top(500, Highest);
    const LargeNumber bottom(2, Lowest);
    // A result that is not a finite number becomes zero, be it from division by zero, the root of
    // a negative or a power that overflows. A magnitude out of range stops at the limit and keeps
    // its coefficient: 500 * 500 is 250 at one magnitude more, which stays at Highest.
    ExpectFields({{Infinity, 0, 0},
                  {std::nan(""), 0, 0},
                  {LargeNumber(3, 2) / 0.0, 0, 0},
                  {LargeNumber() / LargeNumber(), 0, 0},
                  {LargeNumber() * Infinity, 0, 0},
                  {LargeNumber(-4).Sqrt(), 0, 0},
                  {LargeNumber(999).Power(Highest), 0, 0},
                  {top * top, 250, Highest},
                  {top / bottom, 250, Highest},
                  {bottom * bottom, 4, Lowest},
                  {bottom + top, 500, Highest},
                  {LargeNumber(2, Highest).Power(2), 4, Highest}});
}

TEST(LargeNumber, OrdersByValue) {
    const auto ascending =
        std::to_array<LargeNumber>({-5e6, -5000, -5, -0.5, 0, 1e-9, 0.5, 1, 999, 1000.4, 1000.9, {1, 400}});
    for (const LargeNumber& a : ascending) {
        // Compares each pair by value and by position in the array, which is sorted. This covers
        // both directions and each number with itself, across signs and magnitudes.
        for (const LargeNumber& b : ascending) EXPECT_TRUE((a <=> b) == (&a <=> &b)) << a << " and " << b;
    }
    // Differences this far down are ignored by the order too: 1.0000001 does not count as less
    // than 1.0000009.
    EXPECT_GE(LargeNumber(1.0000001), LargeNumber(1.0000009));
}

TEST(LargeNumber, EqualityIsCoarserThanOrder) {
    // Equality cuts the coefficient to three decimals: 1.0004 and 1.0009 both give 1.000, while
    // 1.0014 gives 1.001. Two numbers can thus be equal and still have an order.
    EXPECT_EQ(LargeNumber(1000.4), LargeNumber(1000.9));
    EXPECT_NE(LargeNumber(1000.4), LargeNumber(1001.4));
    // Both have the coefficient 1, so the magnitude must be compared as well.
    EXPECT_NE(LargeNumber(1e3), LargeNumber(1e6));
}

TEST(LargeNumber, ConvertsInEitherPrecision) {
    EXPECT_EQ(LargeNumber(2.5e9).TryParseToDouble(), 2.5e9);
    // 10^39 fits a double but lies beyond the largest float, about 3.4 * 10^38. This conversion
    // gives infinity there, while Standard() still gives the value.
    EXPECT_EQ(LargeNumber(1, 13).TryParseToDouble(), Infinity);
    EXPECT_DOUBLE_EQ(LargeNumber(1, 13).Standard(), 1e39);
}

TEST(LargeNumber, NamesItsMagnitude) {
    // Decimals are cut and not rounded, so 999.9999 never shows as 1000. Pairs of letters begin
    // with aa at magnitude 5 and count like digits: az is 30, ba is 31, and zz is 5 + 26 * 26 - 1
    // = 680, after which three letters follow. Small numbers use the same letters with th from -12
    // down.
    const auto cases = std::to_array<std::pair<LargeNumber, const char*>>({{0, "0"},
                                                                           {999.9999, "999.999"},
                                                                           {1500, "1.5 K"},
                                                                           {-2500, "-2.5 K"},
                                                                           {1'234'567, "1.234 M"},
                                                                           {1e16, "10 aa"},
                                                                           {{1, 31}, "1 ba"},
                                                                           {{1, 680}, "1 zz"},
                                                                           {{1, 681}, "1 aaa"},
                                                                           {{1, -12}, "1 ahth"},
                                                                           {0.5, "500 Thousandth"},
                                                                           {{1, -11}, "1 Decillionth"},
                                                                           {{1, 1001}, "1 Humongous!"},
                                                                           {{1, -1001}, "1 Humongouth!"}});
    for (const auto& [number, text] : cases) EXPECT_EQ(number.ToString(), text);

    const auto names = std::to_array<std::pair<int, const char*>>({{1, "K"},
                                                                   {2, "M"},
                                                                   {3, "B"},
                                                                   {4, "T"},
                                                                   {5, "aa"},
                                                                   {6, "ab"},
                                                                   {30, "az"},
                                                                   {-2, "Millionth"},
                                                                   {-3, "Billionth"},
                                                                   {-4, "Trillionth"},
                                                                   {-5, "Quadrillionth"},
                                                                   {-6, "Quintillionth"},
                                                                   {-7, "Sextillionth"},
                                                                   {-8, "Septillionth"},
                                                                   {-9, "Octillionth"},
                                                                   {-10, "Nonillionth"}});
    for (const auto& [magnitude, name] : names) EXPECT_EQ(LargeNumber::GetLargeNumberName(magnitude), name);
}

TEST(LargeNumber, AppendsCutDecimals) {
    std::string text;
    // The space is added first and the same string is then passed on, so the results line up in
    // one text. Whole numbers get no decimals, and 1.999999 is cut to 1.999.
    for (const double value : {1.5, 2.0, -0.25, 1.0625, 1.999999}) ConvertAndAppend(text += ' ', value);
    EXPECT_EQ(text, " 1.500 2 -0.250 1.062 1.999");
    // Sixteen decimals are refused with an exception.
    EXPECT_THROW(ConvertAndAppend(text, 1, 16), std::out_of_range);
}

}  // namespace
}  // namespace lw
