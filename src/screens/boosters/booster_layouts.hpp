#pragma once

namespace lw {

class AdButton;
class AssetsProvider;
class Button;
class Label;
class Node;
class ProgressBarHelper;

/// The time that a booster has left, and what one more ad would make of it.
struct BoosterGauge {
    Label& remainingTimeText;
    ProgressBarHelper& availableProgressBar;
    ProgressBarHelper& currentProgressBar;
    /// The hours under the bar.
    Node& progressTexts;
    /// What one more ad adds, at the end of the available bar.
    Label& reachableText;

    /// The share of the cap that one more ad would reach, or 0 when no ad is offered.
    void ShowReach(float share) const;
};

struct StackedBoosterLayout {
    Button& closeButton;
    BoosterGauge gauge;
    Label& infoText;
    AdButton& watchAdButton;
};

struct DiscountUpgradeLayout {
    Button& closeButton;
    AdButton& watchAdButton;
};

struct BoosterPopupLayout {
    Button& cancelButton;
    BoosterGauge gauge;
    AdButton& watchAdButton;
    Node& largeButton;
    Label& largeButtonText;
};

/// A whole page, which leaves the bottom panel free.
StackedBoosterLayout BuildTimeBoosterLayout(Node& root, const AssetsProvider& art);
StackedBoosterLayout BuildDeliveryX10Layout(Node& root, const AssetsProvider& art);
DiscountUpgradeLayout BuildDiscountUpgradeLayout(Node& root, const AssetsProvider& art);
BoosterPopupLayout BuildBoosterPopupLayout(Node& root, const AssetsProvider& art);

}  // namespace lw
