/*
 * Picks the reason to ask for a rating: while the popup is barred only a changed app version
 * counts, otherwise a first showing or 72 hours since the window was closed.
 */
#include "core/game/rate_us.hpp"

#include "core/player/player_prefs_helper.hpp"

namespace lw {

std::optional<RateUsReason> FindRateUsReason(const PlayerPrefsHelper& prefs, UtcTime now) {
    constexpr std::chrono::hours Pause(72);
    if (!prefs.CanShowRateUsPopup()) {
        if (prefs.GetAppVersion() != prefs.RunningVersion()) return RateUsReason::new_version;
        return std::nullopt;
    }
    if (!prefs.WasRateUsShown()) return RateUsReason::first_show;
    if (now - prefs.GetWindowCloseRespawnTime() >= Pause) return RateUsReason::time_to_next_show_is_over;
    return std::nullopt;
}

}  // namespace lw
