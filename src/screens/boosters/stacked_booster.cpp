/*
 * Passes one ad's worth of booster time to the game controller, then saves the player's data right
 * after.
 */
#include "screens/boosters/stacked_booster.hpp"

#include "core/game/game_controller.hpp"
#include "core/player/player_data.hpp"

namespace lw {

void StackedBooster::Grant(GameController& controller, PlayerData& player) const {
    controller.AddBoosterToState(multiplier, perAd, type, true, type == BoosterType::Profit);
    player.SaveCurrentData();
}

}  // namespace lw
