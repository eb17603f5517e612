#pragma once

#include <array>

#include "core/state/enums.hpp"

namespace lw {

class PopupFrame;
class Rig;

/// Three minions who peek over the top of a popup.
std::array<Rig*, 3> AddOnlookers(PopupFrame& frame, LocationType location);

/// They jump for joy that many times, and settle down again.
void Cheer(const std::array<Rig*, 3>& onlookers, int jumps);

}  // namespace lw
