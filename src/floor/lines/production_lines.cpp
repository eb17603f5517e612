/*
 * Makes a LinePresenter when the mining system shows a line, drops it when the line is hidden, and
 * animates the views near the camera on late frames. The views sit in an array indexed by the
 * line's id, where an empty slot means that the line does not show.
 */
#include "floor/lines/production_lines.hpp"

#include "core/mining/miner_system.hpp"
#include "core/player/player_data.hpp"
#include "engine/scene/stage.hpp"
#include "floor/floor_geometry.hpp"
#include "floor/floor_layers.hpp"
#include "floor/lines/first_line_tutorial.hpp"
#include "floor/lines/line_presenter.hpp"

namespace lw {

ProductionLines::ProductionLines(const LineContext& context, MinerSystem& mining, FloorLayers& floor)
    : context_(context), layer_(floor.lines) {
    subscriptions_ += mining.lineShown.Subscribe([this](MinerGenerator* line) { Show(*line); });
    subscriptions_ += mining.lineHidden.Subscribe([this](MinerGenerator* line) { views_.at(line->MinerId()).reset(); });
    subscriptions_ += context.services.scheduler.EveryLateFrame([this] { AnimateLinesInSight(); });
}

// The header only declares LinePresenter and FirstLineTutorial, and unique_ptr needs their full
// types to delete them, so the destructor is defined here.
ProductionLines::~ProductionLines() = default;

void ProductionLines::Show(MinerGenerator& line) {
    // The view keeps a reference to the context, so it gets this object's own copy and not the
    // constructor's argument. The slot must be filled before FirstLine is called below.
    views_.at(line.MinerId()) = std::make_unique<LinePresenter>(context_, layer_, line);
    if (line.MinerId() == 0 && !context_.services.player.CurrentState().IsTutorialFinished()) {
        tutorial_ = std::make_unique<FirstLineTutorial>(context_, FirstLine());
    }
}

void ProductionLines::AnimateLinesInSight() {
    const Stage& stage = layer_.GetStage();
    // The distance is taken to a line's origin, while its room reaches away from that point. The
    // extra spacing keeps a line moving when its origin has left the screen but part of its room
    // has not.
    const float reach = stage.Size().y / 2 + FloorGeometry::LineSpacing;
    for (int id = 0; id < std::ssize(views_); ++id) {
        const float distance = std::abs(FloorGeometry::LineOrigin(id).y - stage.CameraCenter().y);
        if (distance < reach && views_[id]) views_[id]->Animate();
    }
}

void ProductionLines::ChangeMinionsType() {
    for (const auto& view : views_) {
        if (view) view->ChangeMinionsType();
    }
}

}  // namespace lw
