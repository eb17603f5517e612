#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/state/enums.hpp"

namespace lw {

class AssetFolder;
class PlayerData;

/// Names the art of the location that is being played. Nothing is cached, so the answers follow a location switch.
///
/// The Moon's version of the asset X is moon/X. Where there is none, both locations share X.
class AssetsProvider {
public:
    struct ProductionLine {
        std::string basket, paperLine, paperPush, picture, gear;
    };
    struct LineBackground {
        std::string active, inactive;
    };
    struct Rocket {
        std::string outline, pad;
        /// In the order of building. Together they are the whole rocket.
        std::vector<std::string> stages;
    };
    struct Shop {
        std::string facade, back;
    };
    struct Elevator {
        std::string elevator, inactiveUp, activeDown;
    };
    struct Employees {
        std::string line, shop, elevator;
    };
    struct Eggs {
        /// By IndexOf the rarity. `None` has no egg, and the empty slot's background.
        std::array<std::string, EnumCount<RarityType>> eggs, backgrounds;
        std::string foreground, ads;
    };

    static constexpr const char* UraniumIcon = "currency/uranium";

    AssetsProvider(const AssetFolder& sprites, const AssetFolder& rigs, const PlayerData& playerData);

    LocationType Location() const;
    std::string Sprite(std::string_view name) const;
    std::string Rig(std::string_view name) const;

    // Indices count from zero. Beyond the last picture they give the last.
    std::string GetGround(int index) const;
    ProductionLine GetProductionLine(int milestone) const;
    LineBackground GetLineBackground(int index) const;
    static std::string ToolIcon(int level);

    Rocket RocketSprite() const;
    std::string FloorSprite() const;
    Shop ShopSprite() const;
    Elevator ElevatorSprite() const;

    std::string CashIcon() const { return GetCashIcon(Location()); }
    std::string GetCashIcon(LocationType location) const;
    std::string CashBubbleSprite() const;
    std::string HighlightCashSprite() const;

    Employees EmployeeIcons() const;
    Eggs EggIcons() const;
    std::string EggIcon(RarityType rarity) const { return EggIcons().eggs.at(IndexOf(rarity)); }
    /// By IndexOf the rarity, Common to Legendary.
    std::array<std::string, 4> MinionIcons() const;
    std::string MinionIcon(RarityType rarity) const { return MinionIcons().at(IndexOf(rarity)); }

    /// The member of a family of assets for a rarity: ("ui/card", Rare) gives "ui/card-rare".
    static std::string InRarity(std::string_view family, RarityType rarity);

private:
    const AssetFolder& sprites_;
    const AssetFolder& rigs_;
    const PlayerData& playerData_;
};

}  // namespace lw
