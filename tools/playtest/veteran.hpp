#pragma once

#include <functional>

#include "core/money/large_number.hpp"

namespace lw {

class Driver;
struct GameState;

/// A player who has finished the tutorial, has managers everywhere and has already rated the game.
struct Veteran {
    int lines = 2;
    int rocketStages = 1;
    LargeNumber cash = 0;
    int uranium = 0;
    /// Any further change to the Earth's state, before it is saved.
    std::function<void(GameState&)> adjust;
};

/// Leaves that player's save and preferences in the data folder. The game must not be running, and is not afterwards.
void WriteVeteranSave(Driver& driver, const Veteran& veteran);

/// Accepts the consent popup if it comes, and runs frames until the main scene is there.
void EnterMainScene(Driver& driver);

/// Closes popups from within, so without interstitials, until none has come up for half a second.
void DismissPopups(Driver& driver);

}  // namespace lw
