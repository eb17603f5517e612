#pragma once

#include "core/money/large_number.hpp"
#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"
#include "floor/lines/line_layout.hpp"

namespace lw {

class MinerGenerator;

/// Sells a line its manager, and hints at the hire while the first line is the only one.
class LineManagerOffer : Pinned {
public:
    LineManagerOffer(const Services& services, MinerGenerator& line, const LineLayout& view);

private:
    LargeNumber Price() const;
    void OnManagerAvailable();
    void Hire();

    const Services& services_;
    MinerGenerator& line_;
    ManagerPresenter& manager_;
    Node& hint_;
    Subscriptions subscriptions_;
};

}  // namespace lw
