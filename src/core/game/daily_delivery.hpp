#pragma once

#include "core/player/core_context.hpp"
#include "engine/signals/signal.hpp"

namespace lw {

/// Thirty days of uranium. The days are kept on the Earth's state, because a Moon state is dropped with its event,
/// and a day is only ever marked received in the same step that pays it.
class DailyDelivery {
public:
    explicit DailyDelivery(const CoreContext& context) : context_(context) {}

    /// Takes the offer: pays the first day's uranium and lays out the other days.
    void Begin(int firstDayUranium);

    /// Pays the days that have come and gives the amount. After the last day the offer can be taken again.
    int Claim();

    Signal<> ended;

private:
    CoreContext context_;
};

}  // namespace lw
