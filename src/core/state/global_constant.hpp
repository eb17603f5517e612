/*
 * Holds compile-time limits, durations, rewards and display texts as inline constants, so that all
 * users share one definition. The booster ceilings are derived from the length of one grant and
 * the number of grants allowed. Several arrays are lookup tables whose position carries the
 * meaning, so their order and length must follow the enum or level that indexes them. Texts with
 * numbered placeholders are templates for the caller to fill, and the color tags in them are part
 * of the string.
 */
#pragma once

#include <array>
#include <string>

#include "core/state/enums.hpp"

/// The game's tuning numbers and fixed texts. Every duration is in seconds.
namespace lw::GlobalConstant {

/// The ids of the two boosters that ads grant: double profit and x10 delivery.
inline constexpr int AdsId = -2;
inline constexpr int DeliveryBoosterId = -3;

inline constexpr int PorterMaxLevel = 1500;
inline constexpr int ProductionLineMaxLevel = 800;
// Also the last index of ToolMultipliers, which has five entries for levels 0 to 4. Raising it
// calls for another entry there and in the two tool description tables.
inline constexpr int MaxToolLevel = 4;
// Sizes the worker cost tables, which hold one price for each level that can be left: nine for ten
// levels. GameState::totalCards has ten entries and has to be extended by hand if this grows.
inline constexpr int MaxWorkerLevel = 10;
// The float literal is widened to double, so the value is close to 0.1 but does not compare equal
// to the double 0.1.
inline constexpr double DeliveryManUploadDuration = 0.1f;

inline constexpr int TimeToShowWelcomeBackPopup = 180;
// Three hours.
inline constexpr int MaxOfflineTime = 10800;
inline constexpr int InterstitialCooldown = 50;
inline constexpr int SpecialOfferInstantCashShowTime = 600;
inline constexpr int LevelUpgradeAdsTime = 1800;
inline constexpr int ToolTimeInterval = 3600;

inline constexpr int TimeBoosterDuration = 7200;
inline constexpr int MaxTimeBoosterAllowed = 4;
// Four grants of 7200 seconds make 28800, or eight hours. Being a product, it follows a change of
// either factor.
inline constexpr int MaxTimeBoosterDuration = MaxTimeBoosterAllowed * TimeBoosterDuration;
inline constexpr int X10DeliveryDuration = 7200;
inline constexpr int MaxX10DeliveryAllowed = 4;
// Also 28800 seconds, but built from its own two factors, so the delivery limit can be tuned
// without touching the time booster.
inline constexpr int MaxX10DeliveryDuration = MaxX10DeliveryAllowed * X10DeliveryDuration;
inline constexpr int IncomeBoosterDuration = 3600;
inline constexpr int DiscountUpgradeDuration = 600;
// Seven days: 7 * 86400 seconds.
inline constexpr int ThisMonth4XProfitDuration = 604800;

inline constexpr int ThisMonthUraniumReward = 2500;
inline constexpr int DailyDeliveryUraniumAmount = 200;
// A fraction of 1, so 3 percent.
inline constexpr float ChanceToGetUraniumFromMinion = 0.03f;

/// Both upper bounds are excluded.
inline constexpr int UraniumFromMinionAmountMin = 1;
// With the bound excluded, the whole numbers run from 1 to 5.
inline constexpr int UraniumFromMinionAmountMax = 6;
inline constexpr int UraniumFromUfoAmountMin = 5;
// Here they run from 5 to 10.
inline constexpr int UraniumFromUfoAmountMax = 11;

// Ends in a space so that the level number can be appended directly.
inline constexpr const char* NextBoostAtLevel = "Next boost at level ";
inline constexpr const char* MaxLevelReached = "You've reached MAX Level!";
inline constexpr const char* ShopManagerDescription = "Hire a manager to run the Shop automatically.";
inline constexpr const char* WarehouseManagerDescription = "Hire a manager to run the Lift automatically.";
inline constexpr const char* CatwalkManagerDescription = "Hire a manager to run this line automatically.";
inline constexpr const char* MoonEventTitle = "MOON EVENT";
inline constexpr const char* EventRewardsTitle = "EVENT REWARDS";
inline constexpr const char* EventActiveDescription = "Rewards will be available after Event finish.";
inline constexpr const char* EventLockedDescription = "Moon Event will be back very soon.";
inline constexpr const char* TimeLeftText = "Time left:";
inline constexpr const char* StartsInText = "Starts in:";
// The "2 more" hours are written into the text and match the 7200 seconds of TimeBoosterDuration.
// Changing that constant does not change this wording.
inline constexpr const char* TimeBoosterInfo1 = "Watch Ad to get <color=#FECA00>2 more</color> hours boost!";
inline constexpr const char* TimeBoosterInfo2 = "You have reached <color=#FECA00>maximum</color> boost time!";
// Tied by hand to X10DeliveryDuration in the same way.
inline constexpr const char* X10DeliveryInfo1 = "Watch Ad to get <color=#FECA00>2 more</color> hours power up!";
inline constexpr const char* X10DeliveryInfo2 = "You have reached <color=#FECA00>maximum</color> power up time!";
inline constexpr const char* DailyDeliveryInfo = "Comeback tomorrow to receive more!";
inline constexpr const char* DailyDeliveryTitleText = "Daily delivery";
inline constexpr const char* DailyDeliveryDescription = "You've successfully received:";
inline constexpr const char* SuccessPurchaseInfo = "Thank you for your purchase!";
inline constexpr const char* SuccessPurchaseTitleText = "Congratulations!";
inline constexpr const char* SuccessPurchaseDescription = "You've successfully purchased:";
inline constexpr const char* UfoRewardDescriptionNone =
    "Watch video to get secret random <color=#FECA00>Bonus</color>!";
inline constexpr const char* UfoRewardDescriptionMoney = "You've received <color=#FECA00>instant {0} bonus</color>!";
inline constexpr const char* UfoRewardDescriptionUranium = "You've received <color=#FFCC00>Uranium</color>!";
inline constexpr const char* UfoInfoTextEmpty = "Bonus will <color=#FECA00>disappear</color> if you close this popup.";
inline constexpr const char* UfoInfoTextReward = "Offer will <color=#FECA00>disappear</color> if you close this popup.";
inline constexpr const char* EggIncubatorInfoDescription = "Use Worker Cards to upgrade your workers!";

/// Takes an article, a colour code and the rarity's name.
inline constexpr const char* MinionRewardDescription = "Boss! We’ve just found {0}\n <color={1}>{2} Egg!</color>";

// By rarity, Common to Legendary.
inline constexpr std::array UfoRewardDescriptionEgg{
    "You’ve received a <color=#CDDDE2>Common Egg!</color>",
    "You’ve received a <color=#0085FF>Rare Egg!</color>",
    "You’ve received an <color=#CE4FFF>Epic Egg!</color>",
    "You’ve received a <color=#FFE500>Legendary Egg!</color>",
};

// Runs parallel to WorkerDescriptions: one index names and describes the same worker, so the two
// must be reordered or extended together. There are four entries, so BlackHole has none.
inline constexpr std::array WorkerNames{
    "Hunky",
    "Hunky 2.0",
    "Homunculus",
    "The Best Guy Ever",
};

inline constexpr std::array WorkerDescriptions{
    "Obsessed with Simple Dimple, therefore has poor performance.",
    "Improved version of the common hunky. He just works better... may be...",
    "Became alive after years of laboratory experiments. DO NOT TOUCH HIM!",
    "Your mom compares you to him all the time. Just deal with it.",
};

// By tool level.
inline constexpr std::array ToolMultipliers{1, 2, 3, 5, 10};
// Entry i announces the tool of level i itself: entry 1 is the Golden Tool, whose multiplier above
// is 2.
inline constexpr std::array ToolsUnlockedDescription{
    "You've unlocked <color=#FECA00>Metalic Tool</color>!", "You've unlocked <color=#FECA00>Golden Tool</color>!",
    "You've unlocked <color=#FECA00>Diamond Tool</color>!", "You've unlocked <color=#FECA00>Molten Tool</color>!",
    "You've unlocked <color=#FECA00>Mjolnir</color>!",
};

// Runs one tool ahead of the table above: entry 0 advertises the Golden Tool, which is unlocked at
// entry 1. The last entry has no successor to offer and says so instead.
inline constexpr std::array ToolsDescription{
    "Upgrade to <color=#FECA00>Golden Tool</color>!",
    "Upgrade to <color=#FECA00>Diamond Tool</color>!",
    "Upgrade to <color=#FECA00>Molten Tool</color>!",
    "Upgrade to <color=#FECA00>Mjolnir</color>!",
    "The Best Tool Reached!",
};

/// Throws std::out_of_range for `None`.
const char* EggRarityTitles(RarityType rarity);

/// The title of a coin quest takes the target amount and the currency word.
std::string QuestNames(QuestType quest);

// Converts by numeric value alone, so an action and its step must keep equal values in the two
// enums. Nothing checks that the result is a named step.
constexpr TutorialStepName TutorialStepOf(TutorialAction action) {
    return static_cast<TutorialStepName>(action);
}

}  // namespace lw::GlobalConstant
