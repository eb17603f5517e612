#pragma once

#include <list>
#include <vector>

#include "core/balance/settings_so.hpp"
#include "core/state/game_state.hpp"

namespace lw {

/// One task of the Moon event, with its rewards as they were when the entry was made.
struct EventTasksProgressState {
    SettingsSO::EventTaskSettings settings;
    bool isDone = false;
};

/// The player's progress in the Moon event.
struct EventTasksState {
    std::vector<EventTasksProgressState> eventTasksProgressStates;
    bool canClaim = false;               ///< The event is over, and its rewards wait.
    std::vector<RarityType> eggsToOpen;  ///< Oldest first.
};

/// The root record of the save file.
struct SaveData {
    /// Null if the player has no state there.
    const GameState* Find(LocationType location) const;
    GameState* Find(LocationType location);

    std::list<GameState> gameStates;
    EventTasksState eventTasksState;
    LocationType lastLocationType = LocationType::Earth;
    int rocketCoins = 0;  ///< The uranium, which all locations share.
};

}  // namespace lw
