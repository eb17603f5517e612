/*
 * Translates between typed values and the entries of the preferences store: dates are kept as
 * text, Unix times and flags as integers. Nothing is cached here, so each read goes to the store.
 */
#include "core/player/player_prefs_helper.hpp"

#include "core/state/date_text.hpp"
#include "core/time/dates.hpp"
#include "engine/io/preferences.hpp"

namespace lw {
namespace {

constexpr std::string_view WindowCloseRespawnKey = "window_close_respawn";
constexpr std::string_view AppVersionKey = "current_app_version";
constexpr std::string_view LeaveTimeKey = "last_save_time_key";
constexpr std::string_view LeaveLocationTimeKey = "last_save_location_time_key";

}  // namespace

PlayerPrefsHelper::PlayerPrefsHelper(Preferences& store, const Clock& clock, std::string runningVersion)
    : store_(store), clock_(clock), runningVersion_(std::move(runningVersion)) {}

UtcTime PlayerPrefsHelper::GetWindowCloseRespawnTime() const {
    // Text that does not parse as a date falls back to the earliest date.
    return ParseDateText(store_.GetString(WindowCloseRespawnKey)).value_or(EarliestDate);
}

void PlayerPrefsHelper::SaveWindowCloseRespawnTime(UtcTime time) {
    store_.Set(WindowCloseRespawnKey, ToDateText(time));
}

std::string PlayerPrefsHelper::GetAppVersion() const {
    return store_.GetString(AppVersionKey);
}

void PlayerPrefsHelper::SaveAppVersion() {
    store_.Set(AppVersionKey, runningVersion_);
}

std::int64_t PlayerPrefsHelper::GetLeaveTime() const {
    // The present as default makes a first start look like no absence at all.
    return ClampUnixTime(store_.GetInt(LeaveTimeKey, Utils::GetCurrentUtcTime(clock_)));
}

void PlayerPrefsHelper::SaveLeaveTime(std::int64_t time) {
    // Keeps the later of the two times: with 200 stored, saving 150 leaves 200.
    store_.Set(LeaveTimeKey, std::max(time, store_.GetInt(LeaveTimeKey)));
}

std::int64_t PlayerPrefsHelper::GetLeaveLocationTime() const {
    return ClampUnixTime(store_.GetInt(LeaveLocationTimeKey));
}

void PlayerPrefsHelper::SaveLeaveLocationTime(std::int64_t time) {
    // Unlike the leave time, this one is overwritten and may move back.
    store_.Set(LeaveLocationTimeKey, time);
}

bool PlayerPrefsHelper::Read(const Flag& flag) const {
    // Only a stored 1 reads as true; any other number is false.
    return store_.GetInt(flag.key, flag.whenAbsent) == 1;
}

void PlayerPrefsHelper::Write(const Flag& flag, bool value) {
    store_.Set(flag.key, std::int64_t{value});
}

}  // namespace lw
