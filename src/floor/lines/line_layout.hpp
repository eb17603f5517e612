#pragma once

#include "floor/lines/line_context.hpp"

namespace lw {

class Button;
class BuyButton;
class Label;
class LevelButton;
class LineMachinery;
class ManagerPresenter;
class MoneyBubble;
class Node;
class Particles;
class ProgressBarHelper;

struct LineLayout {
    /// The hint to tap the worker has one look during the tutorial and another after it.
    struct ProduceHint {
        Node& root;
        Node& arrow;
        Node& hand;
    };

    Node& root;
    Node& lockedGroup;
    Node& openGroup;
    LineMachinery& machinery;
    Node& activateCatwalkButton;
    /// Holds the manager and the hint to hire one.
    Node& managerPlace;
    ManagerPresenter& manager;
    MoneyBubble& money;
    LevelButton& upgradeButton;
    ProduceHint produceMinionReminder;
    Node& upgradeLineReminder;
    Node& hireManagerReminder;
    Particles& confetti;
};

/// The ways to open a locked line.
struct LineUnlockLayout {
    BuyButton& unlockButton;
    Node& unlockWithCashButton;
    Node& unlockWithCashPanel;
    Button& unlockWithAdsButton;
    Node& unlockWithAdsPanel;
    Label& watchAdsLabelText;
    Node& adsIcon;
    ProgressBarHelper& adsProgress;
    Label& adsCounterText;
};

LineLayout BuildLineLayout(Node& layer, const LineContext& context, int id);
LineUnlockLayout BuildLineUnlockLayout(Node& lockedGroup, const AssetsProvider& art);

}  // namespace lw
