/*
 * Leads a newcomer through the delivery area by reacting to the tutorial step kept in the game
 * state. A step may hide things, uncover them, or highlight a carrier or a manager, and the
 * callback behind a highlight records the progress and forces the step that follows. The chain
 * runs through other classes too: the first line's tutorial forces the elevator's step, and gets
 * control back after the first walk. Changes of cash are a second way in, which can force a
 * manager's step out of turn.
 */
#include "floor/delivery/delivery_tutorial.hpp"

#include "core/player/player_data.hpp"
#include "floor/delivery/delivery_crew.hpp"
#include "floor/managers/manager_presenter.hpp"
#include "floor/signs/floor_signs.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "screens/tutorial/tutor_screen_controller.hpp"
#include "shell/analytics/event_reporter.hpp"

namespace lw {

DeliveryTutorial::DeliveryTutorial(const Services& services, const DeliveryLayout& ui, MainScreenNavigationSystem& hub,
                                   TutorScreenController& tutor, CarrierPresenter& cab, DeliveryCrew& crew)
    : services_(services),
      state_(services.player.CurrentState()),
      ui_(ui),
      hub_(hub),
      tutor_(tutor),
      cab_(cab),
      crew_(crew) {}

void DeliveryTutorial::Start() {
    if (state_.IsTutorialFinished()) return;
    subscriptions_ += state_.tutorialStep.Subscribe([this](TutorialSteps step) { Run(step); });
    subscriptions_ += state_.playerMoney.Subscribe([this] { OfferDueManager(); });
    subscriptions_ += state_.DeliveryState.warehouseMoney.Subscribe([this] { OfferDueManager(); });
}

void DeliveryTutorial::Run(TutorialSteps step) {
    using enum TutorialSteps;
    // Taken for every step, even those that need no courier, so the crew must have at least one
    // man before the first step runs.
    CarrierPresenter& firstMan = crew_.DeliveryManPresenters().front();
    switch (step) {
        case UnlockFirstLine: return CoverEverything();
        case ActivateElevator: return AskForTrip(cab_, &DeliveryTutorial::AfterFirstRide);
        case ActivateCourier: return AskForTrip(firstMan, &DeliveryTutorial::AfterFirstWalk);
        case ActivateElevatorV2: return AskForTrip(cab_, &DeliveryTutorial::AfterSecondRide);
        case ActivateCourierV2: return AskForTrip(firstMan, &DeliveryTutorial::AfterSecondWalk);
        case HardFirstPartFinish: ui_.shop.upgradeButton.visible = ui_.warehouseMoneyPanel.visible = true; return;
        case ShowShopManagerArrow: return AskToHire(ui_.shop.manager, ArrowPosition::left);
        case ShowElevatorManagerArrow: return AskToHire(ui_.elevator.manager, ArrowPosition::left);
        case UnlockCatwalkManager: ui_.elevator.upgradeButton.visible = true; return;
        default: return;
    }
}

// The loop copies the two layouts, but they hold references, so the real buttons and managers are
// hidden.
void DeliveryTutorial::CoverEverything() {
    for (const StationLayout& station : {ui_.elevator, ui_.shop}) {
        station.upgradeButton.visible = station.manager.visible = false;
    }
    ui_.warehouseMoneyPanel.visible = cab_.Root().visible = false;
    crew_.SetMenVisible(false);
}

// The carrier may still be hidden from the first step, so it is shown before it is highlighted.
// The tap passes the follow-up on to the carrier's click handler, and the tutorial moves on when
// the carrier calls it. The carrier is captured by reference and must outlive the highlight.
void DeliveryTutorial::AskForTrip(CarrierPresenter& carrier, Action afterwards) {
    carrier.Root().visible = true;
    tutor_.ShowAreaHighlight(
        carrier.Root(), ArrowPosition::top,
        [this, &carrier, afterwards] { carrier.HandleClick([this, afterwards] { (this->*afterwards)(); }); },
        carrier.TutorArrowStance());
}

void DeliveryTutorial::AfterFirstRide() {
    services_.reporter.ReportTutorialEvent(TutorialAction::ElevatorClicked);
    state_.firstElevatorDelivered = 1;
    UncoverWarehouse();
    state_.tutorialStep.Force(TutorialSteps::ActivateCourier);
}

// The step forced here has no case in Run: the first line's tutorial answers it with an arrow at
// its upgrade button.
void DeliveryTutorial::AfterFirstWalk() {
    services_.reporter.ReportTutorialEvent(TutorialAction::CourierClicked);
    state_.firstCuriersRollDelivered = 1;
    state_.tutorialStep.Force(TutorialSteps::ShowUpgradeButtonArrow);
}

void DeliveryTutorial::AfterSecondRide() {
    UncoverWarehouse();
    state_.tutorialStep.Force(TutorialSteps::ActivateCourierV2);
}

// Asks for the shop's manager straight after the walk, without the look at cash and warehouse that
// OfferDueManager takes.
void DeliveryTutorial::AfterSecondWalk() {
    state_.secondCuriersRollDelivered = 1;
    state_.tutorialStep.Force(TutorialSteps::ShowShopManagerArrow);
}

void DeliveryTutorial::UncoverWarehouse() {
    ui_.warehouseMoneyPanel.visible = true;
    crew_.SetMenVisible(true);
}

void DeliveryTutorial::AskToHire(ManagerPresenter& manager, ArrowPosition side) {
    tutor_.SetHardTutorial(true);
    // Visibility doubles as the mark that the offer has been made: OfferDueManager skips a manager
    // who is in sight, so later changes of cash do not force the same step again.
    manager.visible = true;
    hub_.CloseCurrentScreen();
    tutor_.ShowAreaHighlight(manager, side, [this, &manager] {
        // The step changes before the click, so whatever the click opens finds the hiring step
        // already current.
        state_.tutorialStep.Force(TutorialSteps::ShowHireButtonArrow);
        manager.SimulateClick();
    });
}

// The subscriptions outlast the tutorial, hence the first check. The shop comes first: until the
// first courier is automatic, the elevator's manager is not considered. With a shop price of 100,
// cash of 100 is enough, provided the warehouse holds something; the elevator's manager depends on
// cash alone.
void DeliveryTutorial::OfferDueManager() {
    if (state_.IsTutorialFinished() || state_.tutorialPhase == 0) return;
    const SettingsSO::GameSettings& prices = services_.player.CurrentGameSettings();
    if (!state_.deliveryManStates.front().is_auto) {
        const bool isDue = !state_.DeliveryState.Money().IsZero() && state_.Money() >= prices.shopManagerPrice;
        if (isDue && !ui_.shop.manager.visible) state_.tutorialStep.Force(TutorialSteps::ShowShopManagerArrow);
    } else if (state_.Money() >= prices.warehouseManagerPrice && !ui_.elevator.manager.visible) {
        state_.tutorialStep.Force(TutorialSteps::ShowElevatorManagerArrow);
    }
}

}  // namespace lw
