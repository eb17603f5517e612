/*
 * Declares the widgets of two gift popups as plain structs of references, with the functions that
 * build them and the methods that switch their pictures.
 */
#pragma once

#include <array>

#include "core/state/enums.hpp"

namespace lw {

class AdButton;
class AssetsProvider;
class Button;
class Image;
class Label;
class Node;
class Particles;
class Rig;
class Showcase;
class TextButton;

// The members refer to nodes in the tree built under `root`, so a layout must not outlive that
// tree. It is also why const methods can change the widgets.
struct UfoRewardLayout {
    // Each dresses the picture and shows the buttons that go with it.
    void ShowSecret() const;
    void ShowCash(const AssetsProvider& art) const;
    void ShowUranium() const;
    void ShowEgg(const AssetsProvider& art, RarityType egg) const;

    Button& cancelButton;
    Label& descriptionText;
    Showcase& showcase;
    Image& unknownReward;
    // Holds rewardIcon and rewardAmount, and serves both cash and uranium.
    Node& rewardIconPanel;
    Image& rewardIcon;
    Label& rewardAmount;
    Image& eggIcon;
    Particles& confetti;
    Label& infoText;
    AdButton& watchAdButton;
    TextButton& claimButton;
    AdButton& doubleWatchAdButton;
};

UfoRewardLayout BuildUfoRewardLayout(Node& root, const AssetsProvider& art);

struct InstantProfitLayout {
    void ShowEgg(const AssetsProvider& art, RarityType egg) const;

    Button& closeButton;
    std::array<Rig*, 3> onlookers;
    Label& infoText;
    Image& eggLightning;
    Image& eggIcon;
    TextButton& viewButton;
    AdButton& adsButton;
};

InstantProfitLayout BuildInstantProfitLayout(Node& root, const AssetsProvider& art);

}  // namespace lw
