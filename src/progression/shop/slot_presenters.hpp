#pragma once

#include <optional>

#include "core/balance/settings_so.hpp"
#include "engine/signals/property.hpp"
#include "progression/shop/payments.hpp"
#include "progression/shop/shop_context.hpp"
#include "progression/shop/slot_layout.hpp"

namespace lw {

class WalletPresenter;

/// Sells some hours of the present income, in the shop and in the instant-cash offer. While there is no income, as on
/// a Moon without managers, it sells nothing.
class InstantCashSlotPresenter : Pinned {
public:
    /// `receipt` is what the success popup shows, apart from the amount.
    InstantCashSlotPresenter(const ShopContext& context, const SettingsSO::InstantCashExchangeSettings& settings,
                             SettingsSO::ViewInfo receipt, const SlotLayout& view);

private:
    LargeNumber Amount() const;
    void ConfigureViews();
    void GetInstantCashForPeriod();

    ShopContext context_;
    const SettingsSO::InstantCashExchangeSettings& settings_;
    SettingsSO::ViewInfo receipt_;
    SlotLayout view_;
    Node& noIncomeNote_;
    UraniumPrice price_;
    std::optional<AdPayment> adPayment_;
    Subscriptions subscriptions_;
};

/// Hands out a pack of uranium, for an ad or for nothing.
class UraniumSlotPresenter : Pinned {
public:
    UraniumSlotPresenter(const ShopContext& context, WalletPresenter& wallet,
                         const SettingsSO::UraniumExchangeSettings& settings, const SlotLayout& view);

private:
    void FlyToWallet();
    void GrantAtOnce();
    void Report();

    ShopContext context_;
    WalletPresenter& wallet_;
    const SettingsSO::UraniumExchangeSettings& settings_;
    SlotLayout view_;
    std::optional<AdPayment> adPayment_;
    Subscriptions subscriptions_;
};

/// Sells an egg, which goes straight to its incubator.
class EggSlotIAPPresenter : Pinned {
public:
    EggSlotIAPPresenter(const ShopContext& context, const SettingsSO::EggsExchangeSettings& settings,
                        const SlotLayout& view);

private:
    void BuyEgg();

    ShopContext context_;
    RarityType rarity_;
    UraniumPrice price_;
    Subscriptions subscriptions_;
};

/// Sells an hour of multiplied income, and counts that hour down.
class IncomeBoosterSlotPresenter : Pinned {
public:
    IncomeBoosterSlotPresenter(const ShopContext& context, const SettingsSO::IncomeBoosterExchangeSettings& settings,
                               const BoosterSlotLayout& view);

private:
    std::int64_t SecondsLeft() const;
    void ConfigureTimeLeft();
    void PurchaseIncomeBooster();

    ShopContext context_;
    const SettingsSO::IncomeBoosterExchangeSettings& settings_;
    BoosterSlotLayout view_;
    UraniumPrice price_;
    Property<std::int64_t>& endsAt_;
    Subscriptions subscriptions_;
};

}  // namespace lw
