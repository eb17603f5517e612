/*
 * Builds the names of sprites and rigs for the current location. Nearly all getters put together a
 * plain name and pass it to Sprite, which asks the player data for the location and lets VariantOf
 * choose between the Moon's picture and the shared one. Indices are clamped to the pictures that
 * exist, so progress beyond the last one keeps showing it.
 */
#include "shell/assets/assets_provider.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "core/player/player_data.hpp"
#include "engine/assets/asset_library.hpp"

namespace lw {
namespace {

// These counts must match the numbered files, since they are the limits for clamping and for the
// loop over the rocket's stages.
constexpr int LineTiers = 13;
constexpr int LineRooms = 6;
constexpr int RocketStages = 10;
constexpr std::array Tools{"tools/metal", "tools/golden", "tools/diamond", "tools/molten", "tools/thunder"};
constexpr std::array Grounds{"surface/ground", "underground/soil", "underground/bedrock"};

/// As file names spell them, by IndexOf the rarity.
constexpr std::array<std::string_view, EnumCount<RarityType>> RarityNames{"common",    "rare", "epic",
                                                                          "legendary", "",     "black-hole"};

std::string VariantOf(std::string_view name, const AssetFolder& folder, LocationType location) {
    if (location == LocationType::Moon) {
        // Only the lunar name is looked up. The plain name is returned without checking that the
        // folder has it.
        if (std::string lunar = fmt::format("moon/{}", name); folder.Has(lunar)) return lunar;
    }
    return std::string(name);
}

/// The files of a series are numbered from one.
int NumberOf(int index, int count) {
    // With a count of 13, index 0 gives 1, 12 gives 13, and 20 gives 13 as well. A negative index
    // gives 1.
    return std::clamp(index, 0, count - 1) + 1;
}

}  // namespace

AssetsProvider::AssetsProvider(const AssetFolder& sprites, const AssetFolder& rigs, const PlayerData& playerData)
    : sprites_(sprites), rigs_(rigs), playerData_(playerData) {}

LocationType AssetsProvider::Location() const {
    return playerData_.CurrentLocation();
}

std::string AssetsProvider::Sprite(std::string_view name) const {
    return VariantOf(name, sprites_, Location());
}

std::string AssetsProvider::Rig(std::string_view name) const {
    return VariantOf(name, rigs_, Location());
}

std::string AssetsProvider::GetGround(int index) const {
    // The type is spelled out because size() is unsigned and clamp needs all its arguments to be
    // of one type.
    return Sprite(Grounds[std::clamp<int>(index, 0, Grounds.size() - 1)]);
}

AssetsProvider::ProductionLine AssetsProvider::GetProductionLine(int milestone) const {
    const std::string tier = fmt::format("line/tier-{}/", NumberOf(milestone, LineTiers));
    // Each part falls back by itself, so the Moon can have its own machine and still share the
    // gear.
    return {Sprite(tier + "basket"), Sprite(tier + "conveyor"), Sprite(tier + "machine"), Sprite(tier + "picture"),
            Sprite(tier + "gear")};
}

AssetsProvider::LineBackground AssetsProvider::GetLineBackground(int index) const {
    const std::string room = fmt::format("line/room-{}", NumberOf(index, LineRooms));
    return {Sprite(room), Sprite(room + "-locked")};
}

std::string AssetsProvider::ToolIcon(int level) {
    // Does not depend on the location. Level 0 gives the metal tool, and level 4 or higher the
    // thunder one.
    return Tools.at(NumberOf(level, Tools.size()) - 1);
}

AssetsProvider::Rocket AssetsProvider::RocketSprite() const {
    Rocket rocket{.outline = Sprite("rocket/outline"), .pad = Sprite("rocket/pad")};
    for (int stage = 1; stage <= RocketStages; ++stage) {
        // The number is padded to two digits: rocket/stage-01 up to rocket/stage-10.
        rocket.stages.push_back(Sprite(fmt::format("rocket/stage-{:02}", stage)));
    }
    return rocket;
}

std::string AssetsProvider::FloorSprite() const {
    return Sprite("underground/cave");
}

AssetsProvider::Shop AssetsProvider::ShopSprite() const {
    return {Sprite("surface/shop-front"), Sprite("surface/shop-back")};
}

AssetsProvider::Elevator AssetsProvider::ElevatorSprite() const {
    return {Sprite("elevator/cab-front"), Sprite("elevator/lamp-off"), Sprite("elevator/lamp-on")};
}

std::string AssetsProvider::GetCashIcon(LocationType location) const {
    // Takes the caller's location instead of the current one, so it can name the cash of a place
    // that is not being played.
    return VariantOf("currency/cash", sprites_, location);
}

std::string AssetsProvider::CashBubbleSprite() const {
    return Sprite("currency/cash-bubble");
}

std::string AssetsProvider::HighlightCashSprite() const {
    return Sprite("currency/cash-highlight");
}

AssetsProvider::Employees AssetsProvider::EmployeeIcons() const {
    return {Sprite("people/portraits/line-manager"), Sprite("people/portraits/shop-manager"),
            Sprite("people/portraits/elevator-manager")};
}

AssetsProvider::Eggs AssetsProvider::EggIcons() const {
    Eggs icons{.foreground = Sprite("eggs/nest-front"), .ads = Sprite("icons/ad")};
    for (int i = 0; i < EnumCount<RarityType>; ++i) {
        // An empty name marks the rarity without an egg, whose entry stays an empty string.
        if (!RarityNames[i].empty()) icons.eggs[i] = Sprite(fmt::format("eggs/{}", RarityNames[i]));
        // Rarities after Legendary get the empty slot's background. The black hole thus has an egg
        // picture but no slot of its own.
        const bool waitsInSlots = i <= IndexOf(RarityType::Legendary);
        icons.backgrounds[i] = Sprite(fmt::format("eggs/slot-{}", waitsInSlots ? RarityNames[i] : "empty"));
    }
    return icons;
}

std::string AssetsProvider::InRarity(std::string_view family, RarityType rarity) {
    // Checked access: a rarity outside the table throws std::out_of_range.
    return fmt::format("{}-{}", family, RarityNames.at(IndexOf(rarity)));
}

std::array<std::string, 4> AssetsProvider::MinionIcons() const {
    std::array<std::string, 4> icons;
    // Relies on RarityNames beginning with the four rarities from Common to Legendary.
    for (std::size_t i = 0; i < icons.size(); ++i) icons[i] = Sprite(fmt::format("workers/{}", RarityNames[i]));
    return icons;
}

}  // namespace lw
