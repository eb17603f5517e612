/*
 * Draws the rocket's construction from the player's progress and celebrates each completed stage.
 * Every change of buildRocketProgress runs ConfigureView, which finds the stage, records it in
 * rocketStageCount and sets the pictures, stairs and sparks to match. PlayStageCompleteEffect has
 * to be called while the quest still names the finished stage, because it reads the stage number
 * from there. The first completion also opens up the main screen and later asks for a rating.
 */
#include "floor/rocket/playground_presenter.hpp"

#include <fmt/core.h>

#include "core/game/game_controller.hpp"
#include "core/player/player_data.hpp"
#include "core/quests/quest_chain.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "engine/animation/tween.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/ui/label.hpp"
#include "floor/camera/camera_shake.hpp"
#include "floor/rocket/minion_spawner.hpp"
#include "floor/rocket/rocket_site_geometry.hpp"
#include "shell/analytics/event_reporter.hpp"
#include "shell/sound/sounds_manager.hpp"

namespace lw {
namespace {

// Keeps a stage faintly visible even before any of it is built.
constexpr float FaintestStage = 0.1F;
constexpr float FireworkInterval = 0.26F;
constexpr float CelebrationSeconds = 2.8F;
constexpr double RateUsDelay = 3;

// Milestones are running totals, so the previous one is subtracted from both sides. With
// milestones of 100 and 300, a progress of 150 makes the second stage (150 - 100) / (300 - 100) =
// 0.25 built. The result can fall outside 0 to 1, and the caller clamps it.
float ShareBuilt(const PlayerData& player, std::size_t stage) {
    const auto& milestones = player.CurrentGameSettings().rocketStagesMilestones;
    const LargeNumber previous = stage > 0 ? milestones[stage - 1] : LargeNumber();
    const LargeNumber built = player.CurrentState().buildRocketProgress.Get() - previous;
    return static_cast<float>((built / (milestones[stage] - previous)).Standard());
}

}  // namespace

PlaygroundPresenter::PlaygroundPresenter(const Services& services, const RocketSiteLayout& view, MinionSpawner& minions,
                                         CameraShake& shake, GameController& controller)
    : services_(services), view_(view), minions_(minions), shake_(shake), controller_(controller) {
    view_.buildingSparks.Play();
    subscriptions_ += services.player.CurrentState().buildRocketProgress.Subscribe([this] { ConfigureView(); });
}

std::optional<std::size_t> PlaygroundPresenter::GetCurrentStageNumber() const {
    const QuestState& quest = services_.player.CurrentState().questState;
    if (!quest.IsRocketStage()) return std::nullopt;
    // Relies on the rocket quests standing next to each other in the enum in building order; the
    // first stage gives 0.
    return IndexOf(quest.questType) - IndexOf(QuestType::build_rocket_stage_1);
}

Vec2 PlaygroundPresenter::GetRocketStagePosition(std::size_t stage) const {
    return RocketSite::ToWorld(view_.rocketStages.at(stage)->position);
}

void PlaygroundPresenter::ShowOrHideRocketStage(std::size_t stage, bool show) {
    // A stage past the end is ignored, which lets PlayStageCompleteEffect ask for the next stage
    // even after the last one. The scale is separate from the visible flag that ConfigureView
    // sets, and a picture needs both to be seen.
    if (stage < view_.rocketStages.size()) view_.rocketStages[stage]->SetScale(show ? 1 : 0);
}

void PlaygroundPresenter::PlayStageCompleteEffect() {
    services_.sounds.PlaySound(SoundEffectKey::rocket_stage_build);
    shake_.InduceStress(1);
    const auto stage = GetCurrentStageNumber();
    if (!stage) return;
    // The last crumb of progress may have been too small for the property to tell.
    ConfigureView();
    Celebrate(*stage);
    ShowOrHideRocketStage(*stage + 1, true);
    // The flag also covers a player who completes a later stage without having had the main screen
    // opened.
    if (*stage == 0 || !services_.player.CurrentState().isFirstRocketStageBuilt) OpenMainScreen();
}

void PlaygroundPresenter::ChangeMinionsType() {
    minions_.Redress();
}

void PlaygroundPresenter::ConfigureView() {
    const auto stage = FindRocketStage(services_.player);
    RecordStage(stage);
    // With no stage under construction the index lies past the last picture, so the whole rocket
    // is shown.
    const std::size_t last = stage.value_or(view_.rocketStages.size());
    for (std::size_t i = 0; Node * picture : view_.rocketStages) {
        picture->visible = i++ <= last;
        // Resets the stage that was faded until now; ShowConstruction then fades only the current
        // one.
        picture->alpha = 1;
    }
    ActivateRocketBuildingStairs(last);
    view_.rocketStroke.visible = view_.craneLoad.visible = view_.buildingSparks.visible = stage.has_value();
    if (stage) ShowConstruction(*stage);
}

void PlaygroundPresenter::RecordStage(std::optional<std::size_t> stage) {
    const int number = stage ? static_cast<int>(*stage) : -1;
    const int before = std::exchange(services_.player.CurrentState().rocketStageCount, number);
    // ConfigureView runs on every bit of progress, so the event is sent only when the number
    // differs from the recorded one.
    if (stage && number != before) {
        services_.reporter.ReportEvent(EventKeys::stage_build, {{EventKeys::stage_number, number}});
    }
}

void PlaygroundPresenter::ShowConstruction(std::size_t stage) {
    Node& picture = *view_.rocketStages.at(stage);
    // A share of 0.04 is drawn at 0.1, 0.6 stays as it is, and anything above 1 becomes 1.
    picture.alpha = std::max(FaintestStage, Clamp01(ShareBuilt(services_.player, stage)));
    view_.buildingSparks.position = picture.position;
}

void PlaygroundPresenter::ActivateRocketBuildingStairs(std::size_t stage) {
    // Integer division adds a piece at every other stage: stage 0 shows one piece, stages 1 and 2
    // show two, and stages 3 and 4 show three.
    const std::size_t highest = (stage + 1) / 2;
    for (std::size_t i = 0; Node * piece : view_.rocketBuildingStairs) piece->visible = i++ <= highest;
}

void PlaygroundPresenter::Celebrate(std::size_t stage) {
    const auto& effect = view_.stageCompleteEffect;
    Node& picture = *view_.rocketStages.at(stage);
    const bool isLast = stage + 1 == view_.rocketStages.size();
    effect.bannerText.SetText(isLast ? "Rocket Complete!" : fmt::format("Stage #{} Complete!", stage + 1));
    effect.glory.position = effect.burst.position = picture.position;
    effect.glory.visible = effect.banner.visible = true;
    effect.glory.GetAnimator().Play("flourish");
    effect.banner.GetAnimator().Play("flourish");
    picture.GetAnimator().Play("slam");
    effect.confetti.Play();
    effect.dust.Play();

    Sequence show;
    // The waits add up, so the fireworks start at 0.26, 0.52, 0.78 seconds and so on.
    for (Particles* firework : effect.fireworks) show.Wait(FireworkInterval).Call([firework] { firework->Play(); });
    // The callback runs long after this method returns, which works because effect refers to the
    // layout itself and not to a local copy.
    show.At(CelebrationSeconds, [&effect] { effect.glory.visible = effect.banner.visible = false; });
    celebration_ = show.Play(services_.scheduler);
}

void PlaygroundPresenter::OpenMainScreen() {
    // Set ahead of the two checks and the save, so that the save includes the flag.
    services_.player.CurrentState().isFirstRocketStageBuilt = true;
    services_.player.CheckBottomPanelStatus();
    services_.player.CheckMainScreenUiAvailability();
    controller_.ForceSaveData();
    // The delay of 3 seconds outlasts the 2.8 seconds of the celebration, so the banner is gone
    // before the popup appears.
    subscriptions_ += services_.scheduler.After(RateUsDelay, [this] { controller_.ShowRateUsPopup(); });
}

}  // namespace lw
