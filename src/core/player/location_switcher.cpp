/*
 * Moves the player in three steps, each begun when the one before reports back: the loading scene,
 * the save that names the destination, and then a fresh load of the data.
 */
#include "core/player/location_switcher.hpp"

#include "core/player/player_data.hpp"
#include "core/player/player_prefs_helper.hpp"
#include "core/time/dates.hpp"

namespace lw {

void LocationSwitcher::SwitchTo(LocationType location) {
    if (!playerData_.IsDataReady().Get()) return;
    if (location == LocationType::Moon) playerData_.SetEventJoined();
    scenes_.LoadLoadingScene([this, location] { Leave(location); });
}

void LocationSwitcher::Leave(LocationType destination) {
    playerData_.SaveLastLocation(destination, [this](bool written) { Arrive(written); });
}

void LocationSwitcher::Arrive(bool written) {
    // Nothing was written, so the player stays on the old location.
    if (!written) return playerData_.ResumeCurrentLocation();
    playerData_.TryToSignIn();
    prefs_.SaveLeaveTime(Utils::GetCurrentUtcTime(clock_));
}

}  // namespace lw
