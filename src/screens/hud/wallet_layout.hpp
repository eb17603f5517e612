/*
 * Groups references to the wallet's nodes, so a copy of the struct still points at the same labels
 * and buttons.
 */
#pragma once

namespace lw {

class Button;
class Image;
class Label;
class Node;

struct WalletLayout {
    struct Balance {
        Label& caption;
        Label& amount;
        Image& icon;
    };

    Balance cash;
    Balance income;
    Balance uranium;
    Button& addCashButton;
    Button& addRocketCoinsButton;
};

WalletLayout BuildWalletLayout(Node& layer);

}  // namespace lw
