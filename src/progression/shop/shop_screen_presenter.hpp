#pragma once

#include <deque>

#include "progression/shop/shop_layout.hpp"
#include "progression/shop/slot_presenters.hpp"
#include "screens/tabs/i_tab_bar_screen_presenter.hpp"

namespace lw {

class TabBarScreensNavigationSystem;

/// The shop tab: one slot for each good of the balance, under a shelf for the offers.
class ShopScreenPresenter final : public ITabBarScreenPresenter, Pinned {
public:
    ShopScreenPresenter(const ShopContext& context, TabBarScreensNavigationSystem& tabs, WalletPresenter& wallet);

    void OnShow(const TabRequest& request) override { OpenOnItemPosition(request.item); }
    void OnPlace(const TabRequest&) override { isInPlace_ = true; }
    void OnClose() override { isInPlace_ = false; }

    Node& OfferShelf() const { return view_.offerShelf; }

private:
    void AddInstantCashSlotPresenter(int id);
    void AddUraniumSlotPresenter(int id, WalletPresenter& wallet);
    void AddEggSlotPresenter(int id);
    void AddIncomeBoosterSlotPresenter(int id);
    void OpenOnItemPosition(ShopItem item);
    const Node* HeaderOf(ShopItem item) const;

    ShopContext context_;
    ShopLayout view_;
    bool isInPlace_ = false;
    std::deque<InstantCashSlotPresenter> instantCashSlots_;
    std::deque<UraniumSlotPresenter> uraniumSlots_;
    std::deque<EggSlotIAPPresenter> eggSlots_;
    std::deque<IncomeBoosterSlotPresenter> incomeBoosterSlots_;
};

}  // namespace lw
