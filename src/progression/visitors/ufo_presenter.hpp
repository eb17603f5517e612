#pragma once

#include "core/state/enums.hpp"
#include "engine/base/pinned.hpp"
#include "engine/signals/property.hpp"
#include "engine/time/routine.hpp"
#include "progression/visitors/visitor_layouts.hpp"

namespace lw {

class MainScreenNavigationSystem;
class MinerSystem;
struct Services;

/// The saucer that now and then roams the screen for a minute, with a secret bonus aboard. It flies over whatever the
/// camera shows, and rests a few seconds between flights wherever it came to; only the saucer itself takes a tap.
class UfoPresenter : Pinned {
public:
    static constexpr int ShowSeconds = 60;

    UfoPresenter(const Services& services, MainSceneLayers& layers, MainScreenNavigationSystem& hub,
                 MinerSystem& mining);

    const Property<BadgeState>& State() const { return state_; }
    /// The share of the visit that is left; 0 between visits.
    const Property<float>& ShowProgress() const { return showProgress_; }
    /// Ends the visit, and offers its bonus.
    void ShowUfoPopup();

private:
    void WaitForVisit(int seconds);
    Routine Visit();
    void Appear();
    void FlyAcross();
    void Leave();

    const Services& services_;
    MainScreenNavigationSystem& hub_;
    UfoLayout view_;
    Property<BadgeState> state_{BadgeState::waiting};
    Property<float> showProgress_{0};
    /// The wait or the visit, whichever is running.
    Subscription cycle_;
    Subscription fade_;
    Subscription flight_;
    Subscription tap_;
};

/// Stands for the saucer among the badges, and counts its visit down.
class UfoBadge : Pinned {
public:
    UfoBadge(const Services& services, MainSceneLayers& layers, UfoPresenter& ufoPresenter);

private:
    RoundBadge& view_;
    Subscriptions subscriptions_;
};

}  // namespace lw
