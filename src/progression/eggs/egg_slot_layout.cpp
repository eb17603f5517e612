/*
 * Builds the nodes of one egg slot: an empty look, a full look and an ad button, all children of
 * the same slot node. Both looks are built once, and the returned references let the caller switch
 * between them and fill in what depends on the egg. In both looks the nest's back is added before
 * its content and the foreground after it, so that the content sits inside the nest.
 */
#include "progression/eggs/egg_slot_layout.hpp"

#include <fmt/core.h>

#include "shell/assets/assets_provider.hpp"
#include "shell/widgets/moving_pictures.hpp"

namespace lw {
namespace {

constexpr Vec2 SlotSize{336, 530};
constexpr Vec2 NestAt{0, 8};
// Comes to {0, -42}. Negative y is up: the heading stands at -214 and the button at 192.
constexpr Vec2 EggAt = NestAt + Vec2{0, -50};
constexpr Vec2 HeadingAt{0, -214};
constexpr Vec2 TimeAt{0, 100};
constexpr Vec2 ButtonAt{0, 192};
constexpr Vec2 ButtonSize{292, 100};
constexpr Vec2 TextRoom{280, 56};

Node& AddEmptyLook(Node& slot, const AssetsProvider& art) {
    auto& look = slot.Add({.name = "emptySlotView", .size = SlotSize});
    look.Add<Image>({.anchor = Anchors::Fill}, art.EggIcons().backgrounds[IndexOf(RarityType::None)]);
    look.Add<Label>({.at = HeadingAt, .size = TextRoom}, "Empty", Theme::Tag.Colored(Theme::LightBlue));
    look.Add<Image>({.at = NestAt}, art.Sprite("eggs/nest-back"));
    look.Add<Image>({.at = NestAt}, art.EggIcons().foreground);
    AddMoving(look, {.at = EggAt + Vec2{0, -46}, .scale = 0.9F}, "icons/question", "float");
    look.Add<Label>({.at = TimeAt, .size = TextRoom}, "Random egg", Theme::Tag.Sized(32));
    return look;
}

Node& AddShine(Node& look) {
    auto& shine = look.Add({.at = EggAt});
    AddMoving(shine, {}, "fx/rays", "turn");
    AddTwinkle(shine, {.scale = 0.55F});
    return shine;
}

}  // namespace

EggSlotLayout BuildEggSlotLayout(Node& list, int id, const AssetsProvider& art) {
    auto& slot = list.Add({.name = fmt::format("eggSlot{}", id), .size = SlotSize});
    slot.culled = true;
    auto& emptySlotView = AddEmptyLook(slot, art);

    auto& full = slot.Add<Button>({.name = "fullSlotButton", .size = SlotSize});
    auto& backgroundImage = full.Add<Image>({.anchor = Anchors::Fill});
    auto& shine = AddShine(full);
    full.Add<Image>({.at = NestAt}, art.Sprite("eggs/nest-back"));
    // Has no sprite yet, like the background, since both depend on the rarity of the egg.
    auto& eggIcon = full.Add<Image>({.at = EggAt, .scale = 1.36F});
    full.Add<Image>({.at = NestAt}, art.EggIcons().foreground);
    // The pill is 292 wide and its text 256, which leaves 18 on either side.
    full.Add<Image>({.at = TimeAt, .size = {ButtonSize.x, 66}}, "ui/pill", 0.8F);
    auto& prompt = full.Add<TextButton>({.at = ButtonAt, .size = ButtonSize}, Tone::Green, "");
    prompt.catchesHits = false;
    // Braced initialisers run in the order written, so the cracks, the texts and the ad button are
    // created here, after the nodes above. The cracks are a child of the egg and share its scale
    // and motion. The ad button belongs to the slot, so it can show while the full look is hidden.
    return {
        .emptySlotView = emptySlotView,
        .fullSlotButton = full,
        .backgroundImage = backgroundImage,
        .shine = shine,
        .eggIcon = eggIcon,
        .cracks = eggIcon.Add<Image>({}, "eggs/crack-2"),
        .stateText =
            full.Add<Label>({.name = "stateText", .at = HeadingAt, .size = TextRoom}, "", Theme::Tag.Sized(40)),
        .timeToOpenText =
            full.Add<Label>({.name = "timeToOpenText", .at = TimeAt, .size = {256, 56}}, "", Theme::OnDark.Sized(38)),
        .prompt = prompt,
        .watchAdButton = slot.Add<AdButton>({.name = "watchAdButton", .at = ButtonAt, .size = ButtonSize}, ""),
    };
}

}  // namespace lw
