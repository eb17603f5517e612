#pragma once

#include "core/state/enums.hpp"

namespace lw {

/// The places of the main screen. The time booster opens as a popup; the others lie side by side in this order.
enum class Tab { Shop, Tools, Game, Workers, Map, TimeBooster };

/// What a tab was opened for.
struct TabRequest {
    ShopItem item = ShopItem::None;
    bool isMapTutor = false;
};

/// A screen on the tab strip. The strip shows and hides its page, and the bottom panel marks its button.
class ITabBarScreenPresenter {
public:
    /// The slide to the screen begins. The shop also hears it when it is already open and a section is asked for.
    virtual void OnShow(const TabRequest& /*request*/) {}
    /// The slide has arrived.
    virtual void OnPlace(const TabRequest& /*request*/) {}
    /// The screen is being left, perhaps before its slide arrived.
    virtual void OnClose() {}
    /// The page came into or went out of sight, also when a slide only passes it.
    virtual void SetVisible(bool /*visible*/) {}

protected:
    ~ITabBarScreenPresenter() = default;
};

}  // namespace lw
