#pragma once

#include "engine/base/named_enum.hpp"

// The save file stores these by number, so a new value goes at the end and none is ever removed.

namespace lw {

LW_NAMED_ENUM(LocationType, Earth, Moon)

/// Of eggs, workers, cards and minions. `None` marks an empty slot; only an egg can be a `BlackHole`.
LW_NAMED_ENUM(RarityType, Common, Rare, Epic, Legendary, None, BlackHole)

LW_NAMED_ENUM(BoosterType, Profit, FasterDelivery, UpgradeDiscount)

/// An egg waits for a tap, hatches on a timer and is ready; an empty slot offers an egg for an ad.
LW_NAMED_ENUM(EggState, Activate, InProgress, Ready, EmptyAdsAvailable)

LW_NAMED_ENUM(BadgeState, waiting, showing, active)

/// The icon that a reward animation rains.
LW_NAMED_ENUM(RewardItemType, None, Tools, Money, X2, X3, Egg, Uranium, X10Delivery, DiscountUpgrade, X7)

/// The icons that fly into the wallet.
LW_NAMED_ENUM(AnimatedItemType, Uranium, Cash)

LW_NAMED_ENUM(ShopItem, Eggs, InstantCash, Uranium, TimeBooster, X2Forever, DailyDelivery, None)

/// The quests in the order of their chain.
LW_NAMED_ENUM(QuestType, undefined, produce_first_roll, deliver_rolls_to_shop_1x, deliver_rolls_to_residents_1x,
              upgrade_line_1x, collect_coins_60x, hire_shop_manager_1x, collect_coins_100x, hire_lift_manager_1x,
              collect_coins_300x, hire_line_manager_1x, collect_coins_1300x, unlock_line_2_1x, build_rocket_stage_1,
              build_rocket_stage_2, build_rocket_stage_3, build_rocket_stage_4, build_rocket_stage_5,
              build_rocket_stage_6, build_rocket_stage_7, build_rocket_stage_8, build_rocket_stage_9,
              build_rocket_stage_10)

LW_NAMED_ENUM(EventTaskType, JoinEvent, BuildLine)

LW_NAMED_ENUM(EventRewardType, Uranium, Eggs)

LW_NAMED_ENUM(InstantCashExchangeKeys, DAY_1, DAYS_3, DAYS_7, HOUR_1, HOURS_4, MINS_10)

/// The level-step buttons of the upgrade popups.
LW_NAMED_ENUM(UpgradeMultiplier, X1, X10, X50, MAX)

/// What the player did in the tutorial, as analytics hears of it.
LW_NAMED_ENUM(TutorialAction, Unlocked1StLine, WorkerClickedFirstTime, ElevatorClicked, CourierClicked, LineUpgraded,
              HiredWarehouseManager, HiredElevatorManager, HiredLineManager, Unlocked2NdLine)

/// The analytics event of each TutorialAction, in the same order.
LW_NAMED_ENUM(TutorialStepName, TutorialStep1, TutorialStep2, TutorialStep3, TutorialStep4, TutorialStep5,
              TutorialStep6, TutorialStep7, TutorialStep8, TutorialStep9)

LW_NAMED_ENUM(TutorialSteps, None, UnlockFirstLine, ActivateFirstLine, ActivateElevator, ActivateCourier,
              ShowUpgradeButtonArrow, ShowCloseUpgradePopupArrow, ActivateFirstLineV2, ActivateElevatorV2,
              ActivateCourierV2, HardFirstPartFinish, ShowShopManagerArrow, ShowHireButtonArrow,
              ShowElevatorManagerArrow, UnlockCatwalkManager, TutorialFinished)

/// How the minions are dressed.
LW_NAMED_ENUM(MinionTheme, Earth, Themed, Vostrel, Kelmor, Pibbet, Quillon, Moon)

/// A tool level's cell on the tools screen.
LW_NAMED_ENUM(ToolMilestoneState, locked, available, active)

}  // namespace lw
