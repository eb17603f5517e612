#pragma once

#include "core/game/rate_us.hpp"
#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"
#include "screens/messages/message_layouts.hpp"
#include "shell/services.hpp"

namespace lw {

class MainScreenNavigationSystem;
class ScreenPresenter;

/// Asks for a rating and records the answer. Only an answer closes it.
class RateUsPopup : Pinned {
public:
    RateUsPopup(const Services& services, MainScreenNavigationSystem& hub);

private:
    /// The values are what analytics hears.
    enum class Answer { Closed = 0, No = 1, Yes = 5 };

    void Rate();
    void Postpone(Answer answer);
    void Conclude(Answer answer);

    const Services& services_;
    ScreenPresenter& screen_;
    RateUsLayout view_;
    RateUsReason showReason_ = RateUsReason::first_show;
    Subscriptions subscriptions_;
};

}  // namespace lw
