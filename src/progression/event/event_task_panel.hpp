#pragma once

#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"
#include "progression/event/event_layouts.hpp"
#include "shell/services.hpp"

namespace lw {

class MainSceneLayers;
class MainScreenNavigationSystem;

/// On the Moon only: shows how long the event lasts, and opens its tasks.
class EventTaskPanel : Pinned {
public:
    EventTaskPanel(const Services& services, MainSceneLayers& layers, MainScreenNavigationSystem& hub);

private:
    void Refresh();

    const Services& services_;
    EventTaskPanelLayout view_;
    Subscriptions subscriptions_;
};

}  // namespace lw
