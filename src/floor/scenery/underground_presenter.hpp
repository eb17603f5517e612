#pragma once

#include <deque>

#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"
#include "shell/services.hpp"

namespace lw {

class FloorLayers;
class Rig;

/// One creature of the cave. It sleeps until it is woken, and answers a tap only while it is awake.
class AlligatorHelper : Pinned {
public:
    AlligatorHelper(const Services& services, Rig& skeleton);

    void Wake();

private:
    void OnTapped();

    const Services& services_;
    Rig& skeleton_;
    double soundEndsAt_ = 0;
    Subscription taps_;
};

/// Wakes one of the cave's creatures at once, and another from time to time.
class UndergroundPresenter : Pinned {
public:
    UndergroundPresenter(const Services& services, FloorLayers& floor);

private:
    void WakeOneAfter(int seconds);

    const Services& services_;
    std::deque<AlligatorHelper> alligators_;
    Subscription timer_;
};

}  // namespace lw
