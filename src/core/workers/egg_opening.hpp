#pragma once

#include <vector>

#include "core/state/enums.hpp"

namespace lw {

class PlayerData;
class Random;
struct WorkerSlotData;

/// Cards that a worker has just received.
struct CardGrant {
    WorkerSlotData* worker = nullptr;
    int cards = 0;
};

/// Turns one of the player's eggs to open into cards, and saves both changes together. A black hole gives a
/// Legendary, an Epic and a Rare grant, any other egg one grant. Gives nothing if no such egg is waiting.
std::vector<CardGrant> OpenWaitingEgg(PlayerData& player, RarityType egg, Random& random);

}  // namespace lw
