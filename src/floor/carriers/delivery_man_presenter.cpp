/*
 * Draws one delivery man from the calls that CarrierPresenter makes: his load, his place, his
 * looks and, at the shop, the sum that rises over him. IsLoaded settles both his direction and his
 * animation, so the rig, the trolley and the dust agree. The constructor begins to follow the
 * porter, and SetShift can move him aside later. Entering Uploading in live time emits
 * arrivedAtShop, by which others join in the delivery.
 */
#include "floor/carriers/delivery_man_presenter.hpp"

#include <array>

#include <fmt/core.h>

#include "core/delivery/porter.hpp"
#include "core/money/money_text.hpp"
#include "core/player/player_data.hpp"
#include "engine/animation/particles.hpp"
#include "engine/animation/rig.hpp"
#include "engine/animation/tween.hpp"
#include "engine/base/random.hpp"
#include "floor/signs/floor_signs.hpp"
#include "shell/assets/assets_provider.hpp"

namespace lw {
namespace {

constexpr float FactMoneyRise = 50;
constexpr float FactMoneyPopSeconds = 0.05F;

std::string_view AnimationFor(bool isWalking, bool towardsShop) {
    if (isWalking) return towardsShop ? "walk_cycle" : "walk_cycle_back";
    return towardsShop ? "wait" : "wait_back";
}

}  // namespace

std::string DeliveryManRig(MinionTheme theme) {
    // By theme. The Moon's own man is the location's version of the plain one.
    static constexpr std::array Endings{"", "-themed", "-vostrel", "-kelmor", "-pibbet", "-quillon", ""};
    // `at` throws for an index past the seven endings, so a new theme needs an entry here too.
    // Index 1 gives "people/delivery-man-themed".
    return fmt::format("people/delivery-man{}", Endings.at(IndexOf(theme)));
}

DeliveryManPresenter::DeliveryManPresenter(const Services& services, const DeliveryManLayout& ui, Porter& porter,
                                           const TutorScreenController& tutor)
    : CarrierPresenter(services, tutor, ui.carrier, EventKeys::deliveryman_clicked),
      ui_(ui),
      factMoneyRestY_(ui.factMoney.position.y) {
    GameState& state = services.player.CurrentState();
    // The handlers reach this class's overrides, which use ui_ and factMoneyRestY_. Both are set
    // by now; in the base's constructor this call would come too early.
    Follow(porter, state.DeliveryState);
    taps_ = Root().Events().tapped.Subscribe([this, &state] {
        if (!state.IsTutorialFinished()) HandleClick();
    });
    // Once a manager runs him, a tap could at most make a sound, and after the tutorial it does nothing at all; so it
    // goes on to the minion or the floor behind him. Hiring the manager moves the tutorial on.
    tutorialSteps_ = state.tutorialStep.Subscribe([this, &state](TutorialSteps) {
        Root().catchesHits = !state.IsTutorialFinished() && !GetPorter().State().is_auto;
    });
}

void DeliveryManPresenter::SetShift(float shift) {
    shift_ = shift;
    // Redrawn at once, because a man who stands still gets no new distance to bring the shift into
    // effect.
    ShowDistance(GetPorter().State().progressDistance.Get());
}

void DeliveryManPresenter::UpdateCurrentSkeletonAnimation() {
    const int tool = services_.player.CurrentState().currentToolType.Get();
    ui_.skeleton.SetRig(services_.art.Rig(DeliveryManRig(services_.player.GetCurrentMinionTheme())));
    if (IsLoaded()) ui_.skeleton.SetSkin(fmt::format("tool_{}", tool));
    ui_.skeleton.Play(AnimationFor(GetPorter().GetStateName() == StateNames::Moving, IsLoaded()));
}

bool DeliveryManPresenter::IsLoaded() const {
    // Uploading counts as loaded, so he goes on facing the shop while he unloads.
    return GetPorter().IsGoHome() || GetPorter().GetStateName() == StateNames::Uploading;
}

void DeliveryManPresenter::ShowLoad(LargeNumber money) {
    ui_.moneyBubble.SetAmount(money);
    ui_.moneyBubble.visible = !money.IsZero();
}

void DeliveryManPresenter::ShowDistance(float distance) {
    // A distance of 1.2 is drawn as 1, at the warehouse end. The shift comes on top and is not
    // clamped.
    ui_.StandAt(Clamp01(distance), shift_);
}

void DeliveryManPresenter::ShowState() {
    UpdateCurrentSkeletonAnimation();
    ui_.Face(IsLoaded());
    ui_.dust.Stop();
    if (GetPorter().GetStateName() == StateNames::Moving) ui_.dust.Play();
}

void DeliveryManPresenter::OnStateEntered() {
    if (GetPorter().GetStateName() != StateNames::Uploading) return;
    arrivedAtShop.Emit();
    ShowFactMoneyText();
}

void DeliveryManPresenter::ShowFactMoneyText() {
    PriceTag& sign = ui_.factMoney;
    sign.amount.SetText("+" + Utils::LNToString(GetPorter().CalculateMoneyWithBoosters()));
    // Place and scale are set back first, since a new unload may come while the last motion is
    // halfway.
    sign.position.y = factMoneyRestY_;
    sign.SetScale(0);
    const Vec2 top{sign.position.x, factMoneyRestY_ - FactMoneyRise};
    // Lasts 0.55 to 0.85 seconds: a wait, a growth and a shrinking of 0.05 each, and a rise of 0.4
    // to 0.7.
    factMoneyMotion_ = Sequence()
                           .Wait(FactMoneyPopSeconds)
                           .Call([&sign] { sign.visible = true; })
                           .Then(ScaleTo(sign, 1, FactMoneyPopSeconds))
                           .Then(MoveTo(sign, top, services_.random.Range(0.4F, 0.7F)))
                           .Then(ScaleTo(sign, 0, FactMoneyPopSeconds))
                           .Call([&sign] { sign.visible = false; })
                           .Play(services_.scheduler);
}

}  // namespace lw
