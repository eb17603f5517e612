#pragma once

#include <vector>

#include "floor/carriers/carrier_presenter.hpp"

namespace lw {

class FloorLayers;
class Label;
class MinionSkins;

struct ElevatorLayout {
    struct Passenger {
        MinionSkins* figure;
        /// From 0 to 3, in the order in which the cab fills.
        int row;
    };

    /// Moves the cab, pays out its cable and turns the wheel.
    void HangCabAt(float y) const;

    CarrierLayout carrier;
    Label& porterAmountMoneyText;
    Node& cable;
    Node& wheel;
    /// Each covers its unlit lamp.
    Node& btnUpActive;
    Node& btnDownActive;
    std::vector<Passenger> passengers;
};

ElevatorLayout LayOutElevator(FloorLayers& floor, const Services& services);

}  // namespace lw
