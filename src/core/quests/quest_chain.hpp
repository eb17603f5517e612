#pragma once

#include <cstddef>
#include <optional>

#include "core/state/progress_records.hpp"

namespace lw {

class PlayerData;
struct GameState;

bool IsCoinQuest(QuestType quest);

/// The stage under construction, from 0; none once the rocket is complete.
std::optional<std::size_t> FindRocketStage(const PlayerData& player);

/// The rules of the current location's quests, with no view and no clock: `if (chain.Update()) chain.Advance();`
/// on every frame plays the whole chain. All it knows is in the saved quest record.
class QuestChain {
public:
    explicit QuestChain(PlayerData& player) : player_(player) {}

    const QuestState& Current() const;

    /// Finds a quest for a state that has none, and brings its amount up to date. Says whether the quest is done,
    /// which it then stays until Advance, whatever is spent in between.
    bool Update();

    /// Installs the next quest. Rocket stages that the progress has already passed are skipped.
    void Advance();

private:
    GameState& State() const;
    void Measure(QuestState& quest) const;
    QuestState GetNextQuest() const;
    QuestState QuestForOldUser() const;
    QuestState FindBuildRocketQuest() const;
    QuestState CountedQuest(QuestType type, int target) const;

    PlayerData& player_;
};

}  // namespace lw
