#pragma once

#include <functional>

#include "core/money/large_number.hpp"
#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"
#include "floor/lines/line_layout.hpp"

namespace lw {

class MinerGenerator;

/// Sells a line its manager, and hints at the hire while the first line is the only one. That hint stands alone: the
/// hint to tap the worker gives way to it, since a manager will do the tapping.
class LineManagerOffer : Pinned {
public:
    /// `onHintHidden` lets the worker's hint come back.
    LineManagerOffer(const Services& services, MinerGenerator& line, const LineLayout& view,
                     std::function<void()> onHintHidden);

private:
    LargeNumber Price() const;
    void OnManagerAvailable();
    void Hire();
    void HideHint();

    const Services& services_;
    MinerGenerator& line_;
    ManagerPresenter& manager_;
    Node& hint_;
    Node& produceHint_;
    std::function<void()> onHintHidden_;
    Subscriptions subscriptions_;
};

}  // namespace lw
