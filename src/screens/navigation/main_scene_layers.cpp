#include "screens/navigation/main_scene_layers.hpp"

#include "engine/scene/stage.hpp"
#include "engine/ui/image.hpp"
#include "shell/widgets/theme.hpp"

namespace lw {
namespace {

Node& AddLayer(Node& parent) {
    return parent.Add({.anchor = Anchors::Fill});
}

/// The shares of the screen's height under which the columns stand in the sky above the shop's roof and above the
/// lift's wheel, with the camera at home.
constexpr float LeftShare = 0.22F;
constexpr float RightShare = 0.18F;
constexpr float SmallestScale = 0.55F;

/// From the screen's side to a column's middle, and from the screen's top to its first badge.
constexpr float ColumnInset = 88;
constexpr float ColumnTop = Theme::TopBarHeight + 18;
/// From the screen's side to the first docked badge, between docked badges, and from what is above them.
constexpr float RowInset = 10;
constexpr float RowGap = 4;
constexpr float RowTopGap = 10;
/// The band's shaded rim under the lowest badge or panel.
constexpr float BandRim = 24;

bool IsHanging(const Node* node) {
    return node->IsShown() && node->alpha > 0;
}

/// Grows to reach under the docked badges and the panels that hang under the wallet.
class DockBand final : public Image {
public:
    DockBand(Stage& stage, const MainSceneLayers& layers, const std::vector<const Node*>& ceilings)
        : Image(stage, "ui/bar-top"), layers_(layers), ceilings_(ceilings) {}

    void Arrange() override {
        float bottom = std::max(layers_.leftBadges.DockedBottom(), layers_.rightBadges.DockedBottom());
        for (const Node* panel : ceilings_)
            if (IsHanging(panel)) bottom = std::max(bottom, panel->CanvasBounds().Bottom());
        // From the screen's top, under the wallet, so that it reads as the wallet's own.
        position.y = -Parent()->CanvasBounds().y;
        size.y = bottom + BandRim;
    }

private:
    const MainSceneLayers& layers_;
    const std::vector<const Node*>& ceilings_;
};

BadgeColumn& AddBadgeColumn(Node& hud, bool isOnLeft, float share, const std::vector<const Node*>& ceilings) {
    return hud.Add<BadgeColumn>({.at = {isOnLeft ? ColumnInset : -ColumnInset, ColumnTop},
                                 .anchor = isOnLeft ? Anchors::TopLeft : Anchors::TopRight,
                                 .pivot = Pivots::Top},
                                share, isOnLeft, ceilings);
}

Image& AddDockBand(Node& hud, const MainSceneLayers& layers, const std::vector<const Node*>& ceilings) {
    auto& band = hud.Add<DockBand>(
        {.name = "dockBand", .anchor = Anchors::TopEdge, .pivot = Pivots::Top, .visible = false}, layers, ceilings);
    // What the band hides of the floor must not take a tap meant for the band.
    band.BlockInput();
    return band;
}

}  // namespace

BadgeColumn::BadgeColumn(Stage& stage, float share, bool isOnLeft, const std::vector<const Node*>& ceilings)
    : Column(stage, 8), share_(share), side_(isOnLeft ? 1.0F : -1.0F), ceilings_(ceilings) {}

void BadgeColumn::StandAside(const Node& badge, float top, float scale) {
    aside_ = &badge;
    asideTop_ = top;
    asideScale_ = scale;
}

void BadgeColumn::Arrange() {
    for (const auto& child : Children()) child->SetScale(1);
    Column::Arrange();
    // A strip under the wallet pushes the hud down, and leaves less sky.
    const float room = GetStage().Size().y * share_ - Parent()->CanvasBounds().y;
    Node* aside = nullptr;
    for (const auto& child : Children())
        if (child.get() == aside_ && child->visible && size.y > room) aside = child.get();
    if (aside) {
        // The rest of the column stands as though it were not there.
        aside->visible = false;
        Column::Arrange();
        aside->visible = true;
    }
    const float upright = std::max(SmallestScale, room / std::max(room, size.y));
    const float top = DockedTop() - CanvasPosition().y;
    float along = RowInset - ColumnInset;
    for (const auto& child : Children()) {
        if (!child->visible) continue;
        const Rect natural = child->Bounds();
        const Vec2 docked =
            Vec2{side_ * (along + natural.width * DockedScale / 2), top + natural.height * DockedScale / 2} -
            natural.Center() * DockedScale;
        along += natural.width * DockedScale + RowGap;
        const bool isAside = child.get() == aside;
        const Vec2 standing = isAside ? AsidePlace(*child, upright) : child->position * upright;
        child->position = Lerp(standing, docked, docking);
        child->SetScale(Lerp(isAside ? asideScale_ : upright, DockedScale, docking));
    }
}

Vec2 BadgeColumn::AsidePlace(const Node& badge, float upright) const {
    const Rect natural = badge.Bounds();
    const float top = Parent()->CanvasBounds().y + asideTop_ - CanvasPosition().y;
    const Vec2 middle{side_ * (size.x * upright / 2 + gap + natural.width * asideScale_ / 2),
                      top + natural.height * asideScale_ / 2};
    return middle - natural.Center() * asideScale_;
}

float BadgeColumn::DockedWidth() const {
    float width = 0;
    for (const auto& child : Children())
        if (child->visible) width += child->Bounds().width * DockedScale + RowGap;
    return width;
}

float BadgeColumn::DockedTop() const {
    const float screen = GetStage().Size().x;
    const float near = RowInset;
    const float far = RowInset + DockedWidth();
    const float left = side_ > 0 ? near : screen - far;
    const float right = side_ > 0 ? far : screen - near;
    // Below the wallet, and below whatever strip pushes the hud down under it.
    float top = Parent()->CanvasBounds().y + Theme::TopBarHeight;
    for (const Node* panel : ceilings_) {
        if (!IsHanging(panel)) continue;
        const Rect area = panel->CanvasBounds();
        if (area.x < right && left < area.Right()) top = std::max(top, area.Bottom());
    }
    return top + RowTopGap;
}

float BadgeColumn::DockedBottom() const {
    float tallest = 0;
    for (const auto& child : Children())
        if (child->visible) tallest = std::max(tallest, child->Bounds().height * DockedScale);
    return tallest > 0 ? DockedTop() + tallest : Parent()->CanvasBounds().y + Theme::TopBarHeight;
}

MainSceneLayers::MainSceneLayers(Stage& stage)
    : root_(AddLayer(stage.Canvas())),
      hud(AddLayer(*root_)),
      dockBand(AddDockBand(hud, *this, ceilings_)),
      leftBadges(AddBadgeColumn(hud, true, LeftShare, ceilings_)),
      rightBadges(AddBadgeColumn(hud, false, RightShare, ceilings_)),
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

float MainSceneLayers::HangingBottom() const {
    float bottom = hud.CanvasBounds().y + Theme::TopBarHeight;
    for (const Node* panel : ceilings_)
        if (IsHanging(panel)) bottom = std::max(bottom, panel->CanvasBounds().Bottom());
    return bottom;
}

void MainSceneLayers::SetDocking(float docking) {
    leftBadges.docking = rightBadges.docking = Clamp01(docking);
    dockBand.visible = docking > 0;
    dockBand.alpha = Clamp01(docking);
}

}  // namespace lw
