#include "screens/navigation/main_scene_layers.hpp"

#include "engine/scene/stage.hpp"
#include "shell/widgets/theme.hpp"

namespace lw {
namespace {

Node& AddLayer(Node& parent) {
    return parent.Add({.anchor = Anchors::Fill});
}

/// Shrinks when its badges would take more than their share of the screen's height.
class BadgeColumn final : public Column {
public:
    BadgeColumn(Stage& stage, float share) : Column(stage, 8), share_(share) {}

    void Arrange() override {
        Column::Arrange();
        const float room = GetStage().Size().y * share_;
        SetScale(std::max(SmallestScale, room / std::max(room, size.y)));
    }

private:
    static constexpr float SmallestScale = 0.7F;

    float share_;
};

/// The sky above the shop's roof and above the lift's, with the camera at home.
constexpr float LeftShare = 0.22F;
constexpr float RightShare = 0.24F;

Column& AddBadgeColumn(Node& hud, Anchor corner, float x, float share) {
    return hud.Add<BadgeColumn>({.at = {x, Theme::TopBarHeight + 18}, .anchor = corner, .pivot = Pivots::Top}, share);
}

}  // namespace

MainSceneLayers::MainSceneLayers(Stage& stage)
    : root_(AddLayer(stage.Canvas())),
      hud(AddLayer(*root_)),
      leftBadges(AddBadgeColumn(hud, Anchors::TopLeft, 88, LeftShare)),
      rightBadges(AddBadgeColumn(hud, Anchors::TopRight, -88, RightShare)),
      tabs(AddLayer(*root_)),
      bottomBar(AddLayer(*root_)),
      rain(AddLayer(*root_)),
      popups(AddLayer(*root_)),
      topBar(AddLayer(*root_)),
      effects(AddLayer(*root_)) {}

void MainSceneLayers::ReserveBelowTopBar(float height) {
    for (Node* layer : {&hud, &tabs, &popups}) {
        layer->position.y = height / 2;
        layer->size.y = -height;
    }
}

}  // namespace lw
