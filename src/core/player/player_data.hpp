#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/save/save_data.hpp"
#include "engine/base/pinned.hpp"

namespace lw {

class Clock;
class IEventReporter;
class IEventTimings;
class SaveManager;
class Scheduler;

/// The player's whole progress: the states of all locations, the uranium and the Moon event. It starts to load when it
/// is made. A load replaces every record, so references to them last until IsDataReady next turns false.
class PlayerData : Pinned {
public:
    PlayerData(const SettingsSO& settings, SaveManager& saveManager, const IEventTimings& eventTimings,
               IEventReporter& reporter, const Clock& clock, Scheduler& scheduler);

    // Loading.

    const Property<bool>& IsDataReady() const { return isDataReady_; }
    void TryToSignIn();
    void ClearState();

    /// Creates the location's state on a first visit, and saves.
    void SetCurrentLocation(LocationType location);

    // The current location. These throw std::logic_error while nothing is loaded.

    GameState& CurrentState() { return *Loaded(current_); }
    const GameState& CurrentState() const { return *Loaded(current_); }
    const SettingsSO::GameSettings& CurrentGameSettings() const { return *Loaded(currentSettings_); }
    LocationType CurrentLocation() const { return CurrentState().locationType; }

    /// The Earth, which every loaded game has.
    GameState& MainLocation() { return *Loaded(data_.Find(LocationType::Earth)); }
    const GameState& MainLocation() const { return *Loaded(data_.Find(LocationType::Earth)); }

    /// Unix seconds up to which the game had been played or paid at its last save.
    std::int64_t GetLastSaveTime() const { return CurrentState().file_updated_time; }
    MinionTheme GetCurrentMinionTheme() const;
    void UpdateCurrentMinionTheme(MinionTheme theme) { CurrentState().minionTheme = theme; }

    // Saving. Nothing is written while the data is not ready, and a write that fails is tried again.

    /// Does nothing during the tutorial's first phase, which starts over if the player leaves.
    void SaveCurrentData();
    void ForceSaveCurrentData();
    /// Saves, and runs the action once this write or a later one has reached the disk. The scene may be gone by then.
    void SaveAndThen(std::function<void()> action);

    /// Whether the records stand at the present moment. After a load and during an absence they do not, and a save then
    /// keeps its earlier date, so that the time since is still owed after a kill.
    void SetUpToDate(bool isUpToDate) { isUpToDate_ = isUpToDate; }

    /// A save of that date has reached the disk.
    Signal<std::int64_t> saved;

    /// Writes a save that opens on `location`. The data stops being ready at once: when `onDone` has been called,
    /// continue with TryToSignIn if it was written, and with ResumeCurrentLocation if it was not.
    void SaveLastLocation(LocationType location, std::function<void(bool written)> onDone);

    /// Makes the data ready again, as a load would, but from memory.
    void ResumeCurrentLocation();

    /// The JSON that a save would hold at this moment.
    std::string ToJson() const;

    // Uranium. The count saturates, and may go below zero unless the spender asks first.

    const Property<int>& RocketCoins() const { return rocketCoins_; }
    void IncrementRocketCoins(int amount) { AddRocketCoins(amount); }
    void DecrementRocketCoins(int amount) { AddRocketCoins(-static_cast<double>(amount)); }
    bool CanDecrementRocketCoins(int amount) const { return rocketCoins_.Get() >= amount; }
    /// Coins in flight are saved at once, but join the count only as each one lands, or at the next load.
    void LaunchRocketCoins(int amount);
    void LandRocketCoin();

    // What the player has reached. Each flag is raised by the check that follows it.

    const Property<bool>& IsBottomPanelAvailable() const { return isBottomPanelAvailable_; }
    void CheckBottomPanelStatus();

    const Property<bool>& IsTutorialFinishedAndBottomPanelAvailable() const { return isMainScreenUiAvailable_; }
    void CheckMainScreenUiAvailability();

    const Property<bool>& IsToolsUpgradeAvailable() const { return isToolsUpgradeAvailable_; }
    const Property<bool>& IsNextToolsUpgradeAvailable() const { return isNextToolsUpgradeAvailable_; }
    /// Also takes away a tool whose time has run out.
    void CheckToolsUpgradeStatus();

    bool IsTutorFinishedAndBottomPanelAvailable() const;
    ToolMilestoneState GetStateForToolMilestone(int index) const;
    bool IsManagersExists() const;
    bool HasAllManagers() const;

    // The Moon event.

    bool IsMoonEventAvailable() const;
    bool IsMoonEventLocked() const;
    bool IsMoonStateExist() const { return data_.Find(LocationType::Moon) != nullptr; }
    /// Whether there is a Moon state that a load would retire.
    bool IsMoonStateOld() const;

    /// Ends the event for a player on the Earth: drops the Moon's state, if there is one, and makes the rewards
    /// claimable. Does nothing while the player is on the Moon.
    void RemoveMoonState();

    const std::vector<EventTasksProgressState>& EventTaskProgressStates() const {
        return data_.eventTasksState.eventTasksProgressStates;
    }
    void SetEventJoined();
    /// True if opening that line completed a task.
    bool TryToCompleteEventBuildLineTask(int lineId);

    bool CanClaimEventRewards() const { return data_.eventTasksState.canClaim; }
    /// Pays the tasks that are done and resets them. Both reach the file in the same write.
    void ClaimEventRewards();

    // Eggs.
    /// Puts an egg into the first empty slot and saves. False if there is none: the egg is then dropped.
    bool StoreEgg(RarityType egg);
    /// The eggs that the player owns and that wait for their incubator, oldest first.
    const std::vector<RarityType>& GetEggsToOpen() const { return data_.eventTasksState.eggsToOpen; }
    /// Also saves, so change whatever pays for the egg first.
    void AddEggToOpen(RarityType egg);
    /// Removes the oldest of that rarity. False if none is waiting.
    bool RemoveEggToOpen(RarityType egg);

    // The balance. A look-up by id gives null when no record has it.

    const SettingsSO& Settings() const { return settings_; }

    const auto* GetInstantCashExchangeSettings(int id) const { return ById(settings_.instantCashExchanges, id); }
    const auto* OfferInstantCashExchangeSettings(int id) const { return ById(settings_.instantCashOfferExchanges, id); }
    const auto* GetUraniumExchangeSettings(int id) const { return ById(settings_.uraniumIAPExchanges, id); }
    const auto* EggsExchangeSettings(int id) const { return ById(settings_.eggsExchanges, id); }
    const auto* GetIncomeBoosterExchangeSettings(int id) const { return ById(settings_.incomeBoosterExchanges, id); }
    const auto* ThisMonthOfferSettings(int id) const { return ById(settings_.thisMonthOfferSettings, id); }
    const auto* GetUnlockConveyorSettings(int id) const { return ById(settings_.unlockConveyorSettings, id); }

    int InstantCashExchangeSettingsCount() const { return Count(settings_.instantCashExchanges); }
    int InstantCashOfferExchangeSettingsCount() const { return Count(settings_.instantCashOfferExchanges); }
    int UraniumExchangeSettingsCount() const { return Count(settings_.uraniumIAPExchanges); }
    int EggsExchangeSettingsCount() const { return Count(settings_.eggsExchanges); }
    int IncomeBoosterExchangeSettingsCount() const { return Count(settings_.incomeBoosterExchanges); }

    const auto& InstantCashPerDayExchangeSettings() const { return settings_.instantCashPerDayExchanges.at(0); }
    const auto& X2ForeverExchangeSettings() const { return settings_.x2ForeverExchanges.at(0); }
    const auto& DailyDeliverySettings() const { return settings_.dailyDeliverySettings.at(0); }

private:
    template <class Record>
    static const Record* ById(const std::vector<Record>& records, int id) {
        for (const Record& record : records) {
            if (record.id == id) return &record;
        }
        return nullptr;
    }

    template <class Record>
    static int Count(const std::vector<Record>& records) {
        return static_cast<int>(records.size());
    }

    template <class Record>
    static Record* Loaded(Record* record) {
        if (!record) ThrowNotLoaded();
        return record;
    }
    [[noreturn]] static void ThrowNotLoaded();

    void Adopt(SaveData data);
    void LowerFlags();
    const SettingsSO::GameSettings& SettingsOf(LocationType location) const;
    void Write();
    void AddRocketCoins(double amount);

    void ValidateEventData();
    bool CompleteTask(const std::function<bool(const SettingsSO::EventTaskSettings&)>& matches,
                      const std::string& name);

    const SettingsSO& settings_;
    SaveManager& saveManager_;
    const IEventTimings& eventTimings_;
    IEventReporter& reporter_;
    const Clock& clock_;
    Scheduler& scheduler_;

    SaveData data_;
    GameState* current_ = nullptr;
    const SettingsSO::GameSettings* currentSettings_ = nullptr;
    bool isUpToDate_ = false;

    Property<int> rocketCoins_;
    Property<bool> isDataReady_;
    Property<bool> isBottomPanelAvailable_;
    Property<bool> isMainScreenUiAvailable_;
    Property<bool> isToolsUpgradeAvailable_;
    Property<bool> isNextToolsUpgradeAvailable_;

    /// What waits for the next write.
    std::vector<std::function<void()>> afterWrite_;
    Subscription loading_;
    Subscription retry_;
    Subscriptions writes_;
};

}  // namespace lw
