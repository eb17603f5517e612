#include "progression/quests/quest_panel_layout.hpp"

#include "core/quests/quest_chain.hpp"
#include "engine/animation/particles.hpp"
#include "shell/widgets/kit.hpp"
#include "shell/widgets/progress_bar_helper.hpp"

namespace lw {

namespace {

constexpr Vec2 PanelSize{734, 134};
constexpr float PanelMiddle = QuestPanelBottom - PanelSize.y / 2;

}  // namespace

QuestPanelLayout BuildQuestPanelLayout(Node& hud) {
    // Behind the panel, so that the stars spill from under its rim and leave the figures readable.
    auto& doneEffect = hud.Add<Particles>({.at = {0, PanelMiddle}, .anchor = Anchors::Top}, "quest-done");
    auto& panel = hud.Add<Image>(
        {.name = "questPanel", .at = {0, PanelMiddle}, .size = PanelSize, .anchor = Anchors::Top, .visible = false},
        "ui/panel", 0.62F);
    panel.KeepSteady();
    auto& medal = panel.Add<Medal>({.at = {-303, -4}, .scale = 0.82F}, Tone::Blue, "");
    auto& bar = panel.Add<ProgressBarHelper>({.at = {49, 19}, .size = {584, 48}}, Tone::Green);
    return {
        .questPanel = panel,
        .questIcon = medal.icon,
        .currentQuestField =
            panel.Add<Label>({.name = "currentQuestField", .at = {-239, -30}, .size = {576, 50}, .pivot = Pivots::Left},
                             "", Theme::Value.Sized(35).Aligned(Align::Left)),
        .progressBar = bar,
        .currentAmountField = bar.AddLabel("currentAmountField"),
        .doneMark = panel.Add<Image>({.name = "doneMark", .at = {-300, -6}, .visible = false}, "icons/check"),
        .doneEffect = doneEffect,
    };
}

const char* QuestIcon(QuestType quest) {
    switch (quest) {
        case QuestType::produce_first_roll: return "quests/produce";
        case QuestType::deliver_rolls_to_shop_1x: return "quests/deliver-warehouse";
        case QuestType::deliver_rolls_to_residents_1x: return "quests/deliver-rocket";
        case QuestType::upgrade_line_1x: return "quests/upgrade";
        case QuestType::hire_shop_manager_1x: return "quests/hire-warehouse";
        case QuestType::hire_lift_manager_1x: return "quests/hire-elevator";
        case QuestType::hire_line_manager_1x: return "quests/hire-conveyor";
        case QuestType::unlock_line_2_1x: return "quests/unlock-line";
        default: return IsCoinQuest(quest) ? "quests/collect" : "quests/build-rocket";
    }
}

}  // namespace lw
