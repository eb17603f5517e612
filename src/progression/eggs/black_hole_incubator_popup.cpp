/*
 * Shows the cards from a waiting black-hole egg, one pooled row for each grant, and closes again
 * at once if no egg yields cards. Showing the screen opens the egg, hatches it and starts two
 * kinds of timed animation: one for the popup's own buttons and text, and one inside each row.
 * Both are stopped together before another egg is shown.
 */
#include "progression/eggs/black_hole_incubator_popup.hpp"

#include "screens/navigation/main_screen_navigation_system.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/assets/color_helper.hpp"
#include "shell/services.hpp"
#include "shell/sound/sounds_manager.hpp"

namespace lw {
namespace {

constexpr int SlotsAmount = 3;

}  // namespace

CardsSlotPresenter::CardsSlotPresenter(const Services& services, const IncubatorLayout& incubator)
    : root_(AddCardsRow(incubator.cards)), reveal_(services, BuildCardsRowLayout(root_, incubator.hatchery)) {}

// Bringing the row to the front puts it after those already shown, whichever pooled row this is.
void CardsSlotPresenter::OnSpawned(const CardGrant& grant) {
    root_.visible = true;
    root_.BringToFront();
    reveal_.Play(grant);
}

// The claim button appears after 2 seconds and a row's count ends at 3.2, so the reveal may still
// be running here.
void CardsSlotPresenter::OnDespawned() {
    root_.visible = false;
    reveal_.Stop();
}

// The layout must exist before the pool, whose rows are built into it; the order in which the
// members are declared ensures this.
BlackHoleIncubatorPopup::BlackHoleIncubatorPopup(const Services& services, MainScreenNavigationSystem& hub)
    : services_(services),
      screen_(hub.blackHoleIncubatorPopup),
      view_(BuildBlackHoleIncubatorLayout(screen_.Root(), services.art)),
      cardSlots_(SlotsAmount, [this](auto&) { return std::make_unique<CardsSlotPresenter>(services_, view_); }) {
    screen_.backButton = &view_.closeButton;
    subscriptions_ += screen_.OnShowCallback.Subscribe([this] { OnShow(); });
    subscriptions_ += screen_.OnHideCallback.Subscribe([this] { OnHide(); });
    subscriptions_ += view_.mainButton.clicked.Subscribe([this] { Claim(); });
    subscriptions_ += view_.closeButton.clicked.Subscribe([this] { Close(); });
}

void BlackHoleIncubatorPopup::OnShow() {
    StopAnimations();
    const std::vector<CardGrant> grants = OpenWaitingEgg(services_.player, RarityType::BlackHole, services_.random);
    if (grants.empty()) return screen_.OnClose();
    PlayCardsReceivedSound(services_);
    view_.hatchery.Hatch(RarityType::BlackHole, ColorHelper::EpicTextColor);
    for (const CardGrant& grant : grants) cardSlots_.Spawn(grant);
    PlayAppearAnimation();
}

// An earlier listener to the hide may have brought the next egg already.
void BlackHoleIncubatorPopup::OnHide() {
    // If the screen is open again, the rows now belong to the next egg and must stay.
    if (!screen_.IsOpen()) StopAnimations();
}

// The close button stays disabled until 3.6 seconds, while the claim button comes in at 2. A
// sequence cancelled earlier leaves it disabled until a later one runs to that point.
void BlackHoleIncubatorPopup::PlayAppearAnimation() {
    view_.closeButton.interactable = false;
    appearing_ = RevealSequence(services_)
                     .ScaleIn(2, view_.mainButton)
                     .ScaleIn(2.4F, view_.infoText)
                     .ScaleIn(3, view_.closeButton)
                     .SoundsAt({2.2F, 2.8F, 3.2F})
                     .At(3.6F, [this] { view_.closeButton.interactable = true; })
                     .Play(services_.scheduler);
}

void BlackHoleIncubatorPopup::StopAnimations() {
    appearing_.Cancel();
    cardSlots_.DespawnAll();
}

// The cards were granted in OnShow, so claiming only plays a sound and closes.
void BlackHoleIncubatorPopup::Claim() {
    services_.sounds.PlaySound(SoundEffectKey::buttop_tap);
    Close();
}

void BlackHoleIncubatorPopup::Close() {
    screen_.OnClose();
    StopAnimations();
    services_.ads.ShowInterstitialWithReward(EventKeys::popup_closed);
}

}  // namespace lw
