#include "progression/shop/shop_screen_presenter.hpp"

#include <fmt/core.h>

#include "core/player/player_data.hpp"
#include "engine/ui/scroll_view.hpp"
#include "screens/tabs/tab_bar_screens_navigation_system.hpp"

namespace lw {
namespace {

constexpr int AdPackId = 0;

}  // namespace

ShopScreenPresenter::ShopScreenPresenter(const ShopContext& context, TabBarScreensNavigationSystem& tabs,
                                         WalletPresenter& wallet)
    : context_(context), view_(BuildShopLayout(tabs.Register(Tab::Shop, *this))) {
    const SettingsSO& balance = context.services.player.Settings();
    for (const auto& settings : balance.instantCashExchanges) AddInstantCashSlotPresenter(settings);
    for (const auto& settings : balance.uraniumIAPExchanges) AddUraniumSlotPresenter(settings, wallet);
    for (const auto& settings : balance.eggsExchanges) AddEggSlotPresenter(settings);
    for (const auto& settings : balance.incomeBoosterExchanges) AddIncomeBoosterSlotPresenter(settings);
}

void ShopScreenPresenter::AddInstantCashSlotPresenter(const SettingsSO::InstantCashExchangeSettings& settings) {
    const LocationType location = context_.services.player.CurrentLocation();
    instantCashSlots_.emplace_back(context_, settings, settings.CreateViewInfo(location),
                                   BuildSlotLayout(view_.instantCash.slots, fmt::format("cashSlot{}", settings.id),
                                                   ShopLayout::SlotSize, CashTone(location), PaidWith::Uranium));
}

void ShopScreenPresenter::AddUraniumSlotPresenter(const SettingsSO::UraniumExchangeSettings& settings,
                                                  WalletPresenter& wallet) {
    const PaidWith payment = settings.id == AdPackId ? PaidWith::Ad : PaidWith::Nothing;
    uraniumSlots_.emplace_back(context_, wallet, settings,
                               BuildSlotLayout(view_.uranium.slots, fmt::format("uraniumSlot{}", settings.id),
                                               ShopLayout::SlotSize, Tone::Teal, payment));
}

void ShopScreenPresenter::AddEggSlotPresenter(const SettingsSO::EggsExchangeSettings& settings) {
    eggSlots_.emplace_back(context_, settings,
                           BuildEggSlotLayout(view_.eggs.slots, fmt::format("shopEgg{}", settings.id),
                                              ShopLayout::EggSlotSize, settings.type));
}

void ShopScreenPresenter::AddIncomeBoosterSlotPresenter(const SettingsSO::IncomeBoosterExchangeSettings& settings) {
    incomeBoosterSlots_.emplace_back(
        context_, settings,
        BuildBoosterSlotLayout(view_.boosters.slots, fmt::format("boosterSlot{}", settings.id), ShopLayout::SlotSize));
}

void ShopScreenPresenter::OpenOnItemPosition(ShopItem item) {
    view_.scroll.Content().Arrange();
    const Node* header = HeaderOf(item);
    const float offset = header ? view_.scroll.OffsetOf(*header) - ShopLayout::Overhang : 0;
    if (isInPlace_) return view_.scroll.GlideTo(offset);
    view_.scroll.JumpTo(offset);
}

const Node* ShopScreenPresenter::HeaderOf(ShopItem item) const {
    switch (item) {
        case ShopItem::InstantCash: return &view_.instantCash.header;
        case ShopItem::Eggs: return &view_.eggs.header;
        case ShopItem::Uranium: return &view_.uranium.header;
        default: return nullptr;
    }
}

}  // namespace lw
