#pragma once

#include <array>

#include "floor/minions/line_minion_presenter.hpp"

namespace lw {

class Image;
class Particles;
class Rig;
class StillLayer;

/// Everything on an open line that moves or grows with its milestones: belt, machine, basket, picture and worker.
/// Its origin is the line's, and so is that of the room's walls, which hold the picture and the belt's frame, for
/// those stand still between milestones and nothing is drawn between them and the walls.
class LineMachinery : public Node {
public:
    static constexpr LineMinionPresenter::Belt Belt{.end = {770, -96}, .length = 700, .hiddenBefore = 262};

    LineMachinery(Stage& stage, const Services& services, StillLayer& walls);

    /// By the milestone's position.
    void SetMilestone(int milestone);
    /// Gears and rollers turn and steam rises while the line works.
    void SetWorking(bool isWorking);
    void SetBasketFilled(bool isFilled) { basketMinions_.visible = isFilled; }
    void PushWorkerAnimation();
    void ChangeMinionsType();

private:
    const Services& services_;
    StillLayer& walls_;
    Image& picture_;
    Image& conveyor_;
    Node& rollers_;

public:
    Node& minionsParent;

private:
    Node& basketMinions_;
    Image& basket_;
    Image& machine_;
    Image& gear_;
    Particles& steam_;
    Rig& worker_;
    Particles& sparks_;
    std::array<MinionSkins*, 2> passengers_{};
    int milestone_ = -1;
};

}  // namespace lw
