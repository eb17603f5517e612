#pragma once

#include "engine/math/geometry.hpp"
#include "shell/widgets/theme.hpp"

namespace lw {

class AssetsProvider;
class ScrollView;

struct ShopLayout {
    /// A kind of goods: a heading, over the grid that takes its slots.
    struct Section {
        Node& header;
        Node& slots;
    };

    static constexpr float Width = 1044;
    static constexpr Vec2 SlotSize{(Width - 2 * Theme::Gap) / 3, 550};
    static constexpr Vec2 EggSlotSize{(Width - Theme::Gap) / 2, 570};
    /// How much of the scroll view's top the awning hides.
    static constexpr float Overhang = 96;

    ScrollView& scroll;
    Node& offerShelf;
    Section instantCash;
    Section eggs;
    Section boosters;
    Section uranium;
};

ShopLayout BuildShopLayout(Node& page, const AssetsProvider& art);

}  // namespace lw
