#include "screens/navigation/main_scene_layers.hpp"

#include "engine/scene/stage.hpp"
#include "shell/widgets/theme.hpp"

namespace lw {
namespace {

Node& AddLayer(Node& parent) {
    return parent.Add({.anchor = Anchors::Fill});
}

Column& AddBadgeColumn(Node& hud, Anchor corner, float x) {
    return hud.Add<Column>({.at = {x, Theme::TopBarHeight + 18}, .anchor = corner, .pivot = Pivots::Top}, 18);
}

}  // namespace

MainSceneLayers::MainSceneLayers(Stage& stage)
    : root_(AddLayer(stage.Canvas())),
      hud(AddLayer(*root_)),
      leftBadges(AddBadgeColumn(hud, Anchors::TopLeft, 90)),
      rightBadges(AddBadgeColumn(hud, Anchors::TopRight, -88)),
      tabs(AddLayer(*root_)),
      bottomBar(AddLayer(*root_)),
      popups(AddLayer(*root_)),
      topBar(AddLayer(*root_)),
      effects(AddLayer(*root_)) {}

}  // namespace lw
