#pragma once

#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"
#include "floor/lines/line_layout.hpp"

namespace lw {

class MinerGenerator;

/// Sells a locked line, for cash or for the rewarded ads that were watched anywhere in the game, and announces what
/// opening it has earned.
class UnlockNextCatwalkPresenter : Pinned {
public:
    UnlockNextCatwalkPresenter(const LineContext& context, MinerGenerator& line, Node& lockedGroup);

    Button& GetButton() const;

private:
    /// Zero while the line has no such offer.
    int AdsToUnlock() const;
    void ConfigureInactivePanelView();

    void UnlockWithCash();
    void UnlockWithAds();
    void OpenCatwalk();
    bool CompleteMoonTask();

    const LineContext& context_;
    MinerGenerator& line_;
    LineUnlockLayout view_;
    Subscriptions subscriptions_;
};

}  // namespace lw
