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
    : context_(context), view_(BuildShopLayout(tabs.Register(Tab::Shop, *this), context.services.art)) {
    const PlayerData& player = context.services.player;
    for (int id = 0; id < player.InstantCashExchangeSettingsCount(); ++id) AddInstantCashSlotPresenter(id);
    for (int id = 0; id < player.UraniumExchangeSettingsCount(); ++id) AddUraniumSlotPresenter(id, wallet);
    for (int id = 0; id < player.EggsExchangeSettingsCount(); ++id) AddEggSlotPresenter(id);
    for (int id = 0; id < player.IncomeBoosterExchangeSettingsCount(); ++id) AddIncomeBoosterSlotPresenter(id);
}

void ShopScreenPresenter::AddInstantCashSlotPresenter(int id) {
    const auto& settings = *context_.services.player.GetInstantCashExchangeSettings(id);
    const LocationType location = context_.services.player.CurrentLocation();
    instantCashSlots_.emplace_back(context_, settings, settings.CreateViewInfo(location),
                                   BuildSlotLayout(view_.instantCash.slots, fmt::format("cashSlot{}", id),
                                                   ShopLayout::SlotSize, CashTone(location), PaidWith::Uranium));
}

void ShopScreenPresenter::AddUraniumSlotPresenter(int id, WalletPresenter& wallet) {
    const auto& settings = *context_.services.player.GetUraniumExchangeSettings(id);
    const PaidWith payment = id == AdPackId ? PaidWith::Ad : PaidWith::Nothing;
    uraniumSlots_.emplace_back(context_, wallet, settings,
                               BuildSlotLayout(view_.uranium.slots, fmt::format("uraniumSlot{}", id),
                                               ShopLayout::SlotSize, Tone::Teal, payment));
}

void ShopScreenPresenter::AddEggSlotPresenter(int id) {
    const auto& settings = *context_.services.player.EggsExchangeSettings(id);
    eggSlots_.emplace_back(
        context_, settings,
        BuildShopEggLayout(view_.eggs.slots, fmt::format("shopEgg{}", id), ShopLayout::EggSlotSize, settings.type));
}

void ShopScreenPresenter::AddIncomeBoosterSlotPresenter(int id) {
    const auto& settings = *context_.services.player.GetIncomeBoosterExchangeSettings(id);
    incomeBoosterSlots_.emplace_back(
        context_, settings,
        BuildBoosterSlotLayout(view_.boosters.slots, fmt::format("boosterSlot{}", id), ShopLayout::SlotSize));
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
