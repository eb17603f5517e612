#pragma once

#include "floor/elevator/elevator_layout.hpp"

namespace lw {

class DeliverySystem;

/// How many of the cab's four rows a load fills.
int CabRowsFor(LargeNumber money, LargeNumber capacity);

/// The elevator's cab, which fills with minions on its way down the shaft.
class PorterPresenter final : public CarrierPresenter {
public:
    PorterPresenter(const Services& services, FloorLayers& floor, DeliverySystem& delivery,
                    const TutorScreenController& tutor);

    /// Dresses every passenger anew.
    void ChangeMinionsType();

private:
    PorterPresenter(const Services& services, const ElevatorLayout& ui, DeliverySystem& delivery,
                    const TutorScreenController& tutor);

    void SetPorter(Porter& porter);
    void ShowLoad(LargeNumber money) override;
    void ShowDistance(float distance) override;
    void ShowState() override;
    void OnStateEntered() override;
    void ConfigureCartContent(LargeNumber money);
    bool IsHeadingDown() const;

    ElevatorLayout ui_;
    Subscriptions subscriptions_;
};

}  // namespace lw
