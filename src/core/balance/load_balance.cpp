/*
 * Reads the game's balance from JSON into SettingsSO and refuses a file that breaks a rule. A
 * Value wraps one JSON node with its path, and its typed readers check the node before converting
 * it. The Read functions are built from these, one for each kind of settings, and add rules that
 * span a whole list, such as distinct ids or rising levels. ReadBalance combines them from the
 * root down. The first broken rule throws, so no partly read balance is returned.
 */
#include "core/balance/load_balance.hpp"

#include <algorithm>
#include <functional>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/state/global_constant.hpp"
#include "engine/io/disk_file_system.hpp"
#include "engine/io/json_text.hpp"

namespace lw {
namespace {

using S = SettingsSO;

// Stands for no upper limit. As the default bound of Whole it also keeps the number within an int.
constexpr int AnyCount = std::numeric_limits<int>::max();

/// One value of the file, which knows where it stands and so can say what is wrong with it.
class Value {
public:
    // The node and the file name are not copied, so both must outlive the Value. A null node
    // stands for a missing key.
    Value(const nlohmann::json* json, const std::string& file, std::string path)
        : json_(json), file_(file), path_(std::move(path)) {}

    // A missing key does not throw here: it gives a Value without a node, which fails when it is
    // read and can then name its full path, such as games[0].porterSettings.baseCapacity. Asking a
    // missing value for a key of its own does throw.
    Value operator[](const std::string& key) const {
        Expect(json_ && json_->is_object(), "an object");
        const auto found = json_->find(key);
        return {found == json_->end() ? nullptr : &*found, file_, path_.empty() ? key : path_ + '.' + key};
    }

    void Expect(bool holds, std::string_view expected) const {
        if (!holds) Reject(expected);
    }

    // Simple values are quoted in the message, while lists and objects are left out of it. An
    // upgradeBaseNumber of 0 in the first game ends as "games[0].upgradeBaseNumber must be a whole
    // number from 1 to 2147483647, not 0", after the file name.
    [[noreturn]] void Reject(std::string_view expected) const {
        const std::string found = !json_ ? "; it is missing" : json_->is_primitive() ? ", not " + json_->dump() : "";
        throw std::runtime_error(fmt::format("{}: {} must be {}{}", file_, path_, expected, found));
    }

    // The range is checked before the conversion, so get<int> cannot overflow. A number written as
    // 3.0 is refused, because the parser holds it as a floating-point value.
    int Whole(int low, int high = AnyCount) const {
        Expect(IsNumberIn(low, high) && json_->is_number_integer(),
               fmt::format("a whole number from {} to {}", low, high));
        return json_->get<int>();
    }

    // The default upper bound of 1e30 lies within the range of a float, so Number<float> cannot
    // overflow either.
    template <class Real = double>
    Real Number(double low, double high = 1e30) const {
        Expect(IsNumberIn(low, high), fmt::format("a number from {} to {}", low, high));
        return json_->get<Real>();
    }

    // The lower bound makes zero and negative amounts fail.
    LargeNumber Money() const { return Number(0.001, 1e300); }

    bool Flag() const {
        Expect(json_ && json_->is_boolean(), "true or false");
        return json_->get<bool>();
    }

    std::string Text() const {
        Expect(json_ && json_->is_string(), "a text");
        return json_->get<std::string>();
    }

    S::SpriteName Sprite() const {
        Expect(json_ && json_->is_string() && !Text().empty(), "the name of a sprite");
        return Text();
    }

    // The message for an unknown name lists the names that are accepted. A missing value or one
    // that is not a string ends in the same message.
    template <NamedEnum E>
    E Enum() const {
        const auto value = json_ && json_->is_string() ? EnumFromName<E>(Text()) : std::nullopt;
        Expect(value.has_value(), fmt::format("one of {}", DeclaredNames(E{})));
        return *value;
    }

    // Calls the reader on the items in file order and collects what it returns, whose type sets
    // the type of the list. An empty list is refused unless the caller passes 0 as the fewest.
    auto List(auto read, int fewest = 1, int most = AnyCount) const {
        Expect(json_ && json_->is_array() && std::ssize(*json_) >= fewest && std::ssize(*json_) <= most,
               DescribeList(fewest, most));
        std::vector<decltype(read(*this))> items;
        for (const auto& item : *json_)
            items.push_back(read(Value(&item, file_, fmt::format("{}[{}]", path_, items.size()))));
        return items;
    }

private:
    // Compares as double, so an integer too large for an int is still judged by its size.
    bool IsNumberIn(double low, double high) const {
        return json_ && json_->is_number() && json_->get<double>() >= low && json_->get<double>() <= high;
    }

    // Bounds of 2 and 2 give "a list of 2", 1 and 3 give "a list of 1 to 3", and 2 without an
    // upper limit gives "a list of at least 2".
    static std::string DescribeList(int fewest, int most) {
        if (fewest == most) return fmt::format("a list of {}", fewest);
        if (most != AnyCount) return fmt::format("a list of {} to {}", fewest, most);
        return fewest == 0 ? "a list" : fmt::format("a list of at least {}", fewest);
    }

    const nlohmann::json* json_;
    const std::string& file_;
    std::string path_;
};

// The order is strict: it looks for a neighbour pair where the first is not less than the second,
// so 10, 25, 25 fails. Empty and single-item lists pass.
template <class Key = std::identity>
bool Ascends(const auto& items, Key key = {}) {
    return std::ranges::adjacent_find(
               items, [](auto a, auto b) { return a >= b; }, key) == items.end();
}

// Counts each item's key over the whole list, which takes quadratic time and suits short lists.
bool AllDiffer(const auto& items, auto key) {
    return std::ranges::all_of(items, [&](const auto& item) { return std::ranges::count(items, item.*key, key) == 1; });
}

/// The shop asks for its slots by the ids from 0 to the count less one.
auto ReadSlots(const Value& list, auto read, int fewest = 1, int most = AnyCount) {
    // The item reader must refuse negative ids, and the fewest must be at least 1, because the
    // maximum of an empty list is undefined.
    auto slots = list.List(read, fewest, most);
    const auto id = &decltype(slots)::value_type::id;
    // Distinct ids from 0 up whose largest is below the count must fill the range: 0, 2, 1 passes,
    // while 0, 1, 3 fails since 3 is not below 3. The slots stay in file order, so an id need not
    // equal its index.
    list.Expect(AllDiffer(slots, id) && std::ranges::max(slots, {}, id).id < std::ssize(slots),
                fmt::format("a list with each id from 0 to {} once", slots.size() - 1));
    return slots;
}

// As many items as there are locations, with no location twice, means that each one is present.
auto ReadOneForEachLocation(const Value& list, auto read) {
    auto items = list.List(read, EnumCount<LocationType>, EnumCount<LocationType>);
    list.Expect(AllDiffer(items, &decltype(items)::value_type::locationType), "a list with each locationType once");
    return items;
}

// None is a name of the enum, so Enum accepts it and it has to be refused separately.
RarityType ReadEggRarity(const Value& value) {
    const auto rarity = value.Enum<RarityType>();
    value.Expect(rarity != RarityType::None, "the rarity of an egg");
    return rarity;
}

// Reads from the same object as its caller, so in the file the carrier's keys stand beside those
// of the porter or delivery man, not in an object of their own.
S::CarrierSettings ReadCarrier(const Value& v) {
    return {.baseCapacity = v["baseCapacity"].Money(),
            .baseUpgradeCost = v["baseUpgradeCost"].Number<float>(0.001),
            .baseUpgradeCostGrowth = v["baseUpgradeCostGrowth"].Number<float>(1)};
}

S::PorterSettings ReadElevator(const Value& v) {
    return {ReadCarrier(v), v["baseMovementSpeed"].Number<float>(0.1), v["baseSpeedGrowth"].Number<float>(0)};
}

S::DeliveryManSettings ReadDeliveryMan(const Value& v) {
    // Milestones start at level 2, and the list may be empty.
    const auto readLevel = [](const Value& level) { return level.Whole(2, GlobalConstant::PorterMaxLevel); };
    return {ReadCarrier(v), v["incrementPorterMilestones"].List(readLevel, 0)};
}

S::MinerSettings ReadLine(const Value& v) {
    // The range from 0 to 0 admits no other id for the base line.
    return {.id = v["id"].Whole(0, 0),
            .initialRevenue = v["initialRevenue"].Money(),
            .baseGrowthRate = v["baseGrowthRate"].Number(1),
            .basePeriod = v["basePeriod"].Number(0.01),
            .rigBaseCost = v["rigBaseCost"].Money(),
            .IsSimpleLevelProfitMultiplier = v["IsSimpleLevelProfitMultiplier"].Flag(),
            .baseManagerCost = v["baseManagerCost"].Money(),
            .thirdManagerMultiplier = v["thirdManagerMultiplier"].Number(0),
            .defaultManagerMultiplier = v["defaultManagerMultiplier"].Number(0)};
}

std::vector<S::Milestone> ReadMilestones(const Value& list) {
    // Numbers the milestones from 1 in file order. As the levels must rise strictly, the number is
    // also the milestone's rank by level.
    int position = 0;
    auto milestones = list.List([&](const Value& v) {
        return S::Milestone{v["level"].Whole(1, GlobalConstant::ProductionLineMaxLevel), v["growthRate"].Number(1),
                            v["rollNumber"].Whole(1), ++position};
    });
    list.Expect(Ascends(milestones, &S::Milestone::level), "in ascending order of level");
    return milestones;
}

std::vector<LargeNumber> ReadRocketStages(const Value& list) {
    // mem_fn turns the member function Money into a reader that List can call on each item.
    auto stages = list.List(std::mem_fn(&Value::Money), S::RocketStageCount, S::RocketStageCount);
    list.Expect(Ascends(stages), "in ascending order");
    return stages;
}

S::GameSettings ReadGame(const Value& v) {
    // questsTargets needs at least one entry for each QuestType; further entries are accepted.
    S::GameSettings game{
        .locationType = v["locationType"].Enum<LocationType>(),
        .porterSettings = ReadElevator(v["porterSettings"]),
        .deliveryManSettings = ReadDeliveryMan(v["deliveryManSettings"]),
        .baseMinerSettings = ReadLine(v["baseMinerSettings"]),
        .milestones = ReadMilestones(v["milestones"]),
        .questsTargets = v["questsTargets"].List([](const Value& n) { return n.Whole(0); }, EnumCount<QuestType>),
        .shopManagerPrice = v["shopManagerPrice"].Money(),
        .warehouseManagerPrice = v["warehouseManagerPrice"].Money(),
        .upgradeBaseNumber = v["upgradeBaseNumber"].Whole(1),
        .rocketStagesMilestones = ReadRocketStages(v["rocketStagesMilestones"])};
    // Comes last, once the settings read from the file are all in place.
    game.GenerateMinerSettings();
    return game;
}

// The keys of a reward are read from the object that holds the offer itself. The readers below
// nest in the same way: a cash offer is a cash slot, which is a cash exchange, which is a reward.
S::RewardSettings ReadReward(const Value& v) {
    return {v["_itemType"].Enum<ShopItem>(), v["_popupIcon"].Sprite(), v["_backgroundIcon"].Sprite()};
}

S::InstantCashPerDayExchangeSettings ReadCash(const Value& v) {
    return {ReadReward(v), v["seconds"].Whole(0), v["_amountText"].Text()};
}

S::ThisMonthOfferSettings ReadMonthOffer(const Value& v) {
    return {ReadCash(v), v["id"].Whole(0)};
}

S::IconByLocation ReadIcon(const Value& v) {
    return {v["icon"].Sprite(), v["locationType"].Enum<LocationType>()};
}

S::InstantCashExchangeSettings ReadCashSlot(const Value& v) {
    return {ReadCash(v),
            v["id"].Whole(0),
            v["price"].Whole(0),
            v["description"].Text(),
            ReadOneForEachLocation(v["icons"], ReadIcon),
            v["key"].Enum<InstantCashExchangeKeys>()};
}

S::InstantCashOfferExchangeSettings ReadCashOffer(const Value& v) {
    return {ReadCashSlot(v)};
}

S::DailyDeliverySettings ReadDailyDelivery(const Value& v) {
    return {ReadReward(v), v["_amount"].Whole(0)};
}

S::UraniumExchangeSettings ReadUraniumSlot(const Value& v) {
    return {ReadReward(v),         v["id"].Whole(0),  v["title"].Text(),
            v["_amount"].Whole(1), v["price"].Text(), v["_icon"].Sprite()};
}

S::X2ForeverExchangeSettings ReadX2Forever(const Value& v) {
    return {ReadReward(v), v["_durationTime"].Text()};
}

S::IncomeBoosterExchangeSettings ReadBoosterSlot(const Value& v) {
    return {ReadReward(v),         v["id"].Whole(0),          v["price"].Whole(0),
            v["_amount"].Whole(1), v["_durationTime"].Text(), v["_icon"].Sprite()};
}

S::EggsExchangeSettings ReadEggSlot(const Value& v) {
    return {v["id"].Whole(0),         v["price"].Whole(0),   v["title"].Text(),
            ReadEggRarity(v["type"]), v["eggIcon"].Sprite(), v["bg"].Sprite()};
}

// The list may be empty or leave lines out, but a line's id must exist and may appear once.
std::vector<S::UnlockConveyorSettings> ReadAdUnlocks(const Value& list) {
    const auto read = [](const Value& v) {
        return S::UnlockConveyorSettings{v["id"].Whole(0, S::LineCount - 1), v["adsToUnlock"].Whole(0)};
    };
    auto unlocks = list.List(read, 0);
    list.Expect(AllDiffer(unlocks, &S::UnlockConveyorSettings::id), "a list with no id twice");
    return unlocks;
}

S::EventReward ReadEventReward(const Value& v) {
    const auto type = v["type"].Enum<EventRewardType>();
    // Eggs are limited to 100 a reward and need a real rarity. Other rewards must still have the
    // eggType key, though None will do there.
    if (type == EventRewardType::Eggs) return {type, v["amount"].Whole(1, 100), ReadEggRarity(v["eggType"])};
    return {type, v["amount"].Whole(1), v["eggType"].Enum<RarityType>()};
}

S::EventTaskSettings ReadEventTask(const Value& v) {
    // The target cannot exceed the number of lines, whatever the type of the task.
    return {v["type"].Enum<EventTaskType>(), v["targetAmount"].Whole(0, S::LineCount),
            v["rewards"].List(ReadEventReward)};
}

SettingsSO ReadBalance(const Value& v) {
    // A save has room for the end times of three income boosters, and the month offer has two parts.
    constexpr int MostBoosterSlots = 3;
    constexpr int MonthOfferParts = 2;
    // The initializers run in the order written, so with several mistakes in a file the one
    // reported is the first in this order, not in the file's.
    return {
        .instantCashExchanges = ReadSlots(v["instantCashExchanges"], ReadCashSlot),
        .games = ReadOneForEachLocation(v["games"], ReadGame),
        .uraniumIAPExchanges = ReadSlots(v["uraniumIAPExchanges"], ReadUraniumSlot),
        .eggsExchanges = ReadSlots(v["eggsExchanges"], ReadEggSlot),
        .incomeBoosterExchanges = ReadSlots(v["incomeBoosterExchanges"], ReadBoosterSlot, 1, MostBoosterSlots),
        .x2ForeverExchanges = v["x2ForeverExchanges"].List(ReadX2Forever),
        .instantCashPerDayExchanges = v["instantCashPerDayExchanges"].List(ReadCash),
        .instantCashOfferExchanges = ReadSlots(v["instantCashOfferExchanges"], ReadCashOffer),
        .dailyDeliverySettings = v["dailyDeliverySettings"].List(ReadDailyDelivery),
        .thisMonthOfferSettings = ReadSlots(v["thisMonthOfferSettings"], ReadMonthOffer, MonthOfferParts),
        .unlockConveyorSettings = ReadAdUnlocks(v["unlockConveyorSettings"]),
        .eventTaskSettings = v["eventTaskSettings"].List(ReadEventTask),
    };
}

}  // namespace

// The file name serves the messages alone; nothing is read from disk here.
SettingsSO ParseBalance(std::string_view json, const std::string& fileName) {
    try {
        // The Values point into root, so it has to live until ReadBalance returns.
        const auto root = ParseJsonObject(json);
        return ReadBalance(Value(&root, fileName, ""));
    } catch (const FormatError& error) {
        // Errors from parsing do not name the file, so it is added here. Those from Reject already
        // do, and being plain runtime_error they pass this handler by.
        throw FormatError(fmt::format("{}: {}", fileName, error.what()));
    }
}

SettingsSO LoadBalance(const std::filesystem::path& file) {
    const auto text = DiskFileSystem().Read(file);
    // A missing file is told apart from an empty one, which goes on to the parser.
    if (!text) throw FileError(fmt::format("{}: the balance file is missing", file.string()));
    return ParseBalance(*text, file.string());
}

}  // namespace lw
