/*
 * Builds the node trees of one production line and hands back references to the parts that other
 * code drives. BuildLineLayout puts two rooms under one root, a locked one and an open one, and
 * fills the open room with the machinery, the manager, the buttons and the hints.
 * BuildLineUnlockLayout then fills the locked room's group with the ways to open it, so it needs
 * the first layout's lockedGroup. The returned structs hold references into the tree and are of
 * use only while those nodes live.
 */
#include "floor/lines/line_layout.hpp"

#include <fmt/core.h>

#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "engine/scene/still_layer.hpp"
#include "floor/floor_geometry.hpp"
#include "floor/lines/line_machinery.hpp"
#include "floor/managers/manager_presenter.hpp"
#include "floor/signs/floor_signs.hpp"
#include "screens/tutorial/tutor_arrow.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/widgets/progress_bar_helper.hpp"

namespace lw {
namespace {

constexpr Vec2 RoomSize{905, 491};
// The remaining 491 - 412 = 79 units of the room lie below the origin. Since y grows downwards,
// what stands above the origin has a negative y.
constexpr float RoomHeightAboveOrigin = 412;
constexpr Vec2 RoomCenter{452, -196};
// Integer division by this picks the background: ids 0 to 4 get number 0, ids 5 to 9 get number 1.
constexpr int LinesPerBackground = 5;

/// Makes the node cover the area, in its parent's coordinates, which its children keep.
void Cover(Node& node, const Rect& area) {
    node.size = area.Size();
    // The pivot is the parent's origin as a fraction of the area, so the node's own origin stays
    // on the parent's and the children need no shift. An area from x = -50 with a width of 200
    // gives 50 / 200 = 0.25. The area must have a width and a height other than zero.
    node.pivot = {-area.x / area.width, -area.y / area.height};
}

struct Room {
    Node& group;
    StillLayer& walls;
};

/// The walls and fittings of a room stand still and are drawn once; what works and what answers a tap goes over them,
/// in its group.
Room AddRoom(Node& root, const AssetsProvider& art, const std::string& background, int id, bool isOpen) {
    Node& room = root.Add();
    auto& walls = room.Add<StillLayer>();
    // The background goes in first, beneath the other fittings, and its bounds alone set the area
    // that the walls cover. Fittings added later do not widen it.
    const Rect inside = walls.Add<Image>({}, background).Bounds();
    Cover(walls, inside);
    if (isOpen) walls.Add<Image>({.at = {142, -408}, .scale = 0.9F}, art.Sprite("line/lamp"));
    constexpr Vec2 CeilingAt{0, -410};
    const Node& ceiling = walls.Add<Image>({.at = CeilingAt}, art.Sprite("line/ceiling"));
    // Clear of the screen's left edge, where the badges float and the tutorial's arrow stands over the worker.
    walls.Add<Image>({.at = {230, -364}}, art.Sprite("line/number-plate"))
        .Add<Label>({.name = "lineNumberText", .at = {0, -1}, .size = {52, 52}}, std::to_string(id + 1),
                    Theme::Tag.Sized(38));
    if (isOpen) walls.Add<Image>({.at = {504, -228}}, art.Sprite("line/balcony"));
    // The ceiling reaches over the floor of the room above, where the walls' texture cannot hold it.
    const float top = CeilingAt.y + ceiling.Bounds().y;
    // A smaller y is higher up. With the walls' top at -412 and the ceiling's at -430, the
    // overhang covers the 18 units between them. It hangs on the room and not on the walls, whose
    // texture ends at -412.
    if (top < inside.y) {
        Node& overhang = room.Add();
        Cover(overhang, Rect::Between({inside.x, top}, {inside.Right(), inside.y}));
        // The second ceiling is the whole sprite at the same place as the first. Clipping leaves
        // only the strip above the walls, which joins the part drawn there without a seam or a
        // double image.
        overhang.clipsChildren = true;
        overhang.Add<Image>({.at = CeilingAt}, art.Sprite("line/ceiling"));
    }
    return {room, walls};
}

// Arrow and hand share a root that starts hidden. The root's flag shows or hides the hint as a
// whole, and the flags of the two choose its look; LinePresenter::UpdateProduceReminder sets all
// three.
LineLayout::ProduceHint AddProduceHint(Node& room) {
    Node& root = room.Add({.visible = false});
    TutorArrow& arrow = AddHint(root, "produceMinionReminder", {100, -204});
    TutorArrow& hand = AddHint(root, "produceMinionReminder", {112, -62});
    hand.arrow.SetSprite("tutorial/hand");
    return {root, arrow, hand};
}

}  // namespace

LineLayout BuildLineLayout(Node& layer, const LineContext& context, int id) {
    const AssetsProvider& art = context.services.art;
    // The pivot puts the root's origin 412 / 491, about 0.84, of the way down the room, on the
    // line's origin. All positions below are measured from that point.
    Node& root = layer.Add({.name = fmt::format("line{}", id + 1),
                            .at = FloorGeometry::LineOrigin(id),
                            .size = RoomSize,
                            .pivot = {0, RoomHeightAboveOrigin / RoomSize.y}});
    root.culled = true;
    const AssetsProvider::LineBackground background = art.GetLineBackground(id / LinesPerBackground);
    // Both rooms are built whatever the line's state, and LinePresenter shows one of them at a
    // time. Opening a line is thus a switch of visibility and builds nothing new.
    Node& locked = AddRoom(root, art, background.inactive, id, false).group;
    const Room openRoom = AddRoom(root, art, background.active, id, true);
    Node& open = openRoom.group;
    // The machinery gets the walls as well as its own node, because its still parts are added to
    // them.
    auto& machinery = open.Add<LineMachinery>({}, context.services, openRoom.walls);
    // Manager and hire hint hang on this node, so hiding it hides both. Their positions are
    // relative to it: the hint at {-52, -100} stands at {446, -328} in the room.
    Node& managerPlace = open.Add({.at = {498, -228}});
    // Braced initialisers run in the order written, and those that call Add put a node into the
    // tree, so moving a field also changes the order of siblings. The confetti hangs on the root
    // and not on a room, so it is seen whichever room shows.
    return {
        .root = root,
        .lockedGroup = locked,
        .openGroup = open,
        .machinery = machinery,
        .activateCatwalkButton = open.Add({.name = "activateCatwalkButton", .at = {100, -96}, .size = {196, 224}}),
        .managerPlace = managerPlace,
        .manager =
            managerPlace.Add<ManagerPresenter>({.name = "managerPresenter", .pivot = Pivots::Bottom, .scale = 0.74F},
                                               context.services, context.hub, ManagerType::catwalk),
        .money = open.Add<MoneyBubble>({.at = {808, -226}}, art.CashIcon(), "amountMoneyText"),
        .upgradeButton =
            open.Add<LevelButton>({.name = "upgradeButton", .at = {794, -334}}, art.CashIcon(),
                                  LevelButton::Names{"buttonLevelText", "upgradeCostText", "upgradeArrow"}),
        .produceMinionReminder = AddProduceHint(open),
        .upgradeLineReminder = AddHint(open, "upgradeLineReminder", {690, -310}, ArrowPosition::left),
        .hireManagerReminder = AddHint(managerPlace, "hireManagerReminder", {-52, -100}, ArrowPosition::left),
        .confetti = root.Add<Particles>({.at = RoomCenter}, "confetti"),
    };
}

// All the ways to open the line are added at once. UnlockNextCatwalkPresenter later shows those
// that apply by setting their visibility.
LineUnlockLayout BuildLineUnlockLayout(Node& lockedGroup, const AssetsProvider& art) {
    constexpr Vec2 ButtonSize{420, 164};
    auto& offers = lockedGroup.Add<Column>({.at = RoomCenter}, 2);
    // A plain node of the common size stands in the column, because the button inside it is
    // scaled: 600 by 236 at 0.7 comes to 420 by about 165, which matches the free button.
    Node& cashButtonPlace = offers.Add({.name = "unlockWithCashButton", .size = ButtonSize});
    auto& freeButton = offers.Add<TextButton>({.name = "unlockWithAdsButton", .size = ButtonSize}, Tone::Purple,
                                              "Unlock Free", "icons/unlock");
    // This runs from the start, even while the button is hidden, so showing the button is all it
    // takes to present the free offer.
    freeButton.GetAnimator().Play("beckon");
    Node& cashPanel = offers.Add<Label>({.name = "unlockWithCashPanel", .size = {100, 40}}, "or", Theme::Tag);
    Node& adsPanel = offers.Add<Image>({.name = "unlockWithAdsPanel", .size = {760, 156}}, "ui/pill");
    auto& progressRow = adsPanel.Add<Row>({.at = {0, 24}}, 14);
    Node& adsIcon = progressRow.Add<Image>({.name = "adsIcon", .size = {64, 64}}, "icons/ad");
    auto& bar = progressRow.Add<ProgressBarHelper>({.size = {560, 50}}, Tone::Purple);
    return {
        .unlockButton = cashButtonPlace.Add<BuyButton>({.name = "unlockButton", .size = {600, 236}, .scale = 0.7F},
                                                       "Unlock", art.CashIcon(), "unlockPriceText"),
        .unlockWithCashButton = cashButtonPlace,
        .unlockWithCashPanel = cashPanel,
        .unlockWithAdsButton = freeButton,
        .unlockWithAdsPanel = adsPanel,
        .watchAdsLabelText = adsPanel.Add<Label>({.name = "watchAdsLabelText", .at = {0, -36}, .size = {690, 50}}, "",
                                                 Theme::OnDark.Sized(35)),
        .adsIcon = adsIcon,
        .adsProgress = bar,
        .adsCounterText = bar.AddLabel("adsCounterText"),
    };
}

}  // namespace lw
