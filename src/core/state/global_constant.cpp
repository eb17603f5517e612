/*
 * Picks English display text by switch. An egg rarity without a title throws, while a quest
 * without a case of its own is titled as a numbered rocket stage.
 */
#include "core/state/global_constant.hpp"

#include <stdexcept>

#include <fmt/core.h>

namespace lw::GlobalConstant {

const char* EggRarityTitles(RarityType rarity) {
    switch (rarity) {
        case RarityType::Common: return "Common";
        case RarityType::Rare: return "Rare";
        case RarityType::Epic: return "Epic";
        case RarityType::Legendary: return "Legendary";
        case RarityType::BlackHole: return "Black Hole";
        default: throw std::out_of_range("An empty egg slot has no rarity title");
    }
}

std::string QuestNames(QuestType quest) {
    using enum QuestType;
    switch (quest) {
        case undefined: return "No one quest";
        case produce_first_roll: return "Produce Minion";
        case deliver_rolls_to_shop_1x: return "Deliver Minion to the Warehouse";
        case deliver_rolls_to_residents_1x: return "Deliver Minion to the Rocket";
        case upgrade_line_1x: return "Upgrade Conveyer";
        case collect_coins_60x:
        case collect_coins_100x:
        case collect_coins_300x:
        // The four coin quests share this template, and it is returned with its placeholders
        // unfilled, so the caller must format it.
        case collect_coins_1300x: return "Collect {0} {1}";
        case hire_shop_manager_1x: return "Hire Warehouse Manager";
        case hire_lift_manager_1x: return "Hire Elevator Manager";
        case hire_line_manager_1x: return "Hire Conveyer Manager";
        case unlock_line_2_1x: return "Unlock Conveyer #2";
        // The number is the distance from unlock_line_2_1x, so the quest declared right after it
        // reads "#1". A value inserted between them would shift all the stage numbers, and a new
        // quest of another kind needs its own case.
        default: return fmt::format("Build Rocket Stage #{}", IndexOf(quest) - IndexOf(unlock_line_2_1x));
    }
}

}  // namespace lw::GlobalConstant
