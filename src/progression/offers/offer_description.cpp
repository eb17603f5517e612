/*
 * Turns an offer type into the texts, icons and tone that the shop entry, the offer's screen and
 * the carousel badge share. DescribeOffer picks one builder per type, and the builders read
 * amounts and durations from the player's settings and the global constants. The result is a plain
 * value: its texts are fixed when it is built and do not follow later changes.
 */
#include "progression/offers/offer_description.hpp"

#include <fmt/core.h>

#include "core/player/player_data.hpp"
#include "core/state/global_constant.hpp"
#include "progression/shop/slot_layout.hpp"
#include "shell/assets/assets_provider.hpp"

namespace lw {
namespace {

/// In the largest unit that measures it exactly: "5 minutes", "1 day".
std::string SpanText(std::int64_t seconds) {
    // The checks below run from the largest unit down, and a span moves on unless it divides
    // evenly: 86400 gives "1 day", 5400 gives "90 minutes" and 90 gives "90 seconds". Zero divides
    // by everything and reads "0 days".
    const auto count = [](std::int64_t n, const char* unit) {
        return fmt::format("{} {}{}", n, unit, n == 1 ? "" : "s");
    };
    if (seconds % 86400 == 0) return count(seconds / 86400, "day");
    if (seconds % 3600 == 0) return count(seconds / 3600, "hour");
    return seconds % 60 == 0 ? count(seconds / 60, "minute") : count(seconds, "second");
}

OfferDescription DescribeX2Forever(const AssetsProvider& art) {
    // Filled by position, here and in the other builders. Name, title and caption are all strings,
    // so swapping them would still compile.
    return {
        "x2Forever",
        "x2 Income Forever",
        "Forever",
        Tone::Gold,
        art.Sprite("shop/x2-forever"),
        {{art.CashIcon(), "Double income"}, {"icons/infinity", "Never runs out"}, {"icons/moon", "On the Moon too"}}};
}

// The closing true sets hasCountdown, which makes the layouts add a time label; the other offers
// leave it false. Settings record 0 must exist, as its pointer is read without a check.
OfferDescription DescribeMonthOffer(const AssetsProvider& art, const PlayerData& player) {
    return {"thisMonth",
            "Offer of the Month",
            "Monthly",
            Tone::Red,
            art.Sprite("shop/month-offer"),
            {{art.CashIcon(), SpanText(player.ThisMonthOfferSettings(0)->seconds) + " of income"},
             {AssetsProvider::UraniumIcon, fmt::format("{} uranium", GlobalConstant::ThisMonthUraniumReward)},
             {"icons/bolt", "x4 income for " + SpanText(GlobalConstant::ThisMonth4XProfitDuration)}},
            true};
}

// The first perk covers today, so the last one counts a day less: a delivery of 7 days would read
// "For the next 6 days".
OfferDescription DescribeDailyDelivery() {
    return {"dailyDelivery",
            GlobalConstant::DailyDeliveryTitleText,
            "Daily",
            Tone::Blue,
            "shop/daily-delivery",
            {{AssetsProvider::UraniumIcon, fmt::format("{} uranium now", OwnedOffers::DailyDeliveryFirstUranium)},
             {"icons/gift", fmt::format("{} more each day", GlobalConstant::DailyDeliveryUraniumAmount)},
             {"icons/calendar", fmt::format("For the next {} days", GameState::dailyDeliveryDays - 1)}}};
}

OfferDescription DescribeInstantCash(const AssetsProvider& art, const PlayerData& player) {
    // The income perk has to stay first in the list, because the popup's layout takes its heading
    // from perks.front().
    const auto& headline = player.InstantCashPerDayExchangeSettings();
    // One name on the shop's card, over the popup and under the carousel's badge, which has room for little more.
    return {"instantCash",
            "Cash Sale",
            "Cash Sale",
            CashTone(art.Location()),
            art.Sprite(headline._popupIcon),
            {{art.CashIcon(), SpanText(headline.seconds) + " of income"},
             {"icons/gift", "Free to take"},
             {"rewards/discount", "More cash on sale"}}};
}

}  // namespace

OfferDescription DescribeOffer(OfferType offer, const Services& services) {
    switch (offer) {
        case OfferType::X2Forever: return DescribeX2Forever(services.art);
        case OfferType::ThisMonthOffer: return DescribeMonthOffer(services.art, services.player);
        case OfferType::DailyDelivery: return DescribeDailyDelivery();
        default: return DescribeInstantCash(services.art, services.player);
    }
}

}  // namespace lw
