#pragma once

#include "core/state/progress_records.hpp"
#include "progression/eggs/egg_slot_layout.hpp"

namespace lw {

class MainScreenNavigationSystem;
struct Services;

/// A nest of the workers screen. Its egg waits for a tap, hatches on the wall clock and is then collected; an ad
/// fills an empty nest, or opens a hatching egg at once.
class EggSlotPresenter : Pinned {
public:
    EggSlotPresenter(const Services& services, MainScreenNavigationSystem& hub, Node& list, EggSlotData& slot);

    /// Whether the egg waits for a tap.
    bool IsBadgeAvailable() const { return Is(EggState::Activate) || Is(EggState::Ready); }

private:
    bool Is(EggState state) const { return slot_.eggState.Get() == state; }
    void OnEggTapped();
    void StartTimer();
    void Tick();
    void WatchAd();
    void OnAdWatched();
    void ReceiveEgg();
    void ConfigureViews();
    void ShowEgg();
    void ShowTime();

    const Services& services_;
    MainScreenNavigationSystem& hub_;
    EggSlotData& slot_;
    EggSlotLayout view_;
    AdsButtonHelper adsButtonHelper_;
    Subscription ad_;
    Subscriptions subscriptions_;
};

}  // namespace lw
