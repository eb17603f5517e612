/*
 * Holds the popup's widgets and the callback that waits from a show until the hiding that follows
 * it.
 */
#pragma once

#include "progression/shop/success_purchase_layout.hpp"
#include "screens/navigation/show_arguments.hpp"
#include "shell/services.hpp"

namespace lw {

class MainScreenNavigationSystem;
class ScreenPresenter;

/// Celebrates something that has already been granted. It pays nothing itself.
class SuccessPurchaseScreenPresenter : Pinned {
public:
    SuccessPurchaseScreenPresenter(const Services& services, MainScreenNavigationSystem& hub);

private:
    void ShowGood(const SettingsSO::ViewInfo& good);
    void ShowWording(ShopItem item, bool isFree);
    void OnHidden();

    const Services& services_;
    ScreenPresenter& screen_;
    // Built from the root of `screen_`, so it has to be declared after it.
    SuccessPurchaseLayout view_;
    // Empty when the caller wants nothing done, and again after each hiding.
    std::function<void()> onClose_;
    Subscriptions subscriptions_;
};

}  // namespace lw
