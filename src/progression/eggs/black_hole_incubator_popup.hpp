#pragma once

#include "engine/base/pool.hpp"
#include "progression/eggs/card_reveal.hpp"
#include "screens/navigation/screen_presenter.hpp"

namespace lw {

class MainScreenNavigationSystem;

/// One pooled row of the black-hole incubator. It takes its place below the rows that are shown.
class CardsSlotPresenter : Pinned {
public:
    CardsSlotPresenter(const Services& services, const IncubatorLayout& incubator);

    void OnSpawned(const CardGrant& grant);
    void OnDespawned();

private:
    Node& root_;
    CardReveal reveal_;
};

/// Opens a waiting black-hole egg, which gives cards to three workers. They are granted as it is shown.
class BlackHoleIncubatorPopup : Pinned {
public:
    BlackHoleIncubatorPopup(const Services& services, MainScreenNavigationSystem& hub);

private:
    void OnShow();
    void OnHide();
    void PlayAppearAnimation();
    void StopAnimations();
    void Claim();
    void Close();

    const Services& services_;
    Screen<>& screen_;
    IncubatorLayout view_;
    Pool<CardsSlotPresenter> cardSlots_;
    Subscription appearing_;
    Subscriptions subscriptions_;
};

}  // namespace lw
