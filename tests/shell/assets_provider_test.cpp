/*
 * Checks the art names that the provider hands out, both against fixed expectations and against
 * the sprite folder in the source tree. The player's current location decides between the Earth
 * and the Moon art. One test looks at this choice for a few names, the other collects the sprites
 * of each group and looks them up in the folder for both locations, so a renamed or missing file
 * fails here.
 */
#include "shell/assets/assets_provider.hpp"

#include <gtest/gtest.h>

#include "engine/assets/asset_library.hpp"
#include "support/player_fixture.hpp"

namespace lw {
namespace {

struct AssetsProviderTest : testing::Test {
    std::vector<std::string> EveryNamedSprite() const {
        std::vector<std::string> names{art.FloorSprite(), art.CashIcon(), art.CashBubbleSprite(),
                                       art.HighlightCashSprite()};
        const auto add = [&](const auto& more) { names.insert(names.end(), more.begin(), more.end()); };
        // Starts below zero on purpose: the provider must name an existing sprite for -1 as well
        // as for each index up to 14.
        for (int index = -1; index < 15; ++index) {
            const auto [basket, paperLine, paperPush, picture, gear] = art.GetProductionLine(index);
            const auto [active, inactive] = art.GetLineBackground(index);
            add(std::array{basket, paperLine, paperPush, picture, gear, active, inactive, art.GetGround(index)});
        }
        const auto [outline, pad, stages] = art.RocketSprite();
        const auto [facade, back] = art.ShopSprite();
        const auto [cab, lampOff, lampOn] = art.ElevatorSprite();
        const auto [line, shop, elevator] = art.EmployeeIcons();
        auto [eggs, slots, nest, ad] = art.EggIcons();
        // The picture for None is left out of the check, and the nest takes its place so that it
        // is looked up too. The icons are taken as a changeable copy for this.
        eggs[IndexOf(RarityType::None)] = nest;
        add(std::array{outline, pad, facade, back, cab, lampOff, lampOn, line, shop, elevator, ad});
        add(stages);
        add(eggs);
        add(slots);
        add(art.MinionIcons());
        return names;
    }

    TestMachine machine;
    PlayerFixture game{machine};
    AssetFolder sprites{SourceAssetsFolder() / "sprites", ".svg"};
    AssetFolder rigs{SourceAssetsFolder() / "rigs", ".json"};
    // Asks the player for the location at each call, so a test can change it after the provider is
    // built.
    AssetsProvider art{sprites, rigs, game.player};
};

TEST_F(AssetsProviderTest, TheMoonUsesItsOwnArtWhereThereIsSome) {
    EXPECT_EQ(art.CashIcon(), "currency/cash");
    // A location given by the caller wins over the current one, in both directions.
    EXPECT_EQ(art.GetCashIcon(LocationType::Moon), "moon/currency/cash");
    EXPECT_EQ(art.Rig("people/worker"), "people/worker");

    game.player.SetCurrentLocation(LocationType::Moon);
    EXPECT_EQ(art.CashIcon(), "moon/currency/cash");
    EXPECT_EQ(art.GetCashIcon(LocationType::Earth), "currency/cash");
    EXPECT_EQ(art.Rig("people/worker"), "moon/people/worker");
    // A name without Moon art comes back unchanged, even on the Moon.
    EXPECT_EQ(art.Sprite("icons/close"), "icons/close");
}

TEST_F(AssetsProviderTest, EveryNamedSpriteExistsInBothLocations) {
    for (const LocationType location : {LocationType::Earth, LocationType::Moon}) {
        game.player.SetCurrentLocation(location);
        for (const std::string& name : EveryNamedSprite()) EXPECT_TRUE(sprites.Has(name)) << name;
    }
}

}  // namespace
}  // namespace lw
