#include "progression/shop/slot_layout.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/assets/color_helper.hpp"
#include "shell/widgets/ads_button_helper.hpp"
#include "shell/widgets/moving_pictures.hpp"

namespace lw {
namespace {

constexpr float EggScale = 1.8F;
constexpr Vec2 PictureCentre{0, -68};

Place ButtonPlace(std::string name) {
    return {.name = std::move(name), .at = {0, -84}, .size = {-44, 116}, .anchor = Anchors::BottomEdge};
}

TextButton& AddSlotButton(Node& card, PaidWith payment) {
    // A dark well keeps a green or purple button from vanishing into a card of its own colour.
    card.Add<Image>(
        {.at = {0, -84}, .size = {-20, 134}, .anchor = Anchors::BottomEdge, .tint = Theme::Night.WithAlpha(0.75F)},
        "ui/plate");
    const Place place = ButtonPlace("slotButton");
    if (payment == PaidWith::Ad) return card.Add<AdButton>(place, "Watch Ad");
    return card.Add<TextButton>(place, Tone::Green, "",
                                payment == PaidWith::Uranium ? AssetsProvider::UraniumIcon : "");
}

Image& AddPillOverButton(Node& card) {
    auto& pill = card.Add<Image>(ButtonPlace({}), "ui/pill");
    pill.size.y = 92;
    return pill;
}

Label& AddAmount(Node& card) {
    auto& pill = card.Add<Image>({.at = {0, -186}, .size = {270, 68}, .anchor = Anchors::Bottom}, "ui/pill", 0.85F);
    return pill.Add<Label>({.name = "amount", .size = {236, 60}}, "", Theme::OnDark.Sized(44));
}

/// Cards that stand side by side float out of step.
void Float(Image& icon, const Node& grid) {
    icon.GetAnimator().Play("float", 0.7F * static_cast<float>(grid.Children().size()));
}

TextStyle EggTitleStyle(RarityType rarity) {
    using namespace ColorHelper;
    const auto style = [](Color text, Color outline) { return Theme::Heading.Colored(text).Outlined(outline); };
    switch (rarity) {
        case RarityType::Rare: return style(RareTextColor, RareOutlineColor);
        case RarityType::Epic: return style(EpicTextColor, EpicOutlineColor);
        case RarityType::Legendary: return style(LegendaryTextColor, LegendaryOutlineColor);
        case RarityType::BlackHole: return style(BlackHoleTextColor, BlackColor);
        default: return Theme::Heading;
    }
}

}  // namespace

SlotLayout BuildSlotLayout(Node& grid, const std::string& name, Vec2 size, Tone tone, PaidWith payment) {
    auto& card = grid.Add<Image>({.name = name, .size = size}, Toned("ui/offer", tone));
    card.culled = true;
    card.Add<Image>({.at = PictureCentre, .size = {300, 300}}, "fx/glow");
    auto& icon = card.Add<Image>({.at = PictureCentre, .size = {-50, -316}, .anchor = Anchors::Fill});
    Float(icon, grid);
    TextButton& button = AddSlotButton(card, payment);
    button.label.name = "price";
    return {
        .card = card,
        .title = card.Add<Label>({.name = "title", .at = {0, 54}, .size = {-56, 64}, .anchor = Anchors::TopEdge}, "",
                                 Theme::Heading.Sized(46)),
        .icon = icon,
        .amount = AddAmount(card),
        .slotButton = button,
        .adButton = dynamic_cast<AdButton*>(&button),
    };
}

SlotLayout BuildShopEggLayout(Node& grid, const std::string& name, Vec2 size, RarityType rarity) {
    const SlotLayout slot = BuildSlotLayout(grid, name, size, Tone::Blue, PaidWith::Uranium);
    const bool isBlackHole = rarity == RarityType::BlackHole;
    const Vec2 centre{0, -18};
    slot.slotButton.name = "eggSlotButton";
    // The rarity's colour would drown on a card of the same colour.
    slot.card.Add<Image>({.at = {0, 64}, .size = {380, 80}, .anchor = Anchors::Top, .tint = Theme::Night}, "ui/plate");
    slot.title.SetStyle(EggTitleStyle(rarity));
    slot.title.position.y = 62;
    slot.title.BringToFront();
    slot.amount.Parent()->visible = false;
    AddMoving(slot.card, {.at = centre, .size = {290, 290}}, isBlackHole ? "incubator/vortex" : "fx/rays", "turn");
    slot.card.Add<Image>({.at = centre, .size = {280, 280}, .visible = isBlackHole}, "fx/glow");
    slot.icon.anchor.reset();
    slot.icon.size = {};
    slot.icon.position = centre + Vec2{0, isBlackHole ? 0.0F : 22.0F};
    slot.icon.SetScale(isBlackHole ? 1 : EggScale);
    slot.icon.BringToFront();
    if (isBlackHole) slot.card.Add<Particles>({.name = "blackHoleParticles", .at = centre}, "black-hole-motes").Play();
    return slot;
}

BoosterSlotLayout BuildBoosterSlotLayout(Node& grid, const std::string& name, Vec2 size) {
    const SlotLayout slot = BuildSlotLayout(grid, name, size, Tone::Orange, PaidWith::Uranium);
    slot.title.name = "amount";
    slot.amount.name = "duration";
    Image& rays = AddMoving(slot.card, {.at = PictureCentre, .size = {310, 310}}, "fx/rays", "turn");
    rays.SendToBack();
    Image& pill = AddPillOverButton(slot.card);
    pill.Add<Image>({.at = {50, 0}, .size = {60, 60}, .anchor = Anchors::Left}, "icons/clock");
    return {slot, pill, rays,
            pill.Add<Label>({.name = "timeLeft", .at = {32, 0}, .size = {-108, -20}, .anchor = Anchors::Fill}, "",
                            Theme::OnDark.Sized(40).Colored(Theme::LightGreen))};
}

Node& AddNoIncomeNote(const SlotLayout& slot) {
    Image& pill = AddPillOverButton(slot.card);
    pill.Add<Label>({.name = "noIncomeText", .size = {-40, -20}, .anchor = Anchors::Fill}, "Hire a manager",
                    Theme::OnDark.Sized(36));
    return pill;
}

void AddSaleLabel(const SlotLayout& slot, std::string_view sale) {
    auto& saleLabel = slot.card.Add<Image>(
        {.name = "saleLabel", .at = {-66, 132}, .anchor = Anchors::TopRight, .scale = 0.86F, .rotation = 12},
        "ui/starburst");
    saleLabel.GetAnimator().Play("wiggle");
    saleLabel.Add<Label>({.name = "sale", .at = {0, -16}, .size = {112, 60}}, sale, Theme::Heading);
    saleLabel.Add<Label>({.at = {0, 30}}, "OFF", Theme::Tag);
}

Tone CashTone(LocationType location) {
    return location == LocationType::Moon ? Tone::Purple : Tone::Green;
}

}  // namespace lw
