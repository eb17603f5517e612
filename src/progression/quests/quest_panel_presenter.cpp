#include "progression/quests/quest_panel_presenter.hpp"

#include <cmath>

#include <fmt/core.h>

#include "core/player/player_data.hpp"
#include "core/state/global_constant.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/ui/label.hpp"
#include "floor/camera/drag_camera.hpp"
#include "floor/rocket/playground_presenter.hpp"
#include "screens/navigation/main_scene_layers.hpp"
#include "screens/navigation/navigation_system.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/sound/sounds_manager.hpp"
#include "shell/widgets/progress_bar_helper.hpp"

namespace lw {
namespace {

/// Income grows by orders of magnitude during a stage, so a straight share would sit at zero for most of it.
constexpr float StageCurve = 0.3F;

std::string TitleOf(const QuestState& quest, LocationType location) {
    const char* currency = location == LocationType::Moon ? "Moon Cash" : "Cash";
    return fmt::format(fmt::runtime(GlobalConstant::QuestNames(quest.questType)), quest.targetAmount, currency);
}

}  // namespace

QuestPanelPresenter::QuestPanelPresenter(const Services& services, MainSceneLayers& layers,
                                         PlaygroundPresenter& playground, NavigationSystem& navigation,
                                         DragCamera& camera)
    : services_(services),
      playground_(playground),
      navigation_(navigation),
      camera_(camera),
      chain_(services.player),
      layers_(layers),
      view_(BuildQuestPanelLayout(layers.hud)),
      starsHome_(view_.doneEffect.position) {
    layers.DockUnder(view_.questPanel);
    // Time away is paid before the first frame, and builds the rocket only if the stage's quest is in place by then.
    chain_.Update();
    polling_ = services.scheduler.EveryLateFrame([this] { Update(); });
}

void QuestPanelPresenter::Update() {
    if (completion_.IsActive()) return;
    const bool isDone = chain_.Update();
    UpdatePanelData();
    if (isDone) completion_ = services_.scheduler.Start(CompleteCurrentQuest());
}

Routine QuestPanelPresenter::CompleteCurrentQuest() {
    const bool isBuildStage = chain_.Current().IsRocketStage();
    Animator& animator = view_.questPanel.GetAnimator();
    services_.sounds.PlaySound(SceneSoundKey::complete_quest);
    view_.doneMark.visible = true;
    view_.doneMark.GetAnimator().Play("appear");
    SpillStars();
    if (isBuildStage) TurnToRocket();

    co_await Seconds(0.2);
    animator.Play("HideQuestPanelAnimation");
    if (isBuildStage) {
        co_await Seconds(0.5);
        playground_.PlayStageCompleteEffect();
        camera_.UnblockFingerInput();
    } else {
        while (animator.IsPlaying()) co_await NextFrame{};
    }
    chain_.Advance();
}

// From under the lowest panel that hangs below this one, as the Moon event's does, so that none falls on it.
void QuestPanelPresenter::SpillStars() {
    Particles& stars = view_.doneEffect;
    stars.position = starsHome_;
    const float below = layers_.HangingBottom() - view_.questPanel.CanvasBounds().Bottom();
    stars.SetCanvasPosition(stars.CanvasPosition() + Vec2{0, std::max(0.0F, below)});
    stars.Play();
}

void QuestPanelPresenter::TurnToRocket() {
    navigation_.ForceCloseCurrentScreen();
    const auto stage = playground_.GetCurrentStageNumber();
    if (!stage) return;
    camera_.MoveToPosition(playground_.GetRocketStagePosition(*stage));
    playground_.ShowOrHideRocketStage(*stage + 1, false);
}

void QuestPanelPresenter::UpdatePanelData() {
    const QuestState& quest = chain_.Current();
    view_.questPanel.visible = quest.questType != QuestType::undefined;
    if (!view_.questPanel.visible) return;
    const bool isNew = quest.questType != shown_.questType;
    if (isNew) Introduce(quest);
    if (isNew || quest.currentAmount != shown_.currentAmount || quest.lnCurrentAmount != shown_.lnCurrentAmount) {
        ShowAmount(quest);
        shown_ = quest;
    }
}

void QuestPanelPresenter::Introduce(const QuestState& quest) {
    view_.currentQuestField.SetText(TitleOf(quest, services_.player.CurrentLocation()));
    view_.questIcon.SetSprite(services_.art.Sprite(QuestIcon(quest.questType)));
    view_.doneMark.visible = false;
    view_.questPanel.GetAnimator().Play("ShowQuestPanelAnimation");
    services_.sounds.PlaySound(SceneSoundKey::new_quest);
}

void QuestPanelPresenter::ShowAmount(const QuestState& quest) {
    if (quest.IsRocketStage()) {
        const auto share = static_cast<float>((quest.lnCurrentAmount / quest.lnTargetAmount).Standard());
        const float progress = std::pow(Clamp01(share), StageCurve);
        view_.currentAmountField.SetText(fmt::format("{:.2f}%", progress * 100));
        view_.progressBar.Progress(progress);
    } else {
        view_.currentAmountField.SetText(fmt::format("{}/{}", quest.currentAmount, quest.targetAmount));
        view_.progressBar.Progress(static_cast<float>(quest.currentAmount) / static_cast<float>(quest.targetAmount));
    }
}

}  // namespace lw
