#pragma once

#include "screens/upgrades/upgrade_popup.hpp"

namespace lw {

class MainScreenNavigationSystem;
class MinerGenerator;
class TutorScreenController;

/// The upgrade popup of whichever line it is shown for. It also leads a newcomer through the first upgrade.
class LineUpgradePopup final : public UpgradePopup {
public:
    LineUpgradePopup(const Services& services, GameController& controller, MainScreenNavigationSystem& hub,
                     TutorScreenController& tutor);

private:
    int Level() const override;
    int MaxLevel() const override;
    Stretch CurrentStretch() const override;
    LargeNumber Price(int levels) const override;
    int AffordableLevels() const override;
    Figures FiguresFor(int levels) const override;
    void AddLevels(int levels) override;
    std::optional<UtcTime>& LastAdUpgrade() const override;
    int& UpgradeCounter() const override;
    EventParameters Identity() const override;

    void Show(MinerGenerator& line);
    void PointAtUpgradeButton();
    void PointAtCancelButton();
    int RollNumberAt(int level) const;

    TutorScreenController& tutor_;
    /// Null until the first show.
    MinerGenerator* line_ = nullptr;
    Subscription showing_;
};

}  // namespace lw
