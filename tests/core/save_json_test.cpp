/*
 * Guards the JSON form of a save and the repair that follows its parsing. The fixture fills an
 * empty save through the repair itself and adds the records a fresh game lacks; the tests then
 * alter the data or its JSON, pass it through the same parse and repair, and compare the whole
 * result. The key names and number forms are pinned literally because stored saves depend on them.
 */
#include "core/save/save_json.hpp"

#include <array>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/save/save_repair.hpp"
#include "core/state/date_text.hpp"
#include "support/player_fixture.hpp"

namespace lw {
namespace {

using Json = nlohmann::ordered_json;

struct SaveJson : testing::Test {
    /// A fresh game with one of every record that a fresh game lacks.
    SaveJson() {
        // Repairing an empty save creates the fresh game, so the Earth's state exists only from
        // here on.
        RepairSave(data, clock);
        GameState& earth = data.gameStates.front();
        earth.finiteBoosters.emplace_back();
        earth.GenerateDailyDeliveryRewardDates(clock.UtcNow());
        // Occupies a slot, so that an egg's opening time and rarity are stored as well.
        earth.AddNewEggToSlot(RarityType::Rare);
        data.eventTasksState = {
            {{{EventTaskType::BuildLine, 5, {{EventRewardType::Eggs, 1}}}}}, false, {RarityType::Epic}};
    }

    // The ordered JSON type keeps the keys as they were written; the default one would sort them
    // and hide a change of order.
    Json Saved() const { return Json::parse(ToSaveJson(data)); }

    // Follows the order of a real load: parse, then repair. The clock stands still, so dates made
    // by the repair equal those of the fixture.
    SaveData Loaded(const Json& json) const {
        SaveData loaded = ParseSaveJson(json.dump());
        RepairSave(loaded, clock);
        return loaded;
    }

    // Noon on this day is the 1720008000 found in the stored records.
    ZonedClock clock{*ParseDateText("07/03/2024 12:00:00")};
    SaveData data;
};

// Index 0 is the Earth, the one state the fixture has.
Json::json_pointer InEarth(const std::string& path) {
    return Json::json_pointer("/gameStates/0/" + path);
}

TEST_F(SaveJson, KeepsTheStoredSpellingAndOrder) {
    CatwalkState& line = data.gameStates.front().catwalkStates[2];
    // 1500 is stored as 1.5 with magnitude 1, so one step of magnitude is a factor of 1000.
    line.catwalkMoney.Set(1500);
    // Too large for 32 bits, and must still be written as a plain whole number.
    line.started_at = 5'000'000'000;
    EXPECT_EQ(Saved()[InEarth("catwalkStates/2")].dump(),
              R"({"catwalkMoney":{"value":{"coefficient":1.5,"magnitude":1}},"upgradeLevel":0,"levelCount":0,)"
              R"("started_at":5000000000,"is_auto":false,"id":2,"is_active":false,"isWithUpgradeReminder":false,)"
              R"("prestige":{"coefficient":0.0,"magnitude":0},"lastSaveTime":1720008000,)"
              R"("zeroLN":{"coefficient":0.0,"magnitude":0},"lastUpgradeAdsTime":""})");
    // The slot's time is stored as date text while the line's times are numbers of seconds; the
    // two forms must not be exchanged. Enum values are stored as numbers.
    EXPECT_EQ(Saved()[InEarth("eggSlots/0")].dump(),
              R"({"id":0,"timeToOpenEggSlot":"07/03/2024 12:00:00","eggState":{"value":0},"rarityType":1})");
    EXPECT_THAT(ToSaveJson(data),
                testing::EndsWith(
                    R"("eventTasksState":{"eventTasksProgressStates":[{"settings":)"
                    R"({"type":1,"targetAmount":5,"rewards":[{"type":1,"amount":1,"eggType":0}]},)"
                    R"("isDone":false}],"canClaim":false,"eggsToOpen":[2]},"lastLocationType":0,"rocketCoins":0})"));
}

// The keys come from the members' names, so renaming a member would silently drop its value from every stored save.
TEST_F(SaveJson, KeepsTheKeysOfTheOtherRecords) {
    // An empty path means the state itself. The lists give the keys in their stored order, so a
    // moved key fails as well as a renamed one.
    const auto records = std::to_array<std::pair<const char*, const char*>>({
        {"",
         "locationType playerMoney buildRocketProgress porterState catwalkStates deliveryManStates "
         "dailyDeliveryRewards DeliveryState file_updated_time file_created_time finiteBoosters zeroLN questState "
         "toolsUpgradeFinishedAt currentToolType currentEggType nextMinionUraniumBonusStartAt "
         "discountUpgradeBoosterFinishTime discountUpgradeBoosterCooldownFinishTime receivedUraniumCount "
         "thisMonthOfferFinishedAt viewedAdsCounter interstitialCooldownEndedAt tutorialStep tutorialPhase "
         "isFirstRocketStageBuilt minionTheme isTutorialFinished analyticsModel minionSpawnChances lineUpgradeCounter "
         "liftUpgradeCounter shopUpgradeCounter rocketStageCount incomeBonusBase totalCards workerSlots eggSlots "
         "incomeBoosterTimeLeft"},
        {"/porterState",
         "porterMoney porterLevel isDeliveryMan progressDistance zeroLN is_auto startTimeDelay id simulatedTime "
         "offlineCapacitor shopUpgradeAdsTime elevatorUpgradeAdsTime"},
        {"/DeliveryState", "warehouseMoney zeroLN"},
        {"/questState", "targetAmount currentAmount isLnTarget lnTargetAmount lnCurrentAmount questType"},
        {"/finiteBoosters/0", "type id coof startTime duration is_profit_booster timeLeft"},
        {"/workerSlots/0",
         "id isOpen level currentCardsAmount maxCardsAmount type rocketBuildingProgressTotal "
         "rocketBuildingProgressIncrease bonusProfitTotal bonusProfitIncrease spawnChanceTotal spawnChanceIncrease"},
        {"/dailyDeliveryRewards/0", "date isReceived"},
        {"/analyticsModel",
         "rewardedVideoAmount rewardedVideoPerDay0Amount rewardedVideoPerDay1Amount rewardedVideoPerDay2Amount "
         "interstitialAmount interstitialPerDay0Amount interstitialPerDay1Amount interstitialPerDay2Amount "
         "rollingRetentionDay daySpendAmount dayRowAmount timeSpent"},
    });
    const Json earth = Saved()["gameStates"][0];
    for (const auto& [path, expected] : records) {
        std::string keys;
        // Each key gets a space in front, and the first space is cut off below. A record without
        // keys would make substr throw.
        for (const auto& field : earth.at(Json::json_pointer(path)).items()) keys += ' ' + field.key();
        EXPECT_EQ(keys.substr(1), expected);
    }
}

TEST_F(SaveJson, EveryStoredValueIsReadBack) {
    Json json = Saved();
    // A copy taken before the loop, so changing the JSON does not disturb the walk over its
    // leaves.
    const Json leaves = json.flatten();
    for (const auto& [path, value] : leaves.items()) {
        // These keep their stored value, so the test says nothing about a changed one.
        if (path.find("zeroLN") != std::string::npos) continue;
        Json& leaf = json[Json::json_pointer(path)];
        // Each kind of leaf gets a valid value other than the stored one: flags flip, whole
        // numbers grow by one, and text becomes a leap day. A member that is written but not read
        // back would return to its default and show in the difference.
        if (value.is_boolean()) leaf = !value.get<bool>();
        if (value.is_string()) leaf = "02/29/2048 01:02:03";
        if (value.is_number_integer()) leaf = value.get<std::int64_t>() + 1;
        if (value.is_number_float()) leaf = 1.25;
    }
    // The repair is left out on purpose, since it would mend some of these values. An empty
    // difference means equal documents.
    EXPECT_EQ(Json::diff(json, Json::parse(ToSaveJson(ParseSaveJson(json.dump())))), Json::array());
}

TEST_F(SaveJson, NothingInfiniteReachesTheFile) {
    GameState& earth = data.gameStates.front();
    // The JSON library writes NaN and infinity as null, which is no longer a number when the save
    // is read. One case is a float inside a record of its own, the other a plain member.
    earth.porterState.progressDistance.Set(std::nanf(""));
    earth.finiteBoosters.front().coof = INFINITY;
    EXPECT_THAT(ToSaveJson(data), testing::Not(testing::HasSubstr("null")));
}

TEST_F(SaveJson, TheRepairLeavesASoundSaveAlone) {
    // Compares the text, so even a harmless rewrite of a sound save would fail.
    EXPECT_EQ(ToSaveJson(Loaded(Saved())), ToSaveJson(data));
}

TEST_F(SaveJson, TheRepairMendsOneValueAndKeepsTheRest) {
    // The path names one place, stored is the damage put there, and repaired is what must be found
    // there after loading.
    struct Case {
        const char* path;
        Json stored;
        Json repaired;
    };
    const Json sound = Saved();
    // For damage that is mended to what a fresh game has, the expected value is looked up in the
    // sound save.
    const auto asNew = [&](const char* path, const Json& stored) { return Case{path, stored, sound[InEarth(path)]}; };
    // Without a single date, the delivery is dated from its days received, of which today is the last.
    Json undated = sound[InEarth("dailyDeliveryRewards")];
    for (Json& day : undated) day["date"] = "";
    // The rows at the end state their own result, mostly the nearest allowed value: a level of
    // 1501 becomes 1500 and a tool type of 5 becomes 4. The last row changes just the form, since
    // 2500 with magnitude 1 and 2.5 with magnitude 2 are both 2,500,000.
    const auto cases = std::to_array<Case>({
        asNew("deliveryManStates", Json::array()),
        asNew("deliveryManStates/0/isDeliveryMan", false),
        asNew("deliveryManStates/0/porterLevel", 0),
        asNew("porterState", nullptr),
        asNew("catwalkStates/0/levelCount", -3),
        asNew("catwalkStates/7/id", 3'000'000'000),
        asNew("catwalkStates/30/is_active", true),
        asNew("catwalkStates/1/catwalkMoney/value/coefficient", -4),
        asNew("catwalkStates/1/lastUpgradeAdsTime", "yesterday"),
        asNew("questState/questType", 23),
        asNew("minionTheme", 99),
        asNew("totalCards", {1, 3}),
        asNew("minionSpawnChances", Json::array()),
        asNew("incomeBoosterTimeLeft", Json::array()),
        asNew("workerSlots", Json::array()),
        asNew("workerSlots/12/id", 11),
        asNew("workerSlots/12/type", 5),
        asNew("workerSlots/12/level/value", 0),
        asNew("eggSlots/0/eggState/value", 9),
        asNew("eggSlots/1/eggState/value", 1),
        asNew("dailyDeliveryRewards/0/date", "13/45/2024 00:00:00"),
        asNew("dailyDeliveryRewards/29/date", 7),
        asNew("dailyDeliveryRewards", undated),
        asNew("nextMinionUraniumBonusStartAt", ""),
        asNew("finiteBoosters/0/type", -1),
        {"catwalkStates/3/levelCount", 1e30, 800},
        {"porterState/porterLevel", 1501, 1500},
        {"porterState/progressDistance/value", 1e300, 30},
        {"currentToolType/value", 5, 4},
        {"rocketStageCount", -7, -1},
        {"eggSlots/0/rarityType", 5, 3},
        {"finiteBoosters/0/duration", 9e18, 253'402'300'799},
        {"playerMoney/value", {{"coefficient", 2500}, {"magnitude", 1}}, {{"coefficient", 2.5}, {"magnitude", 2}}},
    });
    for (const Case& each : cases) {
        // Starts from the sound save each time, so one case's damage cannot leak into the next.
        Json json = sound;
        json[InEarth(each.path)] = each.stored;
        const Json loaded = Json::parse(ToSaveJson(Loaded(json)));
        // The expected value replaces the damage in the same document, and the whole save is
        // compared. A repair that reset a neighbouring value would fail too.
        json[InEarth(each.path)] = each.repaired;
        EXPECT_EQ(Json::diff(json, loaded), Json::array()) << each.path;
    }

    // A finished tutorial that was left in the first phase, in which nothing is saved, goes on to the next.
    Json finished = sound;
    finished[InEarth("isTutorialFinished")] = true;
    EXPECT_EQ(Loaded(finished).gameStates.front().tutorialPhase, 1);
}

TEST_F(SaveJson, TheRepairForgivesADebtOfUranium) {
    Json json = Saved();
    // Uranium lies beside the list of states and not inside one, so it is set at the top of the
    // document.
    json["rocketCoins"] = -3;
    EXPECT_EQ(Loaded(json).rocketCoins, 0);
}

TEST_F(SaveJson, OnlyAShortListOfLinesIsCompletedAndPaidTheStartingCash) {
    auto& lines = data.gameStates.front().catwalkStates;
    // Thirty lines stay thirty and the cash stays at 20. Twelve are filled up to 31 and bring
    // another 20, which makes 40.
    for (const auto& [stored, records, cash] : {std::tuple{30, 30u, 20}, {12, 31u, 40}}) {
        lines.resize(stored);
        lines[5].levelCount = 77;
        Json json = Saved();
        // Puts two records in each other's place. The level of 77 must still be found at index 5,
        // so loading goes by the id and not by the position.
        std::swap(json[InEarth("catwalkStates/5")], json[InEarth("catwalkStates/9")]);
        const GameState earth = Loaded(json).gameStates.front();
        EXPECT_EQ(earth.catwalkStates.size(), records);
        // Ids start at 0, so the last one is one less than the number of records.
        EXPECT_EQ(earth.catwalkStates.back().id + 1u, records);
        EXPECT_EQ(earth.catwalkStates[5].levelCount, 77);
        EXPECT_EQ(earth.Money(), LargeNumber(cash));
    }
}

TEST_F(SaveJson, TheDailyDeliveryOfAMoonStateMovesToTheEarth) {
    // The fixture's only state, with its 30 daily rewards, becomes a Moon, and a second Moon
    // follows, so the save has a duplicate and no Earth. Loading must give one of each, with the
    // rewards on the Earth and none left on the Moon.
    data.gameStates.front().locationType = LocationType::Moon;
    data.gameStates.emplace_back().locationType = LocationType::Moon;
    const SaveData loaded = Loaded(Saved());
    ASSERT_EQ(loaded.gameStates.size(), 2u);
    EXPECT_EQ(loaded.Find(LocationType::Earth)->dailyDeliveryRewards.size(), 30u);
    EXPECT_TRUE(loaded.Find(LocationType::Moon)->dailyDeliveryRewards.empty());
}

}  // namespace
}  // namespace lw
