/*
 * Keeps the Moon event's tasks, rewards and state within the player's loaded data. Checking that
 * data adds tasks the balance has gained and, once the event is over, drops the Moon's state and
 * points the next start at the Earth. Play marks tasks as done through one shared routine, which
 * also reports them. Dropping the state opens the claim, and the claim turns done tasks into
 * uranium and queued eggs.
 */
#include <algorithm>

#include <fmt/core.h>

#include "core/analytics/i_event_reporter.hpp"
#include "core/player/event_timings.hpp"
#include "core/player/player_data.hpp"
#include "core/time/dates.hpp"

namespace lw {
namespace {

constexpr int LinesToUnlockMoon = 5;

/// Resets the tasks that are done, queues their eggs and gives the sum of their uranium.
int CollectRewards(EventTasksState& event) {
    // Summed as a double, so that many large rewards cannot overflow an int before the total is
    // saturated.
    double uranium = 0;
    for (EventTasksProgressState& task : event.eventTasksProgressStates) {
        // Reading the flag also clears it, so a second pass pays nothing for the same task.
        if (!std::exchange(task.isDone, false)) continue;
        for (const SettingsSO::EventReward& reward : task.settings.rewards) {
            if (reward.type == EventRewardType::Uranium) {
                uranium += reward.amount;
            } else {
                // Adds `amount` copies at the back, which keeps the queue oldest first: an amount
                // of 3 gives three entries.
                event.eggsToOpen.insert(event.eggsToOpen.end(), reward.amount, reward.eggType);
            }
        }
    }
    return Saturate(uranium);
}

}  // namespace

// Tasks already stored keep their progress; one is appended only when no stored entry has equal
// settings.
void PlayerData::ValidateEventData() {
    auto& tasks = data_.eventTasksState.eventTasksProgressStates;
    for (const SettingsSO::EventTaskSettings& task : settings_.eventTaskSettings) {
        if (std::ranges::count(tasks, task, &EventTasksProgressState::settings) == 0) tasks.push_back({task});
    }
    // An existing Moon state is judged by its own age, so a state from an earlier event is retired
    // even while a new event is running.
    const bool isOver = IsMoonStateExist() ? IsMoonStateOld() : !eventTimings_.IsAvailable();
    if (!isOver) return;
    RemoveMoonState();
    data_.lastLocationType = LocationType::Earth;
}

bool PlayerData::IsMoonEventAvailable() const {
    return eventTimings_.IsAvailable() && !IsMoonEventLocked();
}

// Counts the Earth's lines wherever the player is: 4 open lines keep the event locked, 5 unlock
// it. Throws while nothing is loaded.
bool PlayerData::IsMoonEventLocked() const {
    return MainLocation().OpenLinesCount() < LinesToUnlockMoon;
}

// The age is taken from the state's creation, not from when it was last played.
bool PlayerData::IsMoonStateOld() const {
    const GameState* moon = data_.Find(LocationType::Moon);
    return moon && eventTimings_.IsOldEventState(Utils::UnixTimeStampToDateTime(clock_, moon->file_created_time));
}

void PlayerData::RemoveMoonState() {
    const GameState* moon = data_.Find(LocationType::Moon);
    // `current_` points into the list, so erasing the record it refers to would leave it dangling.
    if (!moon || moon == current_) return;
    // Matches by address. A list's remove_if leaves the other records in place, so pointers to
    // them stay valid.
    data_.gameStates.remove_if([moon](const GameState& state) { return &state == moon; });
    data_.eventTasksState.canClaim = true;
}

void PlayerData::SetEventJoined() {
    CompleteTask([](const auto& task) { return task.type == EventTaskType::JoinEvent; }, "Join Event");
}

bool PlayerData::TryToCompleteEventBuildLineTask(int lineId) {
    const SettingsSO::EventTaskSettings wanted{EventTaskType::BuildLine, lineId + 1};
    return CompleteTask([&wanted](const auto& task) { return task == wanted; },
                        fmt::format("Build Line {}", wanted.targetAmount));
}

bool PlayerData::CompleteTask(const std::function<bool(const SettingsSO::EventTaskSettings&)>& matches,
                              const std::string& name) {
    auto& tasks = data_.eventTasksState.eventTasksProgressStates;
    const auto task = std::ranges::find_if(tasks, matches, &EventTasksProgressState::settings);
    // The exchange lets only the first completion through to the report; a repeat returns false
    // until a claim has reset the task.
    if (task == tasks.end() || std::exchange(task->isDone, true)) return false;
    reporter_.ReportEvent(EventKeys::event_task_completed, {{EventKeys::task_name, name}});
    return true;
}

void PlayerData::ClaimEventRewards() {
    data_.eventTasksState.canClaim = false;
    // Resets the tasks and queues the eggs before the uranium is added, so a write made once the
    // coins have changed holds all of it.
    const int uranium = CollectRewards(data_.eventTasksState);
    IncrementRocketCoins(uranium);
    const auto eggs = [this](RarityType rarity) { return std::ranges::count(GetEggsToOpen(), rarity); };
    reporter_.ReportEvent(EventKeys::claimed_event_reward, {{EventKeys::uranium, uranium},
                                                            {EventKeys::rare_eggs, eggs(RarityType::Rare)},
                                                            {EventKeys::epic_eggs, eggs(RarityType::Epic)},
                                                            {EventKeys::legendary_eggs, eggs(RarityType::Legendary)},
                                                            {EventKeys::black_hole_eggs, eggs(RarityType::BlackHole)}});
}

}  // namespace lw
