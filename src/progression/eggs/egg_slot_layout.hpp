#pragma once

#include "shell/widgets/ads_button_helper.hpp"

namespace lw {

class AssetsProvider;

struct EggSlotLayout {
    Node& emptySlotView;
    /// The whole look of a slot that holds an egg.
    Button& fullSlotButton;
    Image& backgroundImage;
    /// The light behind an egg that is ready.
    Node& shine;
    Image& eggIcon;
    Node& cracks;
    Label& stateText;
    Label& timeToOpenText;
    /// Looks like a button and says what a tap does, but leaves the tap to the slot.
    TextButton& prompt;
    AdButton& watchAdButton;
};

EggSlotLayout BuildEggSlotLayout(Node& list, int id, const AssetsProvider& art);

}  // namespace lw
