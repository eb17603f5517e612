#pragma once

#include <functional>

#include "core/money/large_number.hpp"
#include "core/state/enums.hpp"

namespace lw {

class Driver;
struct GameState;

/// A player who has finished the tutorial, has managers everywhere and has already rated the game.
struct Veteran {
    int lines = 2;
    int rocketStages = 1;
    LargeNumber cash = 0;
    int uranium = 0;
    /// Where the game opens. A veteran on the Moon has come as far there as at home, and has the event's tasks of
    /// joining it and of those lines done.
    LocationType location = LocationType::Earth;
    /// Any further change to the state of that location, before it is saved.
    std::function<void(GameState&)> adjust;
};

/// Leaves that player's save and preferences in the data folder. The game must not be running, and is not afterwards.
void WriteVeteranSave(Driver& driver, const Veteran& veteran);

/// Accepts the consent popup if it comes, and runs frames until the main scene is there.
void EnterMainScene(Driver& driver);

/// Closes popups from within, so without interstitials, until none has come up for half a second.
void DismissPopups(Driver& driver);

/// Leaves that player's save, starts the game and runs it until the main scene shows with no popup open.
void StartOnTheFloor(Driver& driver, const Veteran& veteran);

}  // namespace lw
