/*
 * Fills the success popup each time it is shown, and runs the caller's callback after it hides. A
 * show keeps the callback, draws the good and then chooses the wording. The callback hangs on the
 * hide signal and not on the buttons, which only close the popup. The widgets are built once and
 * reused, so each show has to set again whatever an earlier good may have changed.
 */
#include "progression/shop/success_purchase_screen_presenter.hpp"

#include "core/state/global_constant.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "progression/shop/slot_layout.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/widgets/popup_frame.hpp"

namespace lw {
namespace {

// One set of texts and colours for the popup. Only `info` may be null, which hides the info line;
// the other texts go to their labels unchecked.
struct Wording {
    const char* title;
    const char* description;
    const char* info;
    const char* button;
    Tone header;
    Color titleColor;
};

// For goods that were paid for: used when the item is not the daily delivery and was not free.
constexpr Wording Usual{GlobalConstant::SuccessPurchaseTitleText,
                        GlobalConstant::SuccessPurchaseDescription,
                        GlobalConstant::SuccessPurchaseInfo,
                        "Close",
                        Theme::Header::Reward,
                        Theme::White};
/// Nothing was paid, so nothing is called a purchase: the free notice stands where the thanks would.
constexpr Wording Granted{GlobalConstant::SuccessPurchaseTitleText,
                          GlobalConstant::DailyDeliveryDescription,
                          nullptr,
                          "Close",
                          Theme::Header::Reward,
                          Theme::White};
/// In the colour of the daily delivery's banner, as the offer's own popup is.
constexpr Wording Daily{GlobalConstant::DailyDeliveryTitleText,
                        GlobalConstant::DailyDeliveryDescription,
                        GlobalConstant::DailyDeliveryInfo,
                        "OK",
                        Tone::Blue,
                        Theme::LightGold};

// Items without a case of their own, the daily delivery among them, get blue, so a new ShopItem
// compiles without being given a tone here. Cash depends on the location, which is why the tone is
// worked out on each show.
Tone PlateTone(ShopItem item, LocationType location) {
    switch (item) {
        case ShopItem::InstantCash: return CashTone(location);
        case ShopItem::Uranium: return Tone::Teal;
        case ShopItem::TimeBooster: return Tone::Orange;
        case ShopItem::X2Forever: return Tone::Gold;
        default: return Tone::Blue;
    }
}

}  // namespace

SuccessPurchaseScreenPresenter::SuccessPurchaseScreenPresenter(const Services& services,
                                                               MainScreenNavigationSystem& hub)
    : services_(services), screen_(hub.successPurchasePopup), view_(BuildSuccessPurchaseLayout(screen_.Root())) {
    // Bought cash often completes a rocket stage, whose celebration would sweep the receipt away unread.
    screen_.holdsReward = true;
    subscriptions_ += hub.successPurchasePopup.OnShowCallback.Subscribe([this](const SuccessPurchaseInfo& success) {
        // Copied, because it is needed at hiding time, when the arguments of the show may be gone.
        onClose_ = success.onClose;
        ShowGood(success.info);
        ShowWording(success.info.ItemType, success.isFree);
    });
    subscriptions_ += screen_.OnHideCallback.Subscribe([this] { OnHidden(); });
    subscriptions_ += view_.cancelButton.clicked.Subscribe([this] { screen_.CloseWithInterstitial(services_.ads); });
    subscriptions_ += view_.closeButton.clicked.Subscribe([this] { screen_.CloseWithInterstitial(services_.ads); });
    subscriptions_ += screen_.CloseOnBackgroundTap();
}

void SuccessPurchaseScreenPresenter::ShowGood(const SettingsSO::ViewInfo& good) {
    view_.plate.SetSprite(Toned("ui/offer", PlateTone(good.ItemType, services_.art.Location())));
    view_.background.SetSprite(good.BackgroundIcon);
    view_.icon.SetSprite(services_.art.Sprite(good.PopupIcon));
    // y grows downwards, so cash sits 20 units lower than the other goods. It is set on both
    // branches because the same widget may have shown another good before.
    view_.icon.position.y = good.ItemType == ShopItem::InstantCash ? -18 : -38;
    view_.icon.GetAnimator().Play("present");
    view_.amount.SetText(good.Amount);
    // Everything except cash gets the uranium icon here, even the goods for which the next step
    // hides it.
    view_.currencyIcon.SetSprite(good.ItemType == ShopItem::InstantCash ? services_.art.CashIcon()
                                                                        : AssetsProvider::UraniumIcon);
    // At most one icon stands before the amount: the clock for TimeBooster, none for X2Forever,
    // the currency for the rest.
    view_.currencyIcon.visible = good.ItemType != ShopItem::TimeBooster && good.ItemType != ShopItem::X2Forever;
    view_.durationIcon.visible = good.ItemType == ShopItem::TimeBooster;
    view_.confetti.Play();
}

// The daily delivery is tested first, so it keeps its own wording even when it is free, and the
// free notice stays hidden. A free uranium pack takes Granted: the notice appears and the info
// line goes.
void SuccessPurchaseScreenPresenter::ShowWording(ShopItem item, bool isFree) {
    const Wording& wording = item == ShopItem::DailyDelivery ? Daily : isFree ? Granted : Usual;
    view_.frame.SetTone(wording.header);
    view_.frame.title.SetText(wording.title);
    view_.frame.title.SetColor(wording.titleColor);
    view_.description.SetText(wording.description);
    view_.info.visible = wording.info != nullptr;
    view_.info.SetText(wording.info ? wording.info : "");
    // Compares addresses, not contents, so `wording` must stay a reference to one of the three
    // constants; a copy would never match.
    view_.freeNotice.visible = &wording == &Granted;
    view_.closeButton.label.SetText(wording.button);
}

void SuccessPurchaseScreenPresenter::OnHidden() {
    // The callback is taken out before it is called, so it runs once for a show, and if it opens
    // this popup again, the new callback is not wiped afterwards. An empty one is skipped.
    if (const auto onClose = std::exchange(onClose_, {})) onClose();
}

}  // namespace lw
