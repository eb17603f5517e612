#pragma once

#include <optional>

#include "engine/base/named_enum.hpp"
#include "engine/time/clock.hpp"

namespace lw {

class PlayerPrefsHelper;

/// Why the player is asked for a rating. Analytics hears the name.
LW_NAMED_ENUM(RateUsReason, new_version, time_to_next_show_is_over, first_show)

/// Nothing if the player should be left in peace for now.
std::optional<RateUsReason> FindRateUsReason(const PlayerPrefsHelper& prefs, UtcTime now);

}  // namespace lw
