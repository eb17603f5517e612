#include "floor/camera/main_camera_helper.hpp"

#include "core/state/game_state.hpp"
#include "engine/scene/stage.hpp"
#include "floor/floor_geometry.hpp"

namespace lw {
namespace {

/// A short screen gives up sky until it reaches down to here, past the second line's unlock button.
constexpr float LowestInSightAtHome = FloorGeometry::LineOrigin(1).y - 45;

}  // namespace

MainCameraHelper::MainCameraHelper(const Stage& stage, const GameState& state) : stage_(stage) {
    following_ = state.tutorialStep.Subscribe([this, &state](TutorialSteps step) {
        if (step != TutorialSteps::None) canScroll_ = state.tutorialPhase != 0;
    });
}

float MainCameraHelper::GetHome() const {
    return std::max(HalfHeight(), LowestInSightAtHome - HalfHeight());
}

float MainCameraHelper::GetTopLimit() const {
    return FloorGeometry::TopY + Margin + HalfHeight();
}

float MainCameraHelper::GetBottomLimit() const {
    return FloorGeometry::BottomY - Margin - HalfHeight();
}

float MainCameraHelper::HalfHeight() const {
    return stage_.Size().y / 2;
}

}  // namespace lw
