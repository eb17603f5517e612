#pragma once

#include "core/state/enums.hpp"
#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"
#include "floor/delivery/delivery_layout.hpp"

namespace lw {

class CarrierPresenter;
class DeliveryCrew;
class TutorScreenController;
enum class ArrowPosition;
struct GameState;

/// The tutorial's steps above ground: two trips by hand, then the managers of the shop and of the elevator.
/// It uncovers the delivery area piece by piece.
class DeliveryTutorial : Pinned {
public:
    DeliveryTutorial(const Services& services, const DeliveryLayout& ui, MainScreenNavigationSystem& hub,
                     TutorScreenController& tutor, CarrierPresenter& cab, DeliveryCrew& crew);

    /// Runs the present step and all later ones. The carriers must exist.
    void Start();

private:
    using Action = void (DeliveryTutorial::*)();

    void Run(TutorialSteps step);
    void CoverEverything();
    void AskForTrip(CarrierPresenter& carrier, Action afterwards);
    void AfterFirstRide();
    void AfterFirstWalk();
    void AfterSecondRide();
    void AfterSecondWalk();
    void UncoverWarehouse();
    void AskToHire(ManagerPresenter& manager, ArrowPosition side);
    /// A manager who is not yet in sight is pointed out as soon as the cash allows.
    void OfferDueManager();

    const Services& services_;
    GameState& state_;
    const DeliveryLayout& ui_;
    MainScreenNavigationSystem& hub_;
    TutorScreenController& tutor_;
    CarrierPresenter& cab_;
    DeliveryCrew& crew_;
    Subscriptions subscriptions_;
};

}  // namespace lw
