/*
 * Turns the progress of one task into a row with an icon, a title, a status and its rewards. A
 * pool gives the same object different tasks in turn, so each spawn sets the whole row anew and
 * each despawn hides it. Reward cells are made when first needed and then kept, so a row holds as
 * many as its longest list of rewards has asked for.
 */
#include "progression/event/task_reward_presenter.hpp"

#include <fmt/core.h>

#include "core/money/money_text.hpp"
#include "core/save/save_data.hpp"
#include "core/state/global_constant.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/assets/color_helper.hpp"

namespace lw {
namespace {

// Uranium gives its amount alone. A single egg is named without a number, while an amount of 3
// gives "3", the rarity and "eggs".
std::string RewardTitle(const SettingsSO::EventReward& reward) {
    if (reward.type == EventRewardType::Uranium) return Utils::LNToString(reward.amount);
    const char* rarity = GlobalConstant::EggRarityTitles(reward.eggType);
    return reward.amount == 1 ? fmt::format("{} egg", rarity) : fmt::format("{} {} eggs", reward.amount, rarity);
}

std::string RewardIcon(const SettingsSO::EventReward& reward, const AssetsProvider& art) {
    if (reward.type == EventRewardType::Uranium) return AssetsProvider::UraniumIcon;
    return art.EggIcon(reward.eggType);
}

}  // namespace

TaskRewardPresenter::TaskRewardPresenter(Node& list, const AssetsProvider& art)
    : art_(art), view_(BuildTaskRowLayout(list)) {}

void TaskRewardPresenter::OnSpawned(const EventTasksProgressState& task) {
    const bool isJoin = task.settings.type == EventTaskType::JoinEvent;
    view_.root.visible = true;
    // A reused row still has its old place among its siblings. Moving it to the end on each spawn
    // makes the rows follow the order in which the tasks are spawned.
    view_.root.BringToFront();
    view_.icon.SetSprite(isJoin ? "quests/join-event" : "quests/build-line");
    view_.title.SetText(isJoin ? "Join Event" : fmt::format("Build Line {}", task.settings.targetAmount));
    view_.tick.visible = task.isDone;
    view_.status.SetText(task.isDone ? "Done" : "Not Ready");
    view_.status.SetColor(ColorHelper::GetEventTaskStatusColor(task.isDone));
    ShowRewards(task);
}

void TaskRewardPresenter::OnDespawned() {
    view_.root.visible = false;
    // ShowRewards turns cells on but never off, so it is done here. Otherwise a task with two
    // rewards, coming after one with three, would still show the third.
    for (const RewardPresenter& cell : cells_) cell.root.visible = false;
}

void TaskRewardPresenter::ShowRewards(const EventTasksProgressState& task) {
    const auto& rewards = task.settings.rewards;
    while (cells_.size() < rewards.size()) cells_.push_back(AddRewardPresenter(view_.rewards));
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        cells_[i].root.visible = true;
        cells_[i].icon.SetSprite(RewardIcon(rewards[i], art_));
        cells_[i].title.SetText(RewardTitle(rewards[i]));
    }
}

}  // namespace lw
