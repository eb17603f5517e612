#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/state/enums.hpp"

namespace lw {

class PopupFrame;
class Rig;

/// The rig of a minion of that rarity ("common" to "legendary") as the location dresses it.
std::string MinionRigName(LocationType location, std::string_view rarity);

/// Three minions who peek over the top of a popup.
std::array<Rig*, 3> AddOnlookers(PopupFrame& frame, LocationType location);

/// They jump for joy that many times, and settle down again.
void Cheer(const std::array<Rig*, 3>& onlookers, int jumps);

}  // namespace lw
