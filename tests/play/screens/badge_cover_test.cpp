#include <array>
#include <optional>

#include <gmock/gmock.h>

#include "app/project_context_installer.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/image.hpp"
#include "floor/floor_geometry.hpp"
#include "play/game_scenario.hpp"
#include "shell/widgets/theme.hpp"

namespace lw {
namespace {

using testing::IsEmpty;

bool IsWithin(const Node& node, const Node& ancestor) {
    for (const Node* at = &node; at; at = at->Parent())
        if (at == &ancestor) return true;
    return false;
}

/// On the shortest screen, which has the least sky for the badges.
class BadgesOverTheFloor : public GameScenario {
protected:
    BadgesOverTheFloor() : GameScenario({.size = {562, 1000}}) {}

    static constexpr int BadgeCount = 7;

    Stage& GetStage() { return driver.Game().Project().stage; }
    float Top() { return GetStage().CameraCenter().y - GetStage().Size().y / 2; }

    /// Every badge of both sides is up, the UFO's among them.
    void StartWithEveryBadge() {
        StartAs({.lines = 30, .cash = 1e9, .adjust = [this](GameState& state) {
                     state.TryIncrementToolInfo(3600, driver.clock.UtcNow());
                     state.discountUpgradeBoosterFinishTime = driver.clock.UtcNow() + std::chrono::hours(1);
                 }});
        Main().controller.AddBoosterToState(2, 3600, BoosterType::Profit, true, false);
        Main().controller.AddBoosterToState(10, 3600, BoosterType::FasterDelivery, true, false);
        WaitFor("ufoBadge", 40);
        Wait(2);
    }

    /// Drags the floor until the screen's top edge shows this world height, or as near as the camera goes.
    void LookFrom(float top) {
        const float toWindow = 562 / FloorGeometry::Width;
        for (int stroke = 0; stroke < 100 && std::abs(top - Top()) > 1; ++stroke) {
            const float pixels = std::clamp(top - Top(), -800.0F, 800.0F) * toWindow;
            const float before = Top();
            driver.Drag({281, 500 + pixels / 2}, {281, 500 - pixels / 2});
            if (std::abs(Top() - before) < 1) break;
        }
        Wait(1);
    }

    /// What of the floor the player sees: below the wallet, or the band of docked badges, and above the tabs.
    Rect FloorInSight() {
        const Vec2 screen = GetStage().Size();
        float top = Theme::TopBarHeight;
        if (const Image& band = Main().layers.dockBand; band.IsShown() && band.alpha > 0)
            top = band.CanvasBounds().Bottom();
        return {0, top, screen.x, screen.y - Theme::BottomBarHeight - top};
    }

    /// Each badge that lies over a floor control or a figure that the player can see, with that thing. The UFO itself
    /// flies over the whole screen, and is not one of them.
    std::vector<std::string> Covered() {
        struct Patch {
            std::string name;
            Rect area;
        };
        std::vector<Patch> covers;
        std::vector<Patch> needed;
        const Rect floor = FloorInSight();
        badgesSeen = 0;
        GetStage().Walk([&](Node& node, const Stage::Sight& sight) {
            if (sight.alpha <= 0) return false;
            const Rect area = sight.toCanvas(sight.bounds).Intersection(sight.clip);
            if (area.width <= 0 || area.height <= 0) return true;
            const MainSceneLayers& layers = Main().layers;
            if (node.Parent() == &layers.leftBadges || node.Parent() == &layers.rightBadges) {
                covers.push_back({node.name, area});
                ++badgesSeen;
                return false;
            }
            // A tap anywhere over the rocket site calls out a minion: that is the sky, not a control in it.
            const bool isControl = node.HandlesTaps() && node.IsInteractable() && node.name != "minionSpawner";
            // The lift's wheel turns as the cab moves, and shows that the lift is at work. It is round, whatever its
            // turn does to the box around it.
            const bool isWheel = node.name == "liftWheel";
            const Rect patch =
                isWheel ? Rect{area.Center().x - sight.bounds.width / 2, area.Center().y - sight.bounds.height / 2,
                               sight.bounds.width, sight.bounds.height}
                        : area;
            if (IsWithin(node, Main().floor.world) && (isControl || isWheel || !node.Text().empty()))
                needed.push_back({node.name + " \"" + node.Text() + "\"", patch.Intersection(floor)});
            return true;
        });
        std::vector<std::string> found;
        for (const Patch& cover : covers) {
            for (const Patch& thing : needed) {
                const Rect hidden = cover.area.Intersection(thing.area);
                if (hidden.width > 1 && hidden.height > 1) found.push_back(cover.name + " covers " + thing.name);
            }
        }
        return found;
    }

    int badgesSeen = 0;
};

TEST_F(BadgesOverTheFloor, HideNoControlOrFigureOfTheFloorWhereverTheCameraRests) {
    StartWithEveryBadge();
    struct View {
        const char* where;
        std::optional<float> top;
    };
    const std::array views{
        View{"at home", std::nullopt},
        View{"a little below home", Top() + 60},
        View{"with the ground at the top", FloorGeometry::GroundY - Theme::TopBarHeight},
        View{"among the lines", FloorGeometry::LineOrigin(12).y - 250},
        View{"at the last line", FloorGeometry::BottomY},
        View{"back at home", Top()},
    };
    for (const View& view : views) {
        if (view.top) LookFrom(*view.top);
        EXPECT_THAT(Covered(), IsEmpty()) << view.where << ", the screen's top at " << Top();
        EXPECT_EQ(badgesSeen, BadgeCount) << view.where;
    }

    // A notice under the wallet pushes the badges down, into less sky.
    driver.disk.FailEvery(FaultyFileSystem::Operation::Rename, std::errc::no_space_on_device);
    Wait(4);
    ASSERT_TRUE(IsVisible("saveNotice"));
    EXPECT_THAT(Covered(), IsEmpty()) << "at home, under the notice";
    LookFrom(FloorGeometry::LineOrigin(12).y - 250);
    EXPECT_THAT(Covered(), IsEmpty()) << "among the lines, under the notice";
}

}  // namespace
}  // namespace lw
