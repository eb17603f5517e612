#pragma once

#include "engine/base/pinned.hpp"

namespace lw {

/// Sends the delivered minions to work on the rocket.
class MinionSpawner : Pinned {
public:
    /// They come out one a frame, and not at all once the rocket is complete.
    void SpawnMinions(int /*count*/) {}
    void Redress() {}
};

}  // namespace lw
