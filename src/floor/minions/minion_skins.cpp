/*
 * Dresses a minion by theme, rarity and tool on a single rig object that is kept for the life of
 * the node. Theme and rarity choose the rig's data, while the tool level chooses the skin and the
 * particle effect. The three values are remembered, so that an unchanged look costs nothing and a
 * new rig can be given the tool already held.
 */
#include "floor/minions/minion_skins.hpp"

#include <fmt/core.h>

#include "core/player/player_data.hpp"
#include "core/state/global_constant.hpp"
#include "core/state/rarity_data.hpp"
#include "engine/animation/particles.hpp"
#include "engine/base/random.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/services.hpp"

namespace lw {
namespace {

constexpr Vec2 ToolHead{66, -70};

std::string RigName(MinionTheme theme, RarityType rarity) {
    static constexpr std::array Themes{"earth", "themed", "vostrel", "kelmor", "pibbet", "quillon", "moon"};
    const auto themeIndex = static_cast<std::size_t>(theme);
    // A theme beyond the list becomes the common Earth minion, and the requested rarity is dropped
    // with it.
    if (themeIndex >= Themes.size()) return RigName(MinionTheme::Earth, RarityType::Common);
    return AssetsProvider::InRarity(fmt::format("minions/{}", Themes[themeIndex]), rarity);
}

}  // namespace

MinionSkins::MinionSkins(Stage& stage, const Services& services)
    : Node(stage),
      skeleton(Add<Rig>({}, RigName(MinionTheme::Earth, RarityType::Common))),
      services_(services),
      toolEffect_(Add<Particles>({.at = ToolHead, .visible = false}, "tool-1")) {
    // The rig starts as the common Earth one, matching the initial theme_ and rarity_, so on Earth
    // this call returns at once.
    GetCurrentSkeleton(services.player.GetCurrentMinionTheme(), RarityType::Common);
    subscriptions += services.player.CurrentState().currentToolType.Subscribe([this](int tool) { SetTool(tool); });
}

Rig& MinionSkins::GetCurrentSkeleton(MinionTheme theme, RarityType rarity) {
    if (rarity > RarityType::Legendary) rarity = RarityType::Common;
    if (theme == theme_ && rarity == rarity_) return skeleton;
    theme_ = theme;
    rarity_ = rarity;
    const std::string_view animation = skeleton.CurrentAnimation();
    const float time = skeleton.TrackTime();
    skeleton.SetRig(RigName(theme, rarity));
    // The tool's skin is chosen again for the new rig, because tool_ has not changed and SetTool
    // will not run.
    skeleton.SetSkin(std::to_string(tool_));
    // The name is empty when nothing has been played yet, as during construction, and the figure
    // then stays at rest.
    if (!animation.empty()) skeleton.Play(animation, Rig::Repeat::Loop, time);
    return skeleton;
}

Rig& MinionSkins::ChangeMinionType() {
    const PlayerData& player = services_.player;
    return GetCurrentSkeleton(player.GetCurrentMinionTheme(),
                              RarityData::GetExistingMinionRarity(player.CurrentState(), services_.random));
}

void MinionSkins::PlayIdle() {
    const std::string_view animation = services_.random.Range(2, 4) == 2 ? "skin_2" : "skin_3";
    skeleton.LoopFrom(animation, services_.random.Value());
}

void MinionSkins::SetTool(int tool) {
    // A level below zero counts as no tool, and one above the maximum shows the best tool.
    tool_ = std::clamp(tool, 0, GlobalConstant::MaxToolLevel);
    skeleton.SetSkin(std::to_string(tool_));
    toolEffect_.visible = tool_ > 0;
    // Level 0 has no effect of its own, so the hidden particles keep their old recipe.
    if (tool_ == 0) return;
    toolEffect_.SetRecipe(fmt::format("tool-{}", tool_));
    toolEffect_.Play();
}

}  // namespace lw
