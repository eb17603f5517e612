/*
 * Builds the elevator's scene nodes and returns references to those that change later. The cable
 * and the cab hang from one root, so moving the root carries both, while the wheel stays in place
 * on the layer. HangCabAt then keeps height, cable and wheel in step. The root is laid out at
 * height 0 with a cable of no length, so HangCabAt must run before the picture is right.
 */
#include "floor/elevator/elevator_layout.hpp"

#include <array>

#include "floor/floor_geometry.hpp"
#include "floor/floor_layers.hpp"
#include "floor/minions/minion_skins.hpp"
#include "screens/tutorial/tutor_arrow.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/widgets/progress_bar_helper.hpp"

namespace lw {
namespace {

using FloorGeometry::GroundY;
using FloorGeometry::ShaftX;

constexpr float CableTopY = GroundY - 258;
// A descent of 100 pixels turns the wheel by 115 degrees.
constexpr float WheelDegreesPerPixel = 1.15F;
/// The picture hangs a little below the hook's place, so that its floor is level with the ground.
constexpr float Sag = 10;
/// The shaft's sign hangs close above the cab: the tutorial's arrows are small, and point past the hanger at the roof.
constexpr ArrowStance CabArrow{.reach = Sag + 44, .largest = 0.55F};

// A place for the feet, measured from the cab, and the row that decides when it fills. Drawing
// order and filling order run opposite ways: row 3 is drawn first but fills last, so the row
// cannot be read from the index.
struct Seat {
    Vec2 feet;
    int row;
};

/// Back to front.
constexpr std::array Seats{Seat{{0, 146}, 3},   Seat{{-24, 178}, 2}, Seat{{24, 178}, 2},
                           Seat{{-40, 212}, 1}, Seat{{40, 212}, 1},  Seat{{0, 218}, 0}};

std::vector<ElevatorLayout::Passenger> AddPassengers(Node& cab, const Services& services) {
    std::vector<ElevatorLayout::Passenger> passengers;
    for (const Seat& seat : Seats) {
        // Passengers start hidden, and the load decides who is seen. Those right of the middle are
        // mirrored; the two at x 0 are not.
        auto& figure = cab.Add<MinionSkins>({.at = seat.feet, .scale = 0.5F, .visible = false}, services);
        figure.SetMirrored(seat.feet.x > 0);
        figure.PlayIdle();
        passengers.push_back({&figure, seat.row});
    }
    return passengers;
}

// The lit picture is a child of the unlit one, so it shares its place and rotation, and switching
// the lamp means changing one visibility. The returned node is the lit one. Turning the pair by
// 180 degrees makes the second lamp from the same sprites.
Node& AddLamp(Node& cab, const AssetsProvider::Elevator& sprites, const char* name, float x, float rotation) {
    return cab.Add<Image>({.at = {x, 68}, .rotation = rotation}, sprites.inactiveUp)
        .Add<Image>({.name = name, .visible = false}, sprites.activeDown);
}

}  // namespace

void ElevatorLayout::HangCabAt(float y) const {
    carrier.root.position.y = y;
    // The cable's pivot is its lower end, which travels with the cab, so its length must grow by
    // the same amount to hold the upper end at CableTopY, which is 908. At y 934.8 the length is
    // 934.8 + 10 - 908 = 36.8. A y below 898 would make it negative.
    cable.size.y = y + Sag - CableTopY;
    wheel.rotation = y * WheelDegreesPerPixel;
}

ElevatorLayout LayOutElevator(FloorLayers& floor, const Services& services) {
    const AssetsProvider& art = services.art;
    const auto sprites = art.ElevatorSprite();
    auto& wheel =
        floor.elevator.Add<Image>({.name = "liftWheel", .at = {ShaftX, GroundY - 404}}, art.Sprite("elevator/wheel"));
    Node& root = floor.elevator.Add({.name = "elevator", .at = {ShaftX, 0}, .size = {200, 290}, .pivot = Pivots::Top});
    auto& cable =
        root.Add<Image>({.at = {0, Sag}, .size = {16, 0}, .pivot = Pivots::Bottom}, art.Sprite("elevator/cable"));

    auto& cab = root.Add<Image>({.at = {0, Sag}}, art.Sprite("elevator/cab-back"));
    cab.culled = true;
    // The passengers go in between the back of the cab and its front, so that the front is drawn
    // over them.
    auto passengers = AddPassengers(cab, services);
    cab.Add<Image>({}, sprites.elevator);
    auto& plate = cab.Add<PriceTag>({.at = {0, 235}, .size = {152, 46}}, art.CashIcon(), "porterAmountMoneyText");
    auto& bar = cab.Add<ProgressBarHelper>(
        {.name = "elevatorProgressBar", .at = {0, 292}, .size = {160, 30}, .visible = false}, Tone::Green);
    TutorArrow& hint = AddHint(root, "elevatorTutorialReminder", {0, CabArrow.reach});
    hint.SetScale(CabArrow.largest);
    return {.carrier = {root, bar, hint, CabArrow},
            .porterAmountMoneyText = plate.amount,
            .cable = cable,
            .wheel = wheel,
            .btnUpActive = AddLamp(cab, sprites, "btnUpActive", -18, 0),
            .btnDownActive = AddLamp(cab, sprites, "btnDownActive", 18, 180),
            .passengers = std::move(passengers)};
}

}  // namespace lw
