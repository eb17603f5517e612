#pragma once

#include <array>
#include <string>

#include "core/state/enums.hpp"
#include "screens/tutorial/tutor_arrow.hpp"
#include "shell/widgets/theme.hpp"

namespace lw {

class AdButton;
class AssetsProvider;
class BuyButton;
class CustomToggle;
class Particles;
class ProgressBarHelper;
class Rig;
class StatRow;
class Button;

/// What sets one upgrade popup's look apart from the others'.
struct UpgradeLook {
    struct Stat {
        /// The figures' nodes are named `<name>Text` and `<name>DeltaText`.
        std::string name;
        std::string caption;
        std::string icon;
    };

    std::string title;
    std::string employeeIcon;
    std::array<Stat, 3> stats;
};

struct UpgradeLayout {
    struct Summary {
        Node& employeeIcon;
        Label& levelText;
        Label& nextMilestoneText;
        ProgressBarHelper& progressBar;
        Label& progressText;
        Node& star;
        Particles& sparks;
        Label& levelsGainedText;
    };

    struct Actions {
        Node& panel;
        BuyButton& upgradeButton;
        AdButton& adsButton;
        BuyButton& waitForAdsButton;
        Node& sale;
        Node& upgradeReminder;
    };

    struct Fanfare {
        Particles& confetti;
        Node& banner;
    };

    /// The multipliers stand close above the buy button. A small arrow at it stays in the gap between their words.
    static constexpr ArrowStance BuyArrow{.largest = 0.55F};

    /// The popup's answer to new levels, which is louder when they reach a milestone.
    void Celebrate(int levels, bool isMilestone) const;

    Label& title;
    Button& cancelButton;
    std::array<Rig*, 3> onlookers;
    Summary summary;
    std::array<StatRow*, 3> stats;
    /// By IndexOf the multiplier.
    std::array<CustomToggle*, EnumCount<UpgradeMultiplier>> multipliers;
    /// Holds the multipliers, which have nothing to choose from once the level is the last.
    Node& multiplierWell;
    Actions actions;
    Fanfare fanfare;
};

UpgradeLayout BuildUpgradeLayout(Node& root, const UpgradeLook& look, const AssetsProvider& art);

}  // namespace lw
