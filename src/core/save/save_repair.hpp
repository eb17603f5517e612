#pragma once

#include "core/save/save_data.hpp"

namespace lw {

class Clock;

/// Completes a state and brings every value that the game could not cope with into range; the rest stays as it is.
/// Afterwards each line, delivery man and slot stands at the index of its id. Records may move, so nobody must hold
/// any.
void ValidateInfo(GameState& state, const Clock& clock);

/// Repairs every state and the event's progress, and leaves one Earth and at most one Moon. An empty record becomes a
/// fresh game.
void RepairSave(SaveData& data, const Clock& clock);

/// Appends the state of a location that the player has not been to, with its starting cash.
GameState& AddNewState(SaveData& data, LocationType location, const Clock& clock);

}  // namespace lw
