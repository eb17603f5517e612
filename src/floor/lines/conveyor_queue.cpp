/*
 * Keeps a belt of pooled minions moving by placing them anew from the cycle's progress at each
 * call. The front one is dropped when a cycle ends, and the queue is filled up before the rest are
 * placed.
 */
#include "floor/lines/conveyor_queue.hpp"

#include <utility>

namespace lw {
namespace {

constexpr std::size_t QueueLength = 5;

}  // namespace

ConveyorQueue::ConveyorQueue(const Services& services, Node& minionsParent, const LineMinionPresenter::Belt& belt)
    : belt_(belt), pool_(0, [this, &services, &minionsParent](Pool<LineMinionPresenter>& pool) {
          return std::make_unique<LineMinionPresenter>(services, minionsParent, belt_, pool);
      }) {}

bool ConveyorQueue::Advance(float progress, double period) {
    // A fall in progress marks a new cycle, so several cycles between two calls count as one.
    const bool wrapped = progress < std::exchange(lastProgress_, progress);
    if (wrapped && !queue_.empty()) {
        queue_.front()->Drop();
        queue_.erase(queue_.begin());
    }
    while (queue_.size() < QueueLength) queue_.push_back(&pool_.Spawn());

    const float shift = LineMinionPresenter::CalculateShift(belt_, period);
    // With a shift of 100 and progress 0.25, the minions have 75, 175, 275, 375 and 475 left to
    // ride.
    float distanceLeft = (1 - progress) * shift;
    for (LineMinionPresenter* minion : queue_) minion->Ride(std::exchange(distanceLeft, distanceLeft + shift));
    return wrapped;
}

void ConveyorQueue::ChangeMinionsType() {
    for (LineMinionPresenter* minion : queue_) minion->ChangeMinionType();
}

}  // namespace lw
