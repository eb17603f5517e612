#pragma once

#include <deque>

#include "progression/offers/offer_layouts.hpp"
#include "progression/shop/slot_presenters.hpp"

namespace lw {

class ScreenPresenter;

/// Gives a few minutes of income away and sells more, some of it on sale. It also comes up by itself now and then.
class OfferInstantCashPopup : Pinned {
public:
    explicit OfferInstantCashPopup(const ShopContext& context);

private:
    void AddSlot(int id);
    void ConfigureViews();
    void TakeHeadline();

    ShopContext context_;
    ScreenPresenter& screen_;
    OfferInstantCashLayout view_;
    const SettingsSO::InstantCashPerDayExchangeSettings& headline_;
    /// Fixed at each show, so that the player gets what is written.
    LargeNumber instantCashForPeriod_;
    std::deque<InstantCashSlotPresenter> slots_;
    Subscriptions subscriptions_;
};

}  // namespace lw
