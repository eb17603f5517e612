#pragma once

#include <array>
#include <string_view>

namespace lw {

class AssetsProvider;
class Button;
class Dropdown;
class Label;
class Node;
class TextField;

struct CheatLayout {
    /// With no problem, says what closing the popup will do.
    void ShowProblem(std::string_view problem) const;

    Button& closeButton;
    /// An option's index is its MinionTheme.
    Dropdown& dropdown;
    Node& minionSpawnChancePanel;
    /// Common to Legendary.
    std::array<TextField*, 4> chanceFields;
    Label& chancesText;
    Button& spawnMoneyButton;
};

CheatLayout BuildCheatLayout(Node& root, const AssetsProvider& art);

}  // namespace lw
