/*
 * Feeds hand-built pictures to CheckLayout and compares the kinds of fault it finds. A Picture
 * collects nodes from back to front, and a test may then change them and ask again, so that one
 * picture shows both sides of a rule. Covering is not worked out from the rectangles: a test
 * states it through Cover. The rectangles still matter for texts, bars and popups.
 */
#include "gallery/layout_check.hpp"

#include <gmock/gmock.h>

namespace lw {
namespace {

using Kind = LayoutFault::Kind;

// In pixels, width before height; the pictures below place things against its edges at 500 and
// 1000.
constexpr PixelSize Window{500, 1000};

/// Builds a picture's nodes back to front. Each adder answers the new node's place.
class Picture {
public:
    // A box catches taps unless told otherwise. Tests turn that off to show that a node which lets
    // taps through hides nothing behind it.
    std::size_t Box(Rect area, std::optional<std::size_t> parent = {}, bool catches = true) {
        return Add({.name = "box", .area = area, .parent = parent, .catches = catches});
    }
    // The letters serve as the node's area too, so the text has no margin of its own.
    std::size_t Text(const std::string& text, Rect letters, std::optional<std::size_t> parent = {}) {
        return Add({.name = text + "Text", .text = text, .area = letters, .parent = parent, .letters = letters});
    }
    std::size_t Button(std::string name, Rect area, std::optional<std::size_t> parent = {}) {
        return Add({.name = std::move(name), .area = area, .tappable = true, .parent = parent, .catches = true});
    }
    /// The node at `cover` takes `points` of the control's nine, and perhaps its centre.
    void Cover(std::size_t control, std::size_t cover, int points, bool centre = true) {
        // The cover's name and area are copied as they are now. A later change to the covering
        // node leaves this copy as it was, so a test that needs the new values in it must call
        // Cover again.
        nodes[control].tappable = false;
        nodes[control].coveredBy = {cover, nodes[cover].name, nodes[cover].area, points, centre};
    }

    // Runs the check afresh on the nodes as they stand, and keeps the order of the faults, which
    // ElementsAre compares.
    std::vector<Kind> Faults() const {
        std::vector<Kind> kinds;
        for (const LayoutFault& fault : CheckLayout(nodes, Window).faults) kinds.push_back(fault.kind);
        return kinds;
    }

    std::vector<SeenNode> nodes;

private:
    // Gives an index and not a reference, since a later push_back may move the nodes.
    std::size_t Add(SeenNode node) {
        nodes.push_back(std::move(node));
        return nodes.size() - 1;
    }
};

TEST(LayoutCheck, FindsTextsThatOverlapUnlessOneHoldsOrHidesTheOther) {
    // Common spans x 60 to 180 and Epic 170 to 250, while their heights share y 70 to 90. The
    // overlap is 10 by 20, and a common parent does not excuse it.
    Picture siblings;
    const auto card = siblings.Box({50, 50, 300, 200});
    siblings.Text("Common", {60, 60, 120, 30}, card);
    siblings.Text("Epic", {170, 70, 80, 30}, card);
    EXPECT_THAT(siblings.Faults(), testing::ElementsAre(Kind::OverlappingTexts));

    // Common ends at 180 and Epic begins at 179.5, so half a pixel of overlap is let pass.
    Picture touching;
    touching.Text("Common", {60, 60, 120, 30});
    touching.Text("Epic", {179.5F, 60, 80, 30});
    EXPECT_THAT(touching.Faults(), testing::IsEmpty());

    // The second text lies wholly on the first, but as its child it counts as part of it.
    Picture held;
    const auto price = held.Text("Price 100", {60, 60, 200, 30});
    held.Text("100", {180, 60, 80, 30}, price);
    EXPECT_THAT(held.Faults(), testing::IsEmpty());

    // The panel comes after Level 1 and covers it whole, so the two texts are not seen together.
    // Once the panel lets taps through, it no longer counts as hiding the text, and the overlap is
    // a fault.
    Picture underPopup;
    underPopup.Text("Level 1", {60, 60, 120, 30});
    const auto panel = underPopup.Box({0, 40, 500, 300});
    underPopup.Text("Welcome back", {100, 60, 300, 40}, panel);
    EXPECT_THAT(underPopup.Faults(), testing::IsEmpty());
    underPopup.nodes[panel].catches = false;
    EXPECT_THAT(underPopup.Faults(), testing::ElementsAre(Kind::OverlappingTexts));
}

TEST(LayoutCheck, FindsTextsThatRunOutOfTheirBoxOrTheWindow) {
    Picture picture;
    // The button spans x 100 to 200 and y 100 to 150. The first text runs from 90 to 210 and
    // sticks out on both sides, whereas Bonus! starts at y 160, wholly below the button, and
    // passes. The last text ends at 520, beyond the window's 500.
    const auto button = picture.Box({100, 100, 100, 50});
    picture.Text("Watch the ad", {90, 110, 120, 30}, button);
    picture.Text("Bonus!", {110, 160, 80, 30}, button);
    picture.Text("Time left: 2h", {420, 300, 100, 30});
    EXPECT_THAT(picture.Faults(), testing::ElementsAre(Kind::TextOutsideItsBox, Kind::TextOutsideTheWindow));

    // The text runs from y 990 to 1010, past the window's end at 1000. It passes while the bar,
    // drawn later from 960 to 1000, hides the part that would show.
    Picture scrolled;
    scrolled.Text("1.5K", {200, 990, 40, 20});
    const auto bar = scrolled.Box({0, 960, 500, 40});
    scrolled.Text("Shop", {20, 970, 60, 20}, bar);
    EXPECT_THAT(scrolled.Faults(), testing::IsEmpty());
    scrolled.nodes[bar].catches = false;
    EXPECT_THAT(scrolled.Faults(), testing::ElementsAre(Kind::TextOutsideTheWindow));
}

TEST(LayoutCheck, FindsControlsThatAnotherNodeCovers) {
    Picture badge;
    const auto level = badge.Button("upgradeButton", {10, 100, 100, 60});
    const auto boost = badge.Button("profitBadge", {0, 90, 80, 80});
    // These three calls fix the threshold: a control is at fault when its centre is taken or when
    // three of its nine points are. Two points without the centre pass.
    badge.Cover(level, boost, 2);
    EXPECT_THAT(badge.Faults(), testing::ElementsAre(Kind::CoveredControl));
    badge.Cover(level, boost, 3, false);
    EXPECT_THAT(badge.Faults(), testing::ElementsAre(Kind::CoveredControl));
    badge.Cover(level, boost, 2, false);
    EXPECT_THAT(badge.Faults(), testing::IsEmpty());

    // Figures of one kind may crowd each other even with six points and the centre taken. A number
    // at the end of the name, as in deliveryMan2, still makes the same kind; deliveryCart does
    // not.
    Picture crowd;
    const auto minion = crowd.Button("worldMinion", {100, 500, 50, 80});
    crowd.Cover(minion, crowd.Button("worldMinion", {110, 500, 50, 80}), 6);
    const auto courier = crowd.Button("deliveryMan", {200, 500, 100, 80});
    crowd.Cover(courier, crowd.Button("deliveryMan2", {210, 500, 100, 80}), 6);
    EXPECT_THAT(crowd.Faults(), testing::IsEmpty());
    crowd.nodes.back().name = "deliveryCart";
    EXPECT_THAT(crowd.Faults(), testing::ElementsAre(Kind::CoveredControl));
}

TEST(LayoutCheck, LetsLayersAndBarsCoverWhatTheyKeepFromThePlayer) {
    Picture popup;
    // The world is far taller than the window, so what it holds can scroll. Its buttons may pass
    // under a bar or a popup, unlike settingsButton, which has no parent.
    const auto world = popup.Box({0, -3000, 500, 9000});
    const auto floorButton = popup.Button("upgradeButton", {300, 400, 100, 60}, world);
    const auto lineButton = popup.Button("activateCatwalkButton", {20, 950, 100, 60}, world);
    const auto spawner = popup.Button("minionSpawner", {0, 300, 500, 200}, world);
    const auto fixedButton = popup.Button("settingsButton", {440, 950, 50, 50});
    const auto bottomBar = popup.Box({0, 940, 500, 60});
    const auto shopButton = popup.Button("shopButton", {10, 945, 100, 55}, bottomBar);
    const auto dimmer = popup.Button("upgradePopup", {0, 0, 500, 940});
    const auto panel = popup.Box({50, 200, 400, 500}, dimmer);
    // All three are allowed: a world button under the panel of a popup, a world button under one
    // that stands on the bottom bar, and a dimmer under its own panel.
    popup.Cover(floorButton, panel, 9);
    popup.Cover(lineButton, shopButton, 5);
    popup.Cover(dimmer, panel, 4);
    EXPECT_THAT(popup.Faults(), testing::IsEmpty());

    // The bar hides a button that cannot scroll out from under it, and the spawner hides a button
    // of the same world, so both are faults.
    popup.Cover(fixedButton, bottomBar, 9);
    popup.Cover(floorButton, spawner, 9);
    EXPECT_THAT(popup.Faults(), testing::ElementsAre(Kind::CoveredControl, Kind::CoveredControl));
    popup.nodes[spawner].coveredBy.reset();
    // The dimmer now reaches only from y 200 to 600, no longer from the top of the window down to
    // the bar, and one more fault is expected.
    popup.nodes[dimmer].area = {0, 200, 500, 400};
    popup.Cover(floorButton, panel, 9);
    EXPECT_THAT(popup.Faults(), testing::ElementsAre(Kind::CoveredControl, Kind::CoveredControl, Kind::CoveredControl));

    // A badge that stands on a bar covers only what the bar hides already.
    Picture docked;
    const auto floor = docked.Box({0, -3000, 500, 9000});
    const auto worker = docked.Button("activateCatwalkButton", {0, 150, 100, 110}, floor);
    const auto band = docked.Box({0, 0, 500, 240});
    // The badge ends at y 220, inside the band that reaches to 240. With the band cut to 200 the
    // badge stands out by 20, and its cover becomes a fault.
    docked.Cover(worker, docked.Button("profitBadge", {5, 160, 60, 60}), 4);
    EXPECT_THAT(docked.Faults(), testing::IsEmpty());
    docked.nodes[band].area.height = 200;
    EXPECT_THAT(docked.Faults(), testing::ElementsAre(Kind::CoveredControl));
}

TEST(LayoutCheck, ExcusesAVisitorInFlightOverOrUnderWhatItMeetsButListsIt) {
    // The scene is the same for any visitor but for the name, so a difference in the findings
    // comes from the name alone. It holds three: Bonus! over Level 1, the visitor over the level
    // button, and the badge over the visitor.
    const auto check = [](const std::string& visitor) {
        Picture sky;
        const auto level = sky.Button("upgradeButton", {300, 400, 100, 60});
        sky.Text("Level 1", {310, 420, 80, 30}, level);
        const auto badge = sky.Button("profitBadge", {230, 340, 80, 80});
        const auto saucer = sky.Button(visitor, {250, 360, 125, 60});
        sky.Text("Bonus!", {300, 425, 60, 20}, saucer);
        sky.Cover(level, saucer, 4);
        sky.Cover(saucer, badge, 3, false);
        return CheckLayout(sky.nodes, Window);
    };
    const LayoutFindings inFlight = check("ufo");
    EXPECT_THAT(inFlight.faults, testing::IsEmpty());
    const auto kind = [](Kind kind) { return testing::Field(&LayoutFault::kind, kind); };
    EXPECT_THAT(inFlight.excused,
                testing::UnorderedElementsAre(kind(Kind::OverlappingTexts), kind(Kind::CoveredControl),
                                              kind(Kind::CoveredControl)));
    // Anything else that stood there would be at fault.
    EXPECT_EQ(check("minionButton").faults.size(), 3);
    EXPECT_THAT(check("minionButton").excused, testing::IsEmpty());
}

}  // namespace
}  // namespace lw
