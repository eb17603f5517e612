/*
 * Builds the workers page and, separately, each slot in it. The page is one scrolling column with
 * the eggs above and the workers below, and its egg row and worker grid start empty. Slots are
 * added to the grid later, one call per worker, each carrying an open and a locked look for its
 * presenter to choose between.
 */
#include "progression/workers/workers_layout.hpp"

#include <fmt/core.h>

#include "core/state/progress_records.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/scroll_view.hpp"
#include "screens/tabs/tab_page_layout.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/widgets/kit.hpp"

namespace lw {
namespace {

constexpr Vec2 SlotSize{250, 336};
constexpr Color Silhouette = Theme::Night.WithAlpha(0.55F);

// Shared by both looks, so that the portrait stays in its place when a slot opens.
Place PortraitPlace() {
    return {.at = {0, -22}, .size = {206, 206}};
}

Column& AddScrollingPage(Node& page, const AssetsProvider& art) {
    AddTabBackground(page, art, "screens/workers");
    // The view reaches one gap under each bar, so no bare strip shows at their edges. With bars of
    // 200 and 100 and a gap of 20, say, Covered is 260 and the shift 50: on a page 1000 high the
    // view runs from 180 to 920, while the bars end at 200 and begin at 900.
    constexpr float Covered = Theme::TopBarHeight + Theme::BottomBarHeight - 2 * Theme::Gap;
    const Place place{.name = "workersScroll",
                      .at = {0, (Theme::TopBarHeight - Theme::BottomBarHeight) / 2},
                      .size = {0, -Covered},
                      .anchor = Anchors::Fill};
    return page.Add<ScrollView>(place, Theme::Gap, 60).Content();
}

/// A silhouette that hints at the rarity which the slot is kept for.
Node& AddLockedLook(Node& slot, RarityType rarity, std::string_view portrait) {
    auto& card = slot.Add({.name = "emptySlot", .size = SlotSize});
    // Not quite half way from white to the rarity's colour: a channel that is 0 in that colour
    // comes out as 0.55, so the card stays pale.
    card.Add<Image>({.anchor = Anchors::Fill}, "ui/card-locked").tint = Lerp(Theme::White, ColorOf(rarity), 0.45F);
    card.Add<Image>(PortraitPlace(), portrait).tint = Silhouette;
    card.Add<Image>({.at = {0, 4}, .scale = 0.62F}, "icons/lock");
    card.Add<Label>({.at = {0, 120}, .size = {210, 44}}, NameOf(rarity), Theme::Caption.Sized(32));
    return card;
}

}  // namespace

WorkersLayout BuildWorkersLayout(Node& page, const AssetsProvider& art) {
    Column& content = AddScrollingPage(page, art);
    content.Add<Ribbon>({}, "Eggs", Tone::Gold);
    auto& eggList = content.Add<Row>({}, Theme::Gap);
    auto& moreEggsButton = content.Add<TextButton>({.name = "moreEggsButton", .size = {520, 132}}, Tone::Green,
                                                   "More Eggs", art.Sprite("eggs/rare"));
    // An empty spacer that sets the workers further apart from the eggs.
    content.Add({.size = {0, 4}});
    content.Add<Ribbon>({}, "Workers", Tone::Purple);
    // The fields are filled by position, so this order must match the struct. The grid is made
    // here, after the ribbon, and so comes last in the column.
    return {eggList, moreEggsButton, content.Add<Grid>({}, 4, SlotSize, Vec2{18, 22})};
}

WorkerSlotLayout BuildWorkerSlotLayout(Node& list, const WorkerSlotData& worker, const AssetsProvider& art) {
    const std::string portrait = art.MinionIcon(worker.type);
    auto& root = list.Add({.name = fmt::format("workerSlot{}", worker.id), .size = SlotSize});
    root.culled = true;
    // Neither look is hidden here; the slot's presenter must set their visibility.
    auto& emptySlot = AddLockedLook(root, worker.type, portrait);

    auto& card = root.Add<Button>({.name = "workerbutton", .size = SlotSize});
    card.SetFace(AssetsProvider::InRarity("ui/card", worker.type));
    // The offset grows with rarity, 0, 0.7, 1.4 and 2.1, so that portraits of different rarities
    // do not float in step.
    card.Add<Image>(PortraitPlace(), portrait)
        .GetAnimator()
        .Play("float", static_cast<float>(IndexOf(worker.type)) * 0.7F);
    auto& pill = card.Add<Image>({.at = {0, -146}, .size = {190, 62}, .tint = Theme::Cream}, "ui/plate-inked", 0.7F);
    auto& bar = card.Add<CardsBar>({.at = {14, 120}}, Vec2{190, 54}, "cardsProgress");
    card.Add<Image>({.at = {-86, 118}, .scale = 0.62F}, CardSprite(worker.type));
    return {
        .root = root,
        .emptySlot = emptySlot,
        .workerbutton = card,
        .levelText = pill.Add<Label>({.name = "levelText", .size = {160, 48}}, "", Theme::Tag.Sized(33)),
        .cardsBar = bar,
        .levelUpBadge = AddAlert(card, {.name = "levelUpBadge", .at = {94, 56}}, "ui/alert-level-up"),
    };
}

}  // namespace lw
