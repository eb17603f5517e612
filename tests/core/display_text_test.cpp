/*
 * Pins the wording and formatting of what the player reads: fixed texts letter by letter, amounts
 * of money and time spans, along with the date helpers. Mostly a table pairs an input with the
 * exact text expected, and many entries sit at the borders where unit, rounding or form changes.
 * The functions under test are called directly, with no game running.
 */
#include <array>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/money/money_text.hpp"
#include "core/state/global_constant.hpp"
#include "core/time/dates.hpp"
#include "core/time/time_text.hpp"

namespace lw {
namespace {

using namespace std::chrono;
using testing::ElementsAre;

// Copies a list into a vector of strings, so that ElementsAre checks the number of texts as well
// as each text.
std::vector<std::string> Texts(const auto& list) {
    return {std::begin(list), std::end(list)};
}

TEST(FixedTexts, ReadAsTheGameWritesThem) {
    using namespace GlobalConstant;
    // The colour tags and the numbered places such as {0} are part of the text and are compared
    // unfilled. A change of wording has to be made both here and in GlobalConstant.
    const auto texts = std::to_array<std::pair<std::string_view, std::string_view>>(
        {{NextBoostAtLevel, "Next boost at level "},
         {MaxLevelReached, "You've reached MAX Level!"},
         {ShopManagerDescription, "Hire a manager to run the Shop automatically."},
         {WarehouseManagerDescription, "Hire a manager to run the Lift automatically."},
         {CatwalkManagerDescription, "Hire a manager to run this line automatically."},
         {MoonEventTitle, "MOON EVENT"},
         {EventRewardsTitle, "EVENT REWARDS"},
         {EventActiveDescription, "Rewards will be available after Event finish."},
         {EventLockedDescription, "Moon Event will be back very soon."},
         {TimeLeftText, "Time left:"},
         {StartsInText, "Starts in:"},
         {TimeBoosterInfo1, "Watch Ad to get <color=#FECA00>2 more</color> hours boost!"},
         {TimeBoosterInfo2, "You have reached <color=#FECA00>maximum</color> boost time!"},
         {X10DeliveryInfo1, "Watch Ad to get <color=#FECA00>2 more</color> hours power up!"},
         {X10DeliveryInfo2, "You have reached <color=#FECA00>maximum</color> power up time!"},
         {DailyDeliveryInfo, "Comeback tomorrow to receive more!"},
         {DailyDeliveryTitleText, "Daily delivery"},
         {DailyDeliveryDescription, "You've successfully received:"},
         {SuccessPurchaseInfo, "Thank you for your purchase!"},
         {SuccessPurchaseTitleText, "Congratulations!"},
         {SuccessPurchaseDescription, "You've successfully purchased:"},
         {UfoRewardDescriptionNone, "Watch video to get secret random <color=#FECA00>Bonus</color>!"},
         {UfoRewardDescriptionMoney, "You've received <color=#FECA00>instant {0} bonus</color>!"},
         {UfoRewardDescriptionUranium, "You've received <color=#FFCC00>Uranium</color>!"},
         {UfoInfoTextEmpty, "Bonus will <color=#FECA00>disappear</color> if you close this popup."},
         {UfoInfoTextReward, "Offer will <color=#FECA00>disappear</color> if you close this popup."},
         {EggIncubatorInfoDescription, "Use Worker Cards to upgrade your workers!"},
         {MinionRewardDescription, "Boss! We’ve just found {0}\n <color={1}>{2} Egg!</color>"}});
    for (const auto& [text, written] : texts) EXPECT_EQ(text, written);
    // The comparison is exact down to the apostrophe: these texts have the curved one, those for
    // the unlocked tools below the straight one. The order runs from common to legendary.
    EXPECT_THAT(Texts(UfoRewardDescriptionEgg), ElementsAre("You’ve received a <color=#CDDDE2>Common Egg!</color>",
                                                            "You’ve received a <color=#0085FF>Rare Egg!</color>",
                                                            "You’ve received an <color=#CE4FFF>Epic Egg!</color>",
                                                            "You’ve received a <color=#FFE500>Legendary Egg!</color>"));
    EXPECT_THAT(Texts(WorkerNames), ElementsAre("Hunky", "Hunky 2.0", "Homunculus", "The Best Guy Ever"));
    EXPECT_THAT(Texts(WorkerDescriptions),
                ElementsAre("Obsessed with Simple Dimple, therefore has poor performance.",
                            "Improved version of the common hunky. He just works better... may be...",
                            "Became alive after years of laboratory experiments. DO NOT TOUCH HIM!",
                            "Your mom compares you to him all the time. Just deal with it."));
    EXPECT_THAT(Texts(ToolsUnlockedDescription), ElementsAre("You've unlocked <color=#FECA00>Metalic Tool</color>!",
                                                             "You've unlocked <color=#FECA00>Golden Tool</color>!",
                                                             "You've unlocked <color=#FECA00>Diamond Tool</color>!",
                                                             "You've unlocked <color=#FECA00>Molten Tool</color>!",
                                                             "You've unlocked <color=#FECA00>Mjolnir</color>!"));
    // Each entry but the last names the tool that comes next, so entry 0 speaks of the Golden Tool
    // while entry 0 of the list above speaks of the Metalic one.
    EXPECT_THAT(
        Texts(ToolsDescription),
        ElementsAre("Upgrade to <color=#FECA00>Golden Tool</color>!", "Upgrade to <color=#FECA00>Diamond Tool</color>!",
                    "Upgrade to <color=#FECA00>Molten Tool</color>!", "Upgrade to <color=#FECA00>Mjolnir</color>!",
                    "The Best Tool Reached!"));
}

TEST(MoneyText, RoundsToThePrecisionAsked) {
    // Each case is an amount, a precision and the text. With -1, 28.5 loses its decimal and
    // becomes 29, while 1234 keeps one and becomes 1.2K. The unit is chosen before rounding, so
    // 999.6 reads 1000 and not 1K. Trailing zeros vanish with -1, as in 2M, but stay with 3, as in
    // 5.00. The tiny negative amount loses its minus sign.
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
    // Each case is a number of seconds, the brief text and the full one. Sixty seconds still read
    // 60s and minutes begin at 61, but hours begin at 3600 exactly. From a day on, the brief text
    // goes on counting hours while the full one changes to days and leaves out the seconds: 90061
    // is 86400 + 3600 + 60 + 1, so 25h 1m or 1d 1h 1m.
    const auto cases = std::to_array<std::tuple<int, const char*, const char*>>({{-5, "-5s", "-5s"},
                                                                                 {60, "60s", "60s"},
                                                                                 {61, "1m 1s", "1m 1s"},
                                                                                 {3599, "59m 59s", "59m 59s"},
                                                                                 {3600, "1h 0m", "1h 0m 0s"},
                                                                                 {86399, "23h 59m", "23h 59m 59s"},
                                                                                 {86400, "24h 0m", "1d 0h 0m"},
                                                                                 {90061, "25h 1m", "1d 1h 1m"}});
    for (const auto& [time, brief, full] : cases) {
        EXPECT_EQ(Utils::GenerateShotTimeTextHours(time), brief);
        EXPECT_EQ(Utils::GenerateTimeTextFromTs(seconds(time)), full);
    }
    // Half a second past the minute is enough for the longer form, although the fraction itself is
    // not shown; exactly 60 seconds would read 60s.
    EXPECT_EQ(Utils::GenerateTimeTextFromTs(60500ms), "1m 0s");
}

TEST(Dates, FindTheBoundsOfAMonth) {
    const UtcTime leap = sys_days(2024y / February / 10) + 5h;
    EXPECT_EQ(Utils::GetStartOfMonth(leap), sys_days(2024y / February / 1));
    // 2024 is a leap year, so this is 29 February at 23:59:59.
    EXPECT_EQ(Utils::GetEndOfMonth(leap), sys_days(2024y / March / 1) - 1s);
    // December has to roll over into January of the next year; this also covers local time.
    EXPECT_EQ(Utils::GetEndOfMonth(LocalTime(local_days(2024y / December / 31))), local_days(2025y / January / 1) - 1s);
}

TEST(Dates, CountWholeSecondsPast2038) {
    // The date lies beyond January 2038, when a signed 32-bit count of seconds since 1970
    // overflows. The time of day is 00:34:56.789.
    const UtcTime time = sys_days(2040y / May / 1) + 34min + 56789ms;
    // The way through whole seconds and back loses the 789 milliseconds.
    EXPECT_EQ(Utils::GetDate(Extension::TotalSeconds(time)), time - 789ms);
    // Just the 56 whole seconds go, leaving 00:34:00.789.
    EXPECT_EQ(Extension::DropSeconds(time), time - 56s);
}

}  // namespace
}  // namespace lw
