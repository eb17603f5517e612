#pragma once

#include "engine/signals/signal.hpp"
#include "floor/carriers/delivery_man_layout.hpp"

namespace lw {

enum class MinionTheme;

/// The rig of the man who goes with that theme, in the Earth's dress.
std::string DeliveryManRig(MinionTheme theme);

/// One delivery man, who pushes his trolley from the warehouse to the shop and back.
class DeliveryManPresenter final : public CarrierPresenter {
public:
    DeliveryManPresenter(const Services& services, const DeliveryManLayout& ui, Porter& porter,
                         const TutorScreenController& tutor);

    /// In pixels along his way.
    void SetShift(float shift);
    /// Dresses him for the minions' theme, his load and the current tool.
    void UpdateCurrentSkeletonAnimation();

    Signal<> arrivedAtShop;

private:
    void ShowLoad(LargeNumber money) override;
    void ShowDistance(float distance) override;
    void ShowState() override;
    void OnStateEntered() override;
    bool IsLoaded() const;
    void ShowFactMoneyText();

    DeliveryManLayout ui_;
    float shift_ = 0;
    const float factMoneyRestY_;
    Subscription factMoneyMotion_;
    Subscription taps_;
    Subscription tutorialSteps_;
};

}  // namespace lw
