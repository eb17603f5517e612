/*
 * Keeps the fixed text and outline colours as compile-time constants, with channels from 0 to 1,
 * and picks between a few of them by game state. The two arrays at the end gather the rarity
 * colours so that a rarity's position serves as the index. They build on the constants above them,
 * so the order of the declarations matters.
 */
#pragma once

#include <array>
#include <stdexcept>

#include "core/state/enums.hpp"
#include "engine/graphics/color.hpp"

/// The colours that carry a meaning in texts: affordable or not, ready, rare.
namespace lw::ColorHelper {

inline constexpr Color BlackColor{0, 0, 0};
inline constexpr Color DarkBlueColor{0, 0.3294F, 0.3294F};
inline constexpr Color RedColor{1, 0.13F, 0.13F};
inline constexpr Color LightGreenColor{0.115F, 1, 0};
inline constexpr Color DarkGreenColor{0, 0.2862745F, 0.02352941F};
inline constexpr Color BlueColor{0, 0.3F, 0.47F};
inline constexpr Color YellowColor{1, 0.8F, 0};
inline constexpr Color VioletColor{0.3568628F, 0, 0.6392157F};
inline constexpr Color DarkVioletColor{0.258F, 0, 0.38F};
inline constexpr Color SelectedPlanetOutlineColor{0.56F, 1, 0};

inline constexpr Color CommonColor{0.824F, 0.871F, 0.878F};
inline constexpr Color CommonOutlineColor{0.368F, 0.368F, 0.368F};
inline constexpr Color RareTextColor{0, 0.52F, 1};
inline constexpr Color RareOutlineColor{0, 0.274F, 0.392F};
inline constexpr Color EpicTextColor{0.848F, 0.454F, 1};
// An alias, so a change to DarkVioletColor changes this outline too.
inline constexpr Color EpicOutlineColor = DarkVioletColor;
inline constexpr Color LegendaryTextColor{0.965F, 0.69F, 0.361F};
inline constexpr Color LegendaryOutlineColor{0.4F, 0.29F, 0.149F};
inline constexpr Color BlackHoleTextColor{0.959F, 0.738F, 1};

constexpr Color WhiteColor(float alpha = 1) {
    return {1, 1, 1, alpha};
}

constexpr Color GetEventTaskStatusColor(bool isDone) {
    return isDone ? Color{0.22F, 0.8F, 0.27F} : Color{0.95F, 0.3F, 0.3F};
}

constexpr Color GetCashColor(LocationType currentLocation) {
    switch (currentLocation) {
        case LocationType::Earth: return {0.3F, 0.94F, 0};
        case LocationType::Moon: return {0.95F, 0.91F, 0.09F};
    }
    // Reached by any value without a case above. At run time the caller gets the exception; in a
    // constant expression the build fails instead.
    throw std::out_of_range("currentLocation is neither the Earth nor the Moon");
}

}  // namespace lw::ColorHelper

// By rarity, Common to None.
namespace lw::GlobalConstant {

// Index 0 is Common, 1 Rare, 2 Epic, 3 Legendary and 4 None, which takes the light green. The
// length is deduced from the list, so a new rarity needs an entry at the same position in both
// arrays.
inline constexpr std::array RarityColor{ColorHelper::CommonColor, ColorHelper::RareTextColor,
                                        ColorHelper::EpicTextColor, ColorHelper::LegendaryTextColor,
                                        ColorHelper::LightGreenColor};

// Only index 0 has an outline colour of its own. The others repeat RarityColor, so changing a text
// colour there changes its outline here.
inline constexpr std::array RarityOutlineColor{ColorHelper::CommonOutlineColor, RarityColor[1], RarityColor[2],
                                               RarityColor[3], RarityColor[4]};

}  // namespace lw::GlobalConstant
