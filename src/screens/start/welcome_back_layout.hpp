#pragma once

namespace lw {

class AdButton;
class AssetsProvider;
class Button;
class Label;
class Node;

struct WelcomeBackLayout {
    /// Where the collected cash takes off.
    Node& cashImage;
    Label& timeSpentText;
    Label& earningAmountText;
    Button& actionButton;
    Label& earningAdsAmountText;
    AdButton& adsButton;
};

WelcomeBackLayout BuildWelcomeBackLayout(Node& root, const AssetsProvider& art);

}  // namespace lw
