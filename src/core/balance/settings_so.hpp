#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/money/large_number.hpp"
#include "core/state/enums.hpp"

namespace lw {

/// The whole balance of the game, as LoadBalance reads it from assets/balance.json. Nothing changes it during play.
/// Fields are spelled like their keys in that file.
struct SettingsSO {
    /// A path under assets/sprites, without ".svg".
    using SpriteName = std::string;

    static constexpr int LineCount = 30;
    static constexpr int RocketStageCount = 10;

    /// One production line.
    struct MinerSettings {
        int id = 0;
        /// The profit of one cycle at level 1.
        LargeNumber initialRevenue;
        double baseGrowthRate = 1;
        /// The seconds of one cycle before any milestone shortens it.
        double basePeriod = 1;
        /// The price of opening the line, and the base of its level prices.
        LargeNumber rigBaseCost;
        /// Profit is proportional to the level instead of growing by rates.
        bool IsSimpleLevelProfitMultiplier = false;
        /// The price of the first line's manager. The others cost a multiple of their line's initial revenue.
        LargeNumber baseManagerCost;
        double thirdManagerMultiplier = 1;
        double defaultManagerMultiplier = 1;

        LargeNumber ManagerPrice() const;
    };

    /// A line level that multiplies the profit by `growthRate`, and from which cycles are `rollNumber` times shorter.
    struct Milestone {
        int level = 0;
        double growthRate = 1;
        int rollNumber = 1;
        /// Its place among the milestones, from 1, which picks the line's art.
        int position = 0;
    };

    /// The levels, both ends included, at each of which a carrier's capacity grows by the same factor.
    struct PorterMilestone {
        int levelMin = 0;
        int levelMax = 0;
        float capacityGrowth = 1;
        /// A single level at which the capacity jumps; the upgrade popups announce it.
        bool isSolid = false;
    };

    /// The built-in capacity table of both carriers, from level 1 to the highest.
    static std::vector<PorterMilestone> CreatePorterCapacityMilestones();

    /// What the elevator and the delivery men have in common.
    struct CarrierSettings {
        LargeNumber baseCapacity;
        float baseUpgradeCost = 1;
        float baseUpgradeCostGrowth = 1;
        std::vector<PorterMilestone> capacityMilestones = CreatePorterCapacityMilestones();
    };

    /// The elevator. Its speed is in lines per second.
    struct PorterSettings : CarrierSettings {
        float baseMovementSpeed = 1;
        float baseSpeedGrowth = 0;
    };

    struct DeliveryManSettings : CarrierSettings {
        /// The shop levels at which one more delivery man joins.
        std::vector<int> incrementPorterMilestones;
    };

    /// The balance of one location.
    struct GameSettings {
        /// Derives every line from `baseMinerSettings`. LoadBalance has already done so.
        void GenerateMinerSettings();

        /// Throws std::out_of_range for a line that does not exist.
        const MinerSettings& GetMinerSettings(int id) const { return minerSettings.at(id); }

        LocationType locationType = LocationType::Earth;
        PorterSettings porterSettings;
        DeliveryManSettings deliveryManSettings;
        MinerSettings baseMinerSettings;
        std::vector<MinerSettings> minerSettings;
        /// Never empty, and in ascending order of level.
        std::vector<Milestone> milestones;
        /// By QuestType.
        std::vector<int> questsTargets;
        /// The delivery men's manager.
        LargeNumber shopManagerPrice;
        /// The elevator's manager.
        LargeNumber warehouseManagerPrice;
        int upgradeBaseNumber = 1;
        /// The build progress that completes each stage.
        std::vector<LargeNumber> rocketStagesMilestones;
    };

    /// What the success popup shows of something received. Where the amount is only known at the moment of the
    /// grant, the granter sets `Amount` on its copy.
    struct ViewInfo {
        ShopItem ItemType = ShopItem::None;
        std::string Amount;
        SpriteName PopupIcon;
        SpriteName BackgroundIcon;
    };

    /// Something that the player can receive and the success popup can show.
    struct RewardSettings {
        ShopItem _itemType = ShopItem::None;
        SpriteName _popupIcon;
        SpriteName _backgroundIcon;

        ViewInfo Showing(std::string amount) const {
            return {_itemType, std::move(amount), _popupIcon, _backgroundIcon};
        }
    };

    struct InstantCashPerDayExchangeSettings : RewardSettings {
        ViewInfo CreateViewInfo(LocationType) const { return Showing(_amountText); }

        /// Of idle income.
        std::int64_t seconds = 0;
        std::string _amountText;
    };

    /// Record 0 is the month offer's cash and record 1 its uranium.
    struct ThisMonthOfferSettings : InstantCashPerDayExchangeSettings {
        int id = 0;
    };

    struct IconByLocation {
        SpriteName icon;
        LocationType locationType = LocationType::Earth;
    };

    struct InstantCashExchangeSettings : InstantCashPerDayExchangeSettings {
        /// The popup's own picture stands in for a location that `icons` lacks.
        const SpriteName& IconFor(LocationType location) const;

        int id = 0;
        /// In uranium, as are the other prices of the shop.
        int price = 0;
        std::string description;
        std::vector<IconByLocation> icons;
        InstantCashExchangeKeys key = InstantCashExchangeKeys::DAY_1;
    };

    struct InstantCashOfferExchangeSettings : InstantCashExchangeSettings {
        ViewInfo CreateViewInfo(LocationType location) const {
            return {_itemType, _amountText, IconFor(location), _backgroundIcon};
        }
    };

    struct DailyDeliverySettings : RewardSettings {
        ViewInfo CreateViewInfo(LocationType) const { return Showing(std::to_string(_amount)); }

        int _amount = 0;
    };

    struct UraniumExchangeSettings : RewardSettings {
        ViewInfo CreateViewInfo(LocationType) const { return Showing(std::to_string(_amount)); }

        int id = 0;
        /// The slot's name for the pack, which tells it from the others.
        std::string title;
        int _amount = 0;
        /// The text on the slot's button.
        std::string price;
        SpriteName _icon;
    };

    struct X2ForeverExchangeSettings : RewardSettings {
        ViewInfo CreateViewInfo(LocationType) const { return Showing(_durationTime); }

        std::string _durationTime;
    };

    struct IncomeBoosterExchangeSettings : RewardSettings {
        ViewInfo CreateViewInfo(LocationType) const { return Showing(_durationTime); }

        int id = 0;
        int price = 0;
        /// The booster's multiplier.
        int _amount = 0;
        std::string _durationTime;
        SpriteName _icon;
    };

    struct EggsExchangeSettings {
        int id = 0;
        int price = 0;
        std::string title;
        RarityType type = RarityType::Common;
        SpriteName eggIcon;
        SpriteName bg;
    };

    /// The rewarded ads that open the line `id` for free.
    struct UnlockConveyorSettings {
        int id = 0;
        int adsToUnlock = 0;
    };

    struct EventReward {
        EventRewardType type = EventRewardType::Uranium;
        int amount = 0;
        RarityType eggType = RarityType::Common;
    };

    /// A task of the Moon event. Its rewards are no part of its identity, so saved progress survives retuning them.
    struct EventTaskSettings {
        bool operator==(const EventTaskSettings& other) const {
            return type == other.type && targetAmount == other.targetAmount;
        }

        EventTaskType type = EventTaskType::JoinEvent;
        int targetAmount = 0;
        std::vector<EventReward> rewards;
    };

    std::vector<InstantCashExchangeSettings> instantCashExchanges;
    /// One for each location.
    std::vector<GameSettings> games;
    std::vector<UraniumExchangeSettings> uraniumIAPExchanges;
    std::vector<EggsExchangeSettings> eggsExchanges;
    std::vector<IncomeBoosterExchangeSettings> incomeBoosterExchanges;
    std::vector<X2ForeverExchangeSettings> x2ForeverExchanges;
    std::vector<InstantCashPerDayExchangeSettings> instantCashPerDayExchanges;
    std::vector<InstantCashOfferExchangeSettings> instantCashOfferExchanges;
    std::vector<DailyDeliverySettings> dailyDeliverySettings;
    std::vector<ThisMonthOfferSettings> thisMonthOfferSettings;
    std::vector<UnlockConveyorSettings> unlockConveyorSettings;
    std::vector<EventTaskSettings> eventTaskSettings;
};

}  // namespace lw
