/*
 * Tests the game's balance from two sides: figures and tables that code generates, and the shipped
 * JSON file. The generated ones are compared with numbers written out here. The shipped file is
 * loaded whole, searched for pictures, and used as the base for broken copies, each with one value
 * replaced, whose error message must lead to the place in the file.
 */
#include <algorithm>
#include <array>
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/balance/load_balance.hpp"
#include "engine/base/source_tree.hpp"

namespace lw {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::ThrowsMessage;

const std::filesystem::path BalanceFile = SourceAssetsFolder() / "balance.json";

// Parsed anew on each call, so a test can spoil its copy without touching the next one.
json ShippedJson() {
    return json::parse(std::ifstream(BalanceFile));
}

TEST(Balance, GeneratesThirtyLinesFromTheFirst) {
    // A line, its price on the Earth and on the Moon, and its revenue on both, from a first line of cost 10 and
    // revenue 1.
    const auto lines =
        std::to_array<std::tuple<int, double, double, double>>({{0, 10, 10, 1},
                                                                {1, 1300, 1200, 50},
                                                                {2, 48e3, 36e3, 500},
                                                                {3, 1.36e6, 720e3, 5000},
                                                                {4, 27.2e6, 14.4e6, 5e4},
                                                                {5, 5.44e9, 2.88e9, 15e6},
                                                                {6, 108.8e9, 57.6e9, 150e6},
                                                                {10, 1.7408e18, 9.216e17, 1.5e15},
                                                                {15, 5.57056e27, 2.94912e27, 3e23},
                                                                {29, 9.126805504e54, 4.831838208e54, 9.6e44}});
    for (const LocationType location : {LocationType::Earth, LocationType::Moon}) {
        SettingsSO::GameSettings game{.locationType = location,
                                      .baseMinerSettings = {.initialRevenue = 1, .rigBaseCost = 10}};
        game.GenerateMinerSettings();
        ASSERT_EQ(game.minerSettings.size(), 30);
        for (const auto& [id, earthCost, moonCost, revenue] : lines) {
            const double cost = location == LocationType::Earth ? earthCost : moonCost;
            // The figures run from 1 to about 9e54, so the quotient is compared with 1: that
            // allows the same relative error of 1e-9 at each size.
            EXPECT_NEAR(game.GetMinerSettings(id).rigBaseCost.Standard() / cost, 1, 1e-9) << NameOf(location) << id;
            EXPECT_NEAR(game.GetMinerSettings(id).initialRevenue.Standard() / revenue, 1, 1e-9) << id;
        }
    }
}

TEST(Balance, TheCapacityTableCoversEveryLevelOnce) {
    const auto bands = SettingsSO::CreatePorterCapacityMilestones();
    // The highest level covered so far. Each band has to begin one above it, which rules out gaps
    // and overlaps and makes the first band begin at level 1.
    int level = 0;
    for (const auto& band : bands) {
        EXPECT_EQ(band.levelMin, level + 1);
        EXPECT_EQ(band.isSolid, band.levelMin == band.levelMax);
        level = band.levelMax;
    }
    EXPECT_EQ(level, 1500);
    // An ASSERT, because the two lines below index into the table.
    ASSERT_EQ(bands.size(), 61);
    EXPECT_EQ(bands[10].capacityGrowth, 3.33f);
    EXPECT_EQ(bands[20].capacityGrowth, 6.66f);

    const auto growths = std::to_array<std::pair<int, float>>(
        {{1, 1.33f},   {9, 1.33f},   {10, 2.66f},   {11, 1.33f},   {20, 1.33f},   {21, 1.15f},
         {39, 1.15f},  {40, 2.0f},   {41, 1.15f},   {79, 1.15f},   {80, 2.0f},    {81, 1.15f},
         {199, 1.15f}, {200, 2.0f},  {201, 1.15f},  {249, 1.15f},  {250, 3.33f},  {251, 1.15f},
         {450, 3.33f}, {500, 6.66f}, {1000, 6.66f}, {1450, 3.33f}, {1499, 1.15f}, {1500, 6.66f}});
    for (const auto& [level, growth] : growths) {
        // Finds the first band that ends at or above the level, which relies on the ascending
        // order checked above. For level 10 the band that ends at 9 is passed over and the one
        // that ends at 10 is taken.
        const auto band = std::ranges::lower_bound(bands, level, {}, &SettingsSO::PorterMilestone::levelMax);
        ASSERT_NE(band, bands.end()) << level;
        EXPECT_EQ(band->capacityGrowth, growth) << level;
    }
}

TEST(Balance, OnlyTheCashOfferShowsThePictureOfTheLocation) {
    const SettingsSO balance = LoadBalance(BalanceFile);
    const auto& offer = balance.instantCashOfferExchanges[0];
    const auto& slot = balance.instantCashExchanges[0];
    // For the Moon the offer takes its second icon, while the ordinary slot keeps its one
    // _popupIcon.
    EXPECT_EQ(offer.CreateViewInfo(LocationType::Moon).PopupIcon, offer.icons[1].icon);
    EXPECT_EQ(slot.CreateViewInfo(LocationType::Moon).PopupIcon, slot._popupIcon);
}

TEST(Balance, EveryPictureExists) {
    // Flattening turns the tree into pairs of a path and a plain value, so pictures are found at
    // whatever depth they lie.
    const json values = ShippedJson().flatten();
    int pictures = 0;
    for (const auto& [path, value] : values.items()) {
        // The ending "con" takes in both "icon" and "Icon".
        if (!path.ends_with("con") && !path.ends_with("/bg")) continue;
        EXPECT_TRUE(exists(SourceAssetsFolder() / "sprites" / (value.get<std::string>() + ".svg"))) << path;
        ++pictures;
    }
    // Without this the test would also pass if the keys were renamed and none matched.
    EXPECT_GT(pictures, 0);
}

TEST(Balance, ABadValueIsNamedWithWhatIsExpected) {
    // Each case is a JSON pointer, the value put there and a part of the message. Setting the id
    // of entry 2 to 0 makes that id occur twice, and the last case replaces the whole document by
    // a number.
    const auto cases = std::to_array<std::tuple<const char*, json, const char*>>(
        {{"/games/1/porterSettings", json::object(),
          "games[1].porterSettings.baseCapacity must be a number from 0.001 to 1e+300; it is missing"},
         {"/games/0/baseMinerSettings/basePeriod", 0,
          "games[0].baseMinerSettings.basePeriod must be a number from 0.01"},
         {"/eggsExchanges/2/price", "600",
          "eggsExchanges[2].price must be a whole number from 0 to 2147483647, not \"600\""},
         {"/eggsExchanges/2/price", 1.5, "eggsExchanges[2].price must be a whole number"},
         {"/eggsExchanges/2/type", "Gold", "eggsExchanges[2].type must be one of Common, Rare, Epic"},
         {"/eggsExchanges/2/id", 0, "eggsExchanges must be a list with each id from 0 to 3 once"},
         {"/games/1/locationType", "Earth", "games must be a list with each locationType once"},
         {"/games/0/milestones/1/level", 25, "games[0].milestones must be in ascending order of level"},
         {"/games/0/questsTargets", {1, 2}, "games[0].questsTargets must be a list of at least 23"},
         {"/dailyDeliverySettings", json::array(), "dailyDeliverySettings must be a list of at least 1"},
         {"", 7, "the JSON is not an object"}});
    for (const auto& [pointer, value, message] : cases) {
        json broken = ShippedJson();
        broken[json::json_pointer(pointer)] = value;
        EXPECT_THAT([&] { ParseBalance(broken.dump(), "b.json"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(std::string("b.json: ") + message)));
    }
}

TEST(Balance, AnUnreadableFileIsNamed) {
    EXPECT_THAT([] { ParseBalance("{", "b.json"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("b.json: the JSON is broken in line 1")));
    // These brackets are also never closed, yet the depth has to be reported, not the missing
    // ends.
    EXPECT_THAT([] { ParseBalance(std::string(100'000, '['), "b.json"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("b.json: the JSON is nested")));
    EXPECT_THAT([] { LoadBalance("nowhere.json"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("nowhere.json: the balance file is missing")));
}

}  // namespace
}  // namespace lw
