#pragma once

#include <array>
#include <functional>

#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"

namespace lw {

class DeliveryPresenter;
class ProductionLines;
struct GameState;
struct Services;

/// Nudges a newcomer to upgrade the first line, the elevator and the shop, by turns, until all have reached level 10.
class TutorialReminderHelper : Pinned {
public:
    TutorialReminderHelper(const Services& services, ProductionLines& lines, DeliveryPresenter& delivery);

private:
    struct Reminder {
        std::function<int()> level;
        std::function<bool()> canShow;
        std::function<bool()> isActive;
        std::function<void(bool)> showOrHide;
        int repeatedShowCount = 0;
    };

    void Tick();
    void ShowCurrent();
    bool IsAnyUpgradeWithinReach() const;

    const GameState& state_;
    ProductionLines& lines_;
    DeliveryPresenter& delivery_;
    std::array<Reminder, 3> reminders_;
    std::size_t current_ = 0;
    /// Counts on from one tick to the next.
    int moves_ = 0;
    Subscription timer_;
};

}  // namespace lw
