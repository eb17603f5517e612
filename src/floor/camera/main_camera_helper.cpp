#include "floor/camera/main_camera_helper.hpp"

#include "core/balance/settings_so.hpp"
#include "core/state/game_state.hpp"
#include "engine/scene/stage.hpp"
#include "floor/floor_geometry.hpp"

namespace lw {
namespace {

/// A short screen gives up sky until it reaches down to here, past the second line's unlock button.
constexpr float LowestInSightAtHome = FloorGeometry::LineOrigin(1).y - 45;

/// The lowest line that the floor shows: line 0 in the tutorial, afterwards the one below the last open line.
int DeepestShownLine(const GameState& state) {
    if (!state.IsTutorialFinished()) return 0;
    int deepest = 0;
    for (const CatwalkState& line : state.catwalkStates) {
        if (line.is_active) deepest = std::max(deepest, line.id + 1);
    }
    return std::min(deepest, SettingsSO::LineCount - 1);
}

}  // namespace

MainCameraHelper::MainCameraHelper(const Stage& stage, const GameState& state) : stage_(stage), state_(state) {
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

// Below the lines that are still to come there is only soil, so the cave is in reach once the last line shows.
float MainCameraHelper::GetBottomLimit() const {
    const int deepest = DeepestShownLine(state_);
    const float end = deepest == SettingsSO::LineCount - 1 ? FloorGeometry::BottomY - Margin
                                                           : FloorGeometry::LineBottom(deepest) + Margin;
    return std::max(GetHome(), end - HalfHeight());
}

float MainCameraHelper::HalfHeight() const {
    return stage_.Size().y / 2;
}

}  // namespace lw
