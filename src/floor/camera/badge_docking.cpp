/*
 * Moves a linear progress towards docked or undocked each late frame, depending on the camera's
 * height, and passes it on eased.
 */
#include "floor/camera/badge_docking.hpp"

#include "engine/time/scheduler.hpp"
#include "floor/camera/drag_camera.hpp"
#include "screens/navigation/main_scene_layers.hpp"

namespace lw {

BadgeDocking::BadgeDocking(Scheduler& scheduler, const DragCamera& camera, MainSceneLayers& layers)
    : camera_(camera), layers_(layers) {
    frames_ = scheduler.EveryLateFrame([this](float seconds) { Update(seconds); });
    // A whole glide's time puts the badges in place without a visible glide.
    Update(GlideSeconds);
}

void BadgeDocking::Update(float seconds) {
    const bool isAway = camera_.Y() > camera_.Limits().GetHome() + AwayFromHome;
    const float step = seconds / GlideSeconds;
    progress_ = Clamp01(progress_ + (isAway ? step : -step));
    // Smoothstep: 0.25 becomes about 0.16.
    layers_.SetDocking(progress_ * progress_ * (3 - 2 * progress_));
}

}  // namespace lw
