/*
 * Connects the offer layouts to the ownership state. Entries and screens read OwnedOffers, listen
 * to its changed and monthTicked signals, and send clicks back as Open or Grant. Neither keeps its
 * own record of what is owned, so a grant made in one place updates the others through the signal.
 * The instant-cash entry just leads to its popup.
 */
#include "progression/offers/offer_presenters.hpp"

#include "engine/animation/animator.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "shell/sound/sounds_manager.hpp"
#include "shell/widgets/kit.hpp"

namespace lw {

OfferEntryPresenter::OfferEntryPresenter(const Services& services, OwnedOffers& offers, OfferType offer, Node& shelf) {
    const OfferEntryLayout view = BuildOfferEntryLayout(shelf, DescribeOffer(offer, services));
    // The layout is captured by value, but it holds references and a pointer, so the copy still
    // reaches the same nodes. The offers are captured by reference and must outlive the
    // subscriptions.
    const auto configureViews = [view, &offers, offer] {
        view.offerButton.visible = !offers.IsOwned(offer);
        if (view.timeLeft) view.timeLeft->SetText(offers.MonthTimeLeft());
    };
    // The signals report later changes only, so the first state has to be set by hand.
    configureViews();
    subscriptions_ += offers.changed.Subscribe(configureViews);
    if (view.timeLeft) subscriptions_ += offers.monthTicked.Subscribe(configureViews);
    subscriptions_ += view.offerButton.clicked.Subscribe([&offers, offer] { offers.Open(offer); });
    // The button grants the offer at once, while a click on the rest of the banner opens its
    // screen first.
    subscriptions_ += view.takeButton.clicked.Subscribe([&offers, offer] { offers.Grant(offer); });
}

OfferScreenPresenter::OfferScreenPresenter(const Services& services, OwnedOffers& offers, OfferType offer)
    : services_(services),
      offers_(offers),
      offer_(offer),
      screen_(offers.ScreenOf(offer)),
      view_(BuildOfferScreenLayout(screen_.Root(), DescribeOffer(offer, services))) {
    subscriptions_ += screen_.OnShowCallback.Subscribe([this] { OnShow(); });
    subscriptions_ += offers.changed.Subscribe([this] { CloseIfOwned(); });
    subscriptions_ += offers.monthTicked.Subscribe([this] { ShowTimeLeft(); });
    subscriptions_ += view_.takeButton.clicked.Subscribe([this] { Take(); });
    subscriptions_ += view_.closeButton.clicked.Subscribe([this] { Close(); });
    subscriptions_ += screen_.CloseOnBackgroundTap();
}

void OfferScreenPresenter::OnShow() {
    view_.panel.GetAnimator().Play("settle");
    ShowTimeLeft();
    CloseIfOwned();
}

void OfferScreenPresenter::ShowTimeLeft() {
    // Ticks that arrive while the screen is closed leave the label as it was, which is why OnShow
    // refreshes it.
    if (view_.timeLeft && screen_.IsOpen()) view_.timeLeft->SetText(offers_.MonthTimeLeft());
}

void OfferScreenPresenter::CloseIfOwned() {
    // Runs at every change, whether or not this screen is open, so OnClose may be called on a
    // closed screen.
    if (offers_.IsOwned(offer_)) screen_.OnClose();
}

void OfferScreenPresenter::Close() {
    services_.sounds.PlaySound(SoundEffectKey::popup_closed);
    screen_.OnClose();
}

void OfferScreenPresenter::Take() {
    // Closes before granting, so the popup that Grant shows comes after this screen has gone.
    // Grant plays its own sound, so Close with its closing sound is not used.
    screen_.OnClose();
    offers_.Grant(offer_);
}

SpecialOfferInstantCashPresenter::SpecialOfferInstantCashPresenter(const ShopContext& context, Node& shelf) {
    const OfferEntryLayout view =
        BuildSpecialOfferLayout(shelf, DescribeOffer(OfferType::SpecialOfferInstantCash, context.services));
    const auto open = [&hub = context.hub] { hub.ShowOfferInstantCashPopup(); };
    subscriptions_ += view.offerButton.clicked.Subscribe(open);
    subscriptions_ += view.takeButton.clicked.Subscribe(open);
}

}  // namespace lw
