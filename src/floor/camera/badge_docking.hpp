#pragma once

#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"

namespace lw {

class DragCamera;
class MainSceneLayers;
class Scheduler;

/// With the camera at home the badges stand in the sky down both sides. Once it moves down the floor, where lines,
/// the shaft and their buttons reach the screen's edges, the badges glide into the band under the wallet, and back
/// when it comes home.
class BadgeDocking : Pinned {
public:
    BadgeDocking(Scheduler& scheduler, const DragCamera& camera, MainSceneLayers& layers);

    /// So far below home the sky has left the badges' place.
    static constexpr float AwayFromHome = 16;
    static constexpr float GlideSeconds = 0.3F;

private:
    void Update(float seconds);

    const DragCamera& camera_;
    MainSceneLayers& layers_;
    /// Runs evenly from 0 to 1 over the glide; the badges ease along it.
    float progress_ = 0;
    Subscription frames_;
};

}  // namespace lw
