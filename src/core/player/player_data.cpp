/*
 * Owns the loaded save and the state of the current location within it. Loading clears everything,
 * adopts the data, picks the location and raises IsDataReady last; ordinary saves do nothing until
 * then. Writes go through Write, except for the one that leaves a location, and actions that
 * depend on a write wait in afterWrite_ until one succeeds. The Check methods only raise their
 * panel flags, and LowerFlags takes them down again.
 */
#include "core/player/player_data.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "core/save/save_json.hpp"
#include "core/save/save_manager.hpp"
#include "core/save/save_repair.hpp"
#include "core/state/global_constant.hpp"
#include "core/time/dates.hpp"
#include "engine/time/scheduler.hpp"

namespace lw {
namespace {

// How long after a failed write the next attempt is made.
constexpr double RetrySeconds = 3;

/// Every line beyond these unlocks one tool level.
constexpr int LinesWithoutTools = 2;

}  // namespace

PlayerData::PlayerData(const SettingsSO& settings, SaveManager& saveManager, const IEventTimings& eventTimings,
                       IEventReporter& reporter, const Clock& clock, Scheduler& scheduler)
    : settings_(settings),
      saveManager_(saveManager),
      eventTimings_(eventTimings),
      reporter_(reporter),
      clock_(clock),
      scheduler_(scheduler) {
    TryToSignIn();
}

void PlayerData::TryToSignIn() {
    ClearState();
    loading_ = saveManager_.RetrieveLocalSave([this](SaveData data) { Adopt(std::move(data)); });
}

void PlayerData::ResumeCurrentLocation() {
    // Taken before ClearState, which empties the states in data_.
    SaveData data = saveManager_.Reloaded(data_);
    ClearState();
    Adopt(std::move(data));
}

void PlayerData::Adopt(SaveData data) {
    data_ = std::move(data);
    ValidateEventData();
    // Coins launched but not yet landed are part of the saved total, so after a load they count as
    // landed.
    rocketCoins_.Set(data_.rocketCoins);
    SetCurrentLocation(data_.lastLocationType);
    // Last, so that whoever waits for it finds the location and its settings in place.
    isDataReady_.Set(true);
}

void PlayerData::ClearState() {
    LowerFlags();
    current_ = nullptr;
    currentSettings_ = nullptr;
    data_.gameStates.clear();
}

void PlayerData::LowerFlags() {
    isUpToDate_ = false;
    isDataReady_.Set(false);
    isBottomPanelAvailable_.Set(false);
    isMainScreenUiAvailable_.Set(false);
    isToolsUpgradeAvailable_.Set(false);
}

void PlayerData::SetCurrentLocation(LocationType location) {
    // An empty list means that ClearState has run and no data has been adopted since.
    if (data_.gameStates.empty()) ThrowNotLoaded();
    currentSettings_ = &SettingsOf(location);
    current_ = data_.Find(location);
    if (!current_) current_ = &AddNewState(data_, location, clock_);
    data_.lastLocationType = location;
    // Calls Write directly, because SaveCurrentData would refuse: during loading the data is not
    // ready yet.
    Write();
}

const SettingsSO::GameSettings& PlayerData::SettingsOf(LocationType location) const {
    const auto found = std::ranges::find(settings_.games, location, &SettingsSO::GameSettings::locationType);
    if (found != settings_.games.end()) return *found;
    throw std::runtime_error(fmt::format("There is no settings for such a location: {}", NameOf(location)));
}

void PlayerData::ThrowNotLoaded() {
    throw std::logic_error("The player's data is not loaded: wait for IsDataReady");
}

MinionTheme PlayerData::GetCurrentMinionTheme() const {
    return CurrentLocation() == LocationType::Moon ? MinionTheme::Moon : MinionTheme::Earth;
}

void PlayerData::SaveCurrentData() {
    // In phase 0 of the tutorial nothing is written here; ForceSaveCurrentData does not make that
    // exception.
    if (isDataReady_.Get() && CurrentState().tutorialPhase != 0) Write();
}

void PlayerData::ForceSaveCurrentData() {
    if (isDataReady_.Get()) Write();
}

void PlayerData::SaveAndThen(std::function<void()> action) {
    // Queued before the save, so that this very write takes it along. If the save is refused, the
    // action waits for a later write.
    afterWrite_.push_back(std::move(action));
    SaveCurrentData();
}

void PlayerData::Write() {
    // LowerFlags clears isUpToDate_, so a write made before it is set again leaves the save times
    // as they are.
    if (isUpToDate_) saveManager_.StampSaveTimes(data_);
    // The write takes the waiting actions with it, so one added while it runs waits for the next.
    // The date is the one in this write's data, even if a later save has moved it on.
    writes_ += saveManager_.SaveLocally(
        data_, [this, date = GetLastSaveTime(), actions = std::exchange(afterWrite_, {})](bool written) {
            // After a failure the actions go back into the queue for the retry.
            for (const auto& action : actions) written ? action() : afterWrite_.push_back(action);
            retry_ = written ? Subscription() : scheduler_.After(RetrySeconds, [this] { SaveCurrentData(); });
            if (written) saved.Emit(date);
        });
}

void PlayerData::SaveLastLocation(LocationType location, std::function<void(bool)> onDone) {
    // From here on ordinary saves are refused, so none can follow this one with the old location.
    // Unlike ClearState this keeps the current state, which the next line reads.
    LowerFlags();
    if (CurrentState().tutorialPhase == 0) return onDone(false);
    data_.lastLocationType = location;
    writes_ += saveManager_.SaveCurrentData(data_, std::move(onDone));
    // The destination stands in data_ only while the save is being started. If the write fails,
    // the player resumes where they were.
    data_.lastLocationType = CurrentLocation();
}

std::string PlayerData::ToJson() const {
    return ToSaveJson(data_);
}

void PlayerData::AddRocketCoins(double amount) {
    data_.rocketCoins = Saturate(data_.rocketCoins + amount);
    // Added to both numbers separately, which keeps their gap: with 13 saved and 10 shown, 5 more
    // give 18 and 15, and three coins can still land.
    rocketCoins_.Set(Saturate(rocketCoins_.Get() + amount));
}

void PlayerData::LaunchRocketCoins(int amount) {
    if (amount <= 0) return;
    // The saved total grows at once, while the shown one waits for LandRocketCoin, so coins in
    // flight are not lost if the game ends. Adding as double lets the sum pass the range of int
    // before it saturates.
    data_.rocketCoins = Saturate(static_cast<double>(data_.rocketCoins) + amount);
    SaveCurrentData();
}

void PlayerData::LandRocketCoin() {
    // The check keeps the shown number from passing the saved one when more coins land than were
    // launched.
    if (rocketCoins_.Get() < data_.rocketCoins) rocketCoins_.Set(rocketCoins_.Get() + 1);
}

bool PlayerData::StoreEgg(RarityType egg) {
    if (!CurrentState().AddNewEggToSlot(egg)) return false;
    SaveCurrentData();
    return true;
}

void PlayerData::AddEggToOpen(RarityType egg) {
    data_.eventTasksState.eggsToOpen.push_back(egg);
    SaveCurrentData();
}

bool PlayerData::RemoveEggToOpen(RarityType egg) {
    auto& eggs = data_.eventTasksState.eggsToOpen;
    // Eggs are added at the back, so the first match is the oldest of its rarity. Removing it does
    // not save.
    const auto oldest = std::ranges::find(eggs, egg);
    if (oldest == eggs.end()) return false;
    eggs.erase(oldest);
    return true;
}

void PlayerData::CheckBottomPanelStatus() {
    if (CurrentState().isFirstRocketStageBuilt) isBottomPanelAvailable_.Set(true);
}

void PlayerData::CheckMainScreenUiAvailability() {
    if (IsTutorFinishedAndBottomPanelAvailable()) isMainScreenUiAvailable_.Set(true);
}

bool PlayerData::IsTutorFinishedAndBottomPanelAvailable() const {
    return CurrentState().isFirstRocketStageBuilt && CurrentState().IsTutorialFinished();
}

void PlayerData::CheckToolsUpgradeStatus() {
    GameState& state = CurrentState();
    if (state.OpenLinesCount() > LinesWithoutTools) isToolsUpgradeAvailable_.Set(true);
    // Zero means that no end time is set. Once it has passed, the tool level falls back to 0
    // before the next level is worked out, so level 1 can be on offer again.
    if (const auto end = state.toolsUpgradeFinishedAt.Get(); end > 0 && end < Utils::GetCurrentUtcTime(clock_)) {
        state.toolsUpgradeFinishedAt.Force(0);
        state.currentToolType.Force(0);
    }
    const int next = state.currentToolType.Get() + 1;
    isNextToolsUpgradeAvailable_.Force(next <= GlobalConstant::MaxToolLevel &&
                                       GetStateForToolMilestone(next) == ToolMilestoneState::available);
}

ToolMilestoneState PlayerData::GetStateForToolMilestone(int index) const {
    if (CurrentState().currentToolType.Get() >= index) return ToolMilestoneState::active;
    // Five open lines unlock levels 1 to 3. With the tool at level 1, that makes 1 active, 2 and 3
    // available and 4 locked.
    const bool unlocked = CurrentState().OpenLinesCount() - LinesWithoutTools >= index;
    return unlocked ? ToolMilestoneState::available : ToolMilestoneState::locked;
}

bool PlayerData::IsManagersExists() const {
    return std::ranges::any_of(CurrentState().catwalkStates, &CatwalkState::is_auto);
}

bool PlayerData::HasAllManagers() const {
    return CurrentState().porterState.is_auto &&
           std::ranges::any_of(CurrentState().deliveryManStates, &PorterState::is_auto) && IsManagersExists();
}

}  // namespace lw
