#pragma once

#include "floor/minions/line_minion_presenter.hpp"

namespace lw {

/// The five minions on a line's belt. They move up one place in a cycle, and at its end the first one drops.
class ConveyorQueue : Pinned {
public:
    ConveyorQueue(const Services& services, Node& minionsParent, const LineMinionPresenter::Belt& belt);

    /// True if a cycle has ended since the last call. While nobody looks, it need not be called at all.
    bool Advance(float progress, double period);
    void ChangeMinionsType();

private:
    LineMinionPresenter::Belt belt_;
    Pool<LineMinionPresenter> pool_;
    /// Front first.
    std::vector<LineMinionPresenter*> queue_;
    float lastProgress_ = 0;
};

}  // namespace lw
