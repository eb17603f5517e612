#pragma once

namespace lw {

class Driver;

/// Starts the game for a player with all thirty lines, each at another level.
void StartLateGame(Driver& driver);

/// From the loading scene through the whole floor, every tab and the popups, on the Earth and then on the Moon.
void TourTheScreens(Driver& driver);

}  // namespace lw
