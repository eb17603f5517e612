#include "progression/shop/payments.hpp"

#include "core/player/player_data.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/analytics/event_reporter.hpp"
#include "shell/widgets/clicks.hpp"

namespace lw {

Subscription UraniumPrice::ShowOn(TextButton& button) const {
    button.label.SetText(std::to_string(price_));
    return services_.player.RocketCoins().Subscribe([&button, &player = services_.player, price = price_] {
        button.SetAffordable(player.CanDecrementRocketCoins(price));
    });
}

bool UraniumPrice::TryPay() const {
    if (!services_.player.CanDecrementRocketCoins(price_)) return false;
    services_.player.DecrementRocketCoins(price_);
    return true;
}

void UraniumPrice::ReportSpent(EventKeys source) const {
    services_.reporter.ReportEvent(EventKeys::spent_uranium,
                                   {{EventKeys::amount, std::to_string(price_)}, {EventKeys::source, source}});
}

AdPayment::AdPayment(AdsManager& ads, AdButton& button, EventKeys placement, std::function<void()> grant)
    : adsButtonHelper_(button, ads),
      taps_(Extension::ActionWithThrottle(
          button, [this, &ads, placement, grant = std::move(grant)] { ad_ = ads.ShowAds(placement, grant); })) {}

}  // namespace lw
