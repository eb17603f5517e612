/*
 * Shows one porter as the elevator's cab: its load as text and passengers, its distance as height,
 * its direction as lamps. Nothing is bound until the delivery system is prepared; then SetPorter
 * follows the elevator's porter and starts to listen for taps and tutorial steps. The overrides
 * supply the elevator's part of the behaviour in CarrierPresenter, and read the porter that Follow
 * was given.
 */
#include "floor/elevator/porter_presenter.hpp"

#include "core/delivery/delivery_system.hpp"
#include "core/money/money_text.hpp"
#include "core/player/player_data.hpp"
#include "engine/ui/label.hpp"
#include "floor/delivery/delivery_layout.hpp"
#include "floor/floor_geometry.hpp"
#include "floor/minions/minion_skins.hpp"

namespace lw {
namespace {

/// The cab's hook at distance 0, beside the warehouse. Each whole distance is one line further down.
constexpr float HomeY = FloorGeometry::ToPixels({0, -0.388F}).y;
// Distances from 31 on are not drawn.
constexpr float TrackLength = 31;

}  // namespace

int CabRowsFor(LargeNumber money, LargeNumber capacity) {
    if (money <= 0) return 0;
    // Also keeps a capacity of zero out of the division below.
    if (money >= capacity) return 4;
    const auto ratio = static_cast<float>((money / capacity).Standard());
    // Each comparison adds 0 or 1. With a capacity of 100, a load of 20 fills one row, 30 two, 60
    // three and 80 four. Exactly a quarter already counts for the second row, while a half and
    // three quarters do not yet add theirs.
    return 1 + (ratio >= 0.25F) + (ratio > 0.5F) + (ratio > 0.75F);
}

// Delegates because the layout is needed twice, by the base class and by ui_, but must be built
// once.
PorterPresenter::PorterPresenter(const Services& services, FloorLayers& floor, DeliverySystem& delivery,
                                 const TutorScreenController& tutor)
    : PorterPresenter(services, LayOutElevator(floor, services), delivery, tutor) {}

PorterPresenter::PorterPresenter(const Services& services, const ElevatorLayout& ui, DeliverySystem& delivery,
                                 const TutorScreenController& tutor)
    : CarrierPresenter(services, tutor, ui.carrier, EventKeys::elevator_clicked), ui_(ui) {
    subscriptions_ += WhenTrue(delivery.Prepared(), [this, &delivery] { SetPorter(delivery.GetElevator()); });
}

void PorterPresenter::SetPorter(Porter& porter) {
    GameState& state = services_.player.CurrentState();
    ChangeMinionsType();
    Follow(porter, state.catwalkStates.front());
    // Taps are connected after Follow, so that a click finds a porter.
    subscriptions_ += Root().Events().tapped.Subscribe([this] { HandleClick(); });
    subscriptions_ += state.tutorialStep.Subscribe([this](TutorialSteps step) {
        if (step == TutorialSteps::ShowElevatorManagerArrow) HideTutorialReminder();
        if (step == TutorialSteps::UnlockCatwalkManager) CheckTutorialReminder();
    });
}

void PorterPresenter::ChangeMinionsType() {
    for (const ElevatorLayout::Passenger& passenger : ui_.passengers) passenger.figure->ChangeMinionType();
}

void PorterPresenter::ShowLoad(LargeNumber money) {
    ui_.porterAmountMoneyText.SetText(Utils::LNToString(money));
    ConfigureCartContent(money);
}

void PorterPresenter::ConfigureCartContent(LargeNumber money) {
    const int rows = CabRowsFor(money, GetPorter().Capacity().Get());
    // Two rows show the passengers of rows 0 and 1, three figures in all.
    for (const auto& [figure, row] : ui_.passengers) ShowWithHop(*figure, row < rows);
}

void PorterPresenter::ShowDistance(float distance) {
    // Distance 1 puts the hook at 934.8 + 488.5 = 1423.3. Outside the track the cab stays where it
    // was last drawn.
    if (distance >= 0 && distance < TrackLength) ui_.HangCabAt(HomeY + distance * FloorGeometry::LineSpacing);
}

// The upper lamp follows the direction alone, while the lower one also needs the cab to be moving,
// so a cab that stands and is not bound for home shows neither.
void PorterPresenter::ShowState() {
    ui_.btnUpActive.visible = GetPorter().IsGoHome();
    ui_.btnDownActive.visible = IsHeadingDown();
}

void PorterPresenter::OnStateEntered() {
    if (IsHeadingDown()) ChangeMinionsType();
}

bool PorterPresenter::IsHeadingDown() const {
    return GetPorter().GetStateName() == StateNames::Moving && !GetPorter().IsGoHome();
}

}  // namespace lw
