#include "core/player/time_away.hpp"

#include <algorithm>

#include "core/player/core_context.hpp"
#include "core/player/player_data.hpp"
#include "core/player/player_prefs_helper.hpp"
#include "core/state/global_constant.hpp"
#include "core/time/dates.hpp"

namespace lw {

std::int64_t StartOfTimeAway(const CoreContext& context) {
    const std::int64_t left = context.prefs.GetLeaveTime();
    if (left == 0) return 0;
    const std::int64_t saved = context.playerData.GetLastSaveTime();
    // A clock that was once a year ahead paid for one absence, and must not cost the player a year of them.
    const bool isFarAhead = left - Utils::GetCurrentUtcTime(context.clock) > GlobalConstant::MaxOfflineTime;
    return isFarAhead ? saved : std::max(saved, left);
}

}  // namespace lw
