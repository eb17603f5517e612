/*
 * Declares the handles to the hire popup's nodes; the references own nothing, so they are valid
 * only while those nodes exist.
 */
#pragma once

#include <array>

namespace lw {

class AssetsProvider;
class Button;
class BuyButton;
class Label;
class Node;

struct ManagerPopupLayout {
    Label& title;
    Button& cancelButton;
    /// By ManagerType.
    std::array<Node*, 3> pictures;
    Label& descriptionText;
    BuyButton& hireButton;
    Node& tutorialReminder;
};

ManagerPopupLayout BuildManagerPopupLayout(Node& root, const AssetsProvider& art);

}  // namespace lw
