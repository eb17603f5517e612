/*
 * Lines up the minions of every theme and listed rarity beside the delivery man of the same theme
 * on one sheet, then has them perform the floor's animations and carry each tool. The test has no
 * expectations of its own: it fails when something throws, and the screenshots show the rest.
 */
#include <fmt/core.h>

#include "core/state/global_constant.hpp"
#include "engine/animation/rig.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/image.hpp"
#include "floor/carriers/delivery_man_presenter.hpp"
#include "floor/minions/minion_skins.hpp"
#include "play/game_scenario.hpp"

namespace lw {
namespace {

using Themes = GameScenario;

// The floor only ever asks for its location's theme. A missing rig, skin, picture or animation throws.
TEST_F(Themes, EveryFigureHasAllThatTheFloorAsksOfIt) {
    StartFresh();
    Node& sheet = driver.Game().GetStage().Overlay().Add({.anchor = Anchors::TopLeft});
    sheet.Add<Solid>({.size = {1125, 2700}, .pivot = Pivots::TopLeft, .tint = Color::Rgb(0xCFE8F5)});
    std::vector<Rig*> minions;
    std::vector<Rig*> men;
    for (std::size_t row = 0; row < EnumCount<MinionTheme>; ++row) {
        const auto theme = static_cast<MinionTheme>(row);
        // Starts one step left of the first figure, because the loop moves before it places: the
        // minions stand at x 100, 250, 400, 550 and 700, and the delivery man at 950.
        Vec2 feet{-50, 300 + 320 * static_cast<float>(row)};
        for (const auto rarity :
             {RarityType::Common, RarityType::Rare, RarityType::Epic, RarityType::Legendary, RarityType::BlackHole}) {
            feet.x += 150;
            minions.push_back(&sheet.Add<MinionSkins>({.at = feet}, Game()).GetCurrentSkeleton(theme, rarity));
        }
        men.push_back(&sheet.Add<Rig>({.at = {950, feet.y}}, DeliveryManRig(theme)));
    }

    const auto perform = [this](const std::vector<Rig*>& figures, std::initializer_list<const char*> animations) {
        for (const char* animation : animations) {
            for (Rig* figure : figures) figure->Play(animation);
            // A frame after each animation makes the rigs pose in it before the next one replaces
            // it.
            driver.Frame();
        }
    };
    perform(minions, {"roll_fall", "skin_1_walk", "skin_2_walk", "skin_3_walk", "skin_1_work", "skin_2_work",
                      "skin_3_work", "skin_3", "skin_2"});
    perform(men, {"wait", "wait_back", "walk_cycle_back", "walk_cycle"});
    // The highest tool level is included, so there is one screenshot more than its number.
    for (int tool = 0; tool <= GlobalConstant::MaxToolLevel; ++tool) {
        State().currentToolType.Set(tool);
        for (Rig* man : men) man->SetSkin(fmt::format("tool_{}", tool));
        Shot(fmt::format("themes-{}", tool));
    }
}

}  // namespace
}  // namespace lw
