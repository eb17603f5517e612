#include <array>

#include <gtest/gtest.h>

#include "core/money/money_text.hpp"
#include "core/time/dates.hpp"
#include "core/time/time_text.hpp"

namespace lw {
namespace {

using namespace std::chrono;

TEST(MoneyText, RoundsToThePrecisionAsked) {
    const auto cases = std::to_array<std::tuple<double, int, const char*>>({{0, -1, "0"},
                                                                            {28.5, -1, "29"},
                                                                            {999.6, -1, "1000"},
                                                                            {1000, -1, "1K"},
                                                                            {1234, -1, "1.2K"},
                                                                            {1250, -1, "1.3K"},
                                                                            {2e6, -1, "2M"},
                                                                            {12.345e15, -1, "12.3aa"},
                                                                            {1500, 0, "2K"},
                                                                            {1234, 2, "1.23K"},
                                                                            {1500, 3, "1.50K"},
                                                                            {5, 3, "5.00"},
                                                                            {0.5, 0, "0.5"},
                                                                            {0.0005, -1, "0"},
                                                                            {-0.001, -1, "0"},
                                                                            {0.00005, -1, "50Millionth"}});
    for (const auto& [amount, precision, text] : cases) EXPECT_EQ(Utils::LNToString(amount, precision), text);
}

TEST(TimeText, ChangesUnitsAtTheirBorders) {
    const auto cases = std::to_array<std::tuple<int, const char*, const char*>>({{-5, "-5s", "-5s"},
                                                                                 {60, "60s", "60s"},
                                                                                 {61, "1m 1s", "1m 1s"},
                                                                                 {3599, "59m 59s", "59m 59s"},
                                                                                 {3600, "1h 0m", "1h 0m 0s"},
                                                                                 {86399, "23h 59m", "23h 59m 59s"},
                                                                                 {90061, "25h 1m", "1d 1h 1m"}});
    for (const auto& [time, brief, full] : cases) {
        EXPECT_EQ(Utils::GenerateShotTimeTextHours(time), brief);
        EXPECT_EQ(Utils::GenerateTimeTextFromTs(seconds(time)), full);
    }
    EXPECT_EQ(Utils::GenerateTimeTextFromTs(60500ms), "1m 0s");
}

TEST(Dates, FindTheBoundsOfAMonth) {
    const UtcTime leap = sys_days(2024y / February / 10) + 5h;
    EXPECT_EQ(Utils::GetStartOfMonth(leap), sys_days(2024y / February / 1));
    EXPECT_EQ(Utils::GetEndOfMonth(leap), sys_days(2024y / March / 1) - 1s);
    EXPECT_EQ(Utils::GetEndOfMonth(LocalTime(local_days(2024y / December / 31))), local_days(2025y / January / 1) - 1s);
}

TEST(Dates, CountWholeSecondsPast2038) {
    const UtcTime time = sys_days(2040y / May / 1) + 34min + 56789ms;
    EXPECT_EQ(Utils::GetDate(Extension::TotalSeconds(time)), time - 789ms);
    EXPECT_EQ(Extension::DropSeconds(time), time - 56s);
}

}  // namespace
}  // namespace lw
