#pragma once

#include "shell/widgets/kit.hpp"

namespace lw {

class AssetsProvider;

/// An icon over a caption. The button of the place that is shown is gold and stands out of the bar.
class TabButton : public PlainButton {
public:
    TabButton(Stage& stage, std::string_view text, std::string_view iconSprite);

    void SetActive(bool active);

    Image& icon;

private:
    void Rise(float share);

    Label& caption_;
    float risen_ = 0;
    Subscription motion_;
};

struct BottomPanelLayout {
    Node& panel;
    TabButton& shopButton;
    TabButton& toolsBoosterButton;
    TabButton& buildButton;
    TabButton& timeBoosterButton;
    TabButton& workersUpgradeButton;
    TabButton& mapButton;
    Node& toolsButtonLocked;
    Node& toolsBoosterBadge;
    Node& timeBoosterBadge;
    Image& workersButtonBadge;
    Node& mapButtonBadge;
};

BottomPanelLayout BuildBottomPanelLayout(Node& layer, const AssetsProvider& art);

}  // namespace lw
