#pragma once

#include "core/quests/quest_chain.hpp"
#include "engine/base/pinned.hpp"
#include "engine/math/geometry.hpp"
#include "engine/signals/subscription.hpp"
#include "engine/time/routine.hpp"
#include "progression/quests/quest_panel_layout.hpp"
#include "shell/services.hpp"

namespace lw {

class DragCamera;
class MainSceneLayers;
class NavigationSystem;
class PlaygroundPresenter;

/// Shows the current quest, celebrates it when it is done, and only then moves the chain on. If the scene ends
/// in between, the quest is on record as done and is celebrated on the return.
class QuestPanelPresenter : Pinned {
public:
    QuestPanelPresenter(const Services& services, MainSceneLayers& layers, PlaygroundPresenter& playground,
                        NavigationSystem& navigation, DragCamera& camera);

private:
    void Update();
    Routine CompleteCurrentQuest();
    void SpillStars();
    void TurnToRocket();
    void UpdatePanelData();
    void Introduce(const QuestState& quest);
    void ShowAmount(const QuestState& quest);

    const Services& services_;
    PlaygroundPresenter& playground_;
    NavigationSystem& navigation_;
    DragCamera& camera_;
    QuestChain chain_;
    MainSceneLayers& layers_;
    QuestPanelLayout view_;
    Vec2 starsHome_;
    QuestState shown_;
    Subscription completion_;
    Subscription polling_;
};

}  // namespace lw
