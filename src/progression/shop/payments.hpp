#pragma once

#include <functional>

#include "core/analytics/event_keys.hpp"
#include "shell/services.hpp"
#include "shell/widgets/ads_button_helper.hpp"

namespace lw {

/// What a good costs in uranium.
class UraniumPrice {
public:
    UraniumPrice(const Services& services, int price) : services_(services), price_(price) {}

    /// Writes the price on the button. While it cannot be paid, it is red and the button takes no taps.
    Subscription ShowOn(TextButton& button) const;

    /// Takes nothing unless the whole price is there.
    [[nodiscard]] bool TryPay() const;
    void ReportSpent(EventKeys source) const;

private:
    const Services& services_;
    int price_;
};

/// Makes a button play an ad, and hands out a good when that has been watched.
class AdPayment : Pinned {
public:
    AdPayment(AdsManager& ads, AdButton& button, EventKeys placement, std::function<void()> grant);

private:
    AdsButtonHelper adsButtonHelper_;
    Subscription ad_;
    Subscription taps_;
};

}  // namespace lw
