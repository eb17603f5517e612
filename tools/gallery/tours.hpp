#pragma once

#include <span>

namespace lw {

class Sitting;

/// A walk past related screens, which starts the game itself.
struct Tour {
    const char* name;
    void (*walk)(Sitting&);
    /// Such a tour is the same whatever the location and the amounts.
    bool isForNewcomers = false;
};

/// Together they pass every screen and popup.
std::span<const Tour> Tours();

}  // namespace lw
