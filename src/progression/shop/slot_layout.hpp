#pragma once

#include <string>

#include "core/state/enums.hpp"
#include "shell/widgets/theme.hpp"

namespace lw {

class AdButton;
class Image;
class TextButton;

enum class PaidWith { Uranium, Ad, Nothing };

/// The card of one good. Its nodes are named after it: `<name>Title`, `<name>Amount`, `<name>Button`.
struct SlotLayout {
    Image& card;
    Label& title;
    Image& icon;
    Label& amount;
    TextButton& slotButton;
    /// The same button, if the good is paid with an ad.
    AdButton* adButton;
};

/// A booster's card, whose button gives way to a countdown while the booster runs.
struct BoosterSlotLayout : SlotLayout {
    Node& activeState;
    Node& activeRays;
    Label& timeLeft;
};

// Each card fills a cell of the grid that it is put in.

SlotLayout BuildSlotLayout(Node& grid, const std::string& name, Vec2 size, Tone tone, PaidWith payment);
SlotLayout BuildShopEggLayout(Node& grid, const std::string& name, Vec2 size, RarityType rarity);
BoosterSlotLayout BuildBoosterSlotLayout(Node& grid, const std::string& name, Vec2 size);

/// Stands in for the button of a card that has no cash to sell.
Node& AddNoIncomeNote(const SlotLayout& slot);

/// Sticks a starburst with the size of a discount on the card's corner.
void AddSaleLabel(const SlotLayout& slot, std::string_view sale);

/// Cash stands on green at home and on purple on the Moon.
Tone CashTone(LocationType location);

}  // namespace lw
