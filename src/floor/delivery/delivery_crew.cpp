/*
 * Gives each porter that the delivery system announces a view, and answers an arrival at the shop
 * with thrown money and new minions. A new man takes the next lane, and the whole row is then
 * spread again. His arrivedAtShop leads back to OnDelivery.
 */
#include "floor/delivery/delivery_crew.hpp"

#include "core/delivery/delivery_system.hpp"
#include "engine/animation/rig.hpp"
#include "engine/scene/stage.hpp"
#include "floor/delivery/delivery_layout.hpp"
#include "floor/floor_layers.hpp"
#include "floor/rocket/minion_spawner.hpp"
#include "shell/sound/sounds_manager.hpp"

namespace lw {
namespace {

constexpr int MinionsPerDelivery = 5;
constexpr float ThrowSpeed = 2;
constexpr float SpaceBetweenMen = 80;

}  // namespace

void ZarvoTuskPresenter::ThrowMoney() {
    skeleton_.SetTimeScale(ThrowSpeed);
    skeleton_.Play("throwMoney", Rig::Repeat::Once);
    // The clip runs at double speed, so its length is halved: one of 3 seconds would end after
    // 1.5.
    throw_ = skeleton_.GetStage().scheduler.After(skeleton_.DurationOf("throwMoney") / ThrowSpeed, [this] {
        skeleton_.SetTimeScale(1);
        skeleton_.Play("idle");
    });
}

DeliveryCrew::DeliveryCrew(const Services& services, FloorLayers& floor, DeliverySystem& delivery,
                           const TutorScreenController& tutor, MinionSpawner& minionSpawner)
    : services_(services),
      layer_(floor.deliveryMen),
      tutor_(tutor),
      minionSpawner_(minionSpawner),
      owner_(LayOutShopStall(floor, services.art)) {
    subscriptions_ += delivery.deliveryManCreated.Subscribe([this](Porter* porter) { AddMan(*porter); });
    subscriptions_ +=
        delivery.milestoneReached.Subscribe([this] { services_.sounds.PlaySound(SoundEffectKey::milestone_reached); });
}

void DeliveryCrew::SetMenVisible(bool visible) {
    layer_.visible = visible;
}

void DeliveryCrew::AddMan(Porter& porter) {
    const DeliveryManLayout ui = LayOutDeliveryMan(layer_, services_.art, static_cast<int>(men_.size()));
    // A deque does not move its elements when it grows at the end, and the presenters rely on
    // that, as their handlers hold `this`.
    DeliveryManPresenter& man = men_.emplace_back(services_, ui, porter, tutor_);
    subscriptions_ += man.arrivedAtShop.Subscribe([this] { OnDelivery(); });
    SpreadOut();
}

void DeliveryCrew::SpreadOut() {
    // Centres the row: three men get -80, 0 and 80, two get -40 and 40. Needs at least one man,
    // because size() - 1 wraps round on an empty crew.
    float shift = -SpaceBetweenMen * static_cast<float>(men_.size() - 1) / 2;
    for (DeliveryManPresenter& man : men_) {
        man.SetShift(shift);
        shift += SpaceBetweenMen;
    }
}

void DeliveryCrew::OnDelivery() {
    minionSpawner_.SpawnMinions(MinionsPerDelivery);
    owner_.ThrowMoney();
}

}  // namespace lw
