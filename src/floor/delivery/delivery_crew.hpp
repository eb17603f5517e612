#pragma once

#include <deque>

#include "floor/carriers/delivery_man_presenter.hpp"

namespace lw {

class DeliverySystem;
class FloorLayers;
class MinionSpawner;

/// The shop's owner, who throws money about when a delivery comes.
class ZarvoTuskPresenter {
public:
    explicit ZarvoTuskPresenter(Rig& skeleton) : skeleton_(skeleton) {}

    void ThrowMoney();

private:
    Rig& skeleton_;
    Subscription throw_;
};

/// The people of the shop: its owner, and a view for each delivery man.
class DeliveryCrew : Pinned {
public:
    DeliveryCrew(const Services& services, FloorLayers& floor, DeliverySystem& delivery,
                 const TutorScreenController& tutor, MinionSpawner& minionSpawner);

    /// There is at least one once the delivery system is prepared.
    std::deque<DeliveryManPresenter>& DeliveryManPresenters() { return men_; }
    void SetMenVisible(bool visible);

private:
    void AddMan(Porter& porter);
    void SpreadOut();
    void OnDelivery();

    const Services& services_;
    Node& layer_;
    const TutorScreenController& tutor_;
    MinionSpawner& minionSpawner_;
    ZarvoTuskPresenter owner_;
    std::deque<DeliveryManPresenter> men_;
    Subscriptions subscriptions_;
};

}  // namespace lw
