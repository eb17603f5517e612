/*
 * Builds and updates two signs that show money: a building's upgrade button and a speech bubble
 * with an amount. The button remembers the next price, so that each change of cash can be compared
 * with it; the bubble holds a new amount back until it is arranged.
 */
#include "floor/signs/floor_signs.hpp"

#include <fmt/core.h>

#include "core/money/money_text.hpp"
#include "engine/animation/animator.hpp"
#include "shell/assets/color_helper.hpp"

namespace lw {

LevelButton::LevelButton(Stage& stage, std::string_view cashIcon, const Names& names)
    : PlainButton(stage, Tone::Blue),
      levelText(Add<Label>({.name = names.level, .at = {5, -28}, .size = {152, 44}}, "", Theme::Tag.Sized(31))),
      price(Add<PriceTag>({.at = {0, 19}, .size = {168, 46}}, cashIcon, names.cost)),
      arrow(Add<Image>({.name = names.arrow, .at = {-106, -30}, .scale = 0.85F, .visible = false}, "icons/arrow-up")) {
    size = {196, 124};
    price.SetSprite("ui/pill-light");
    arrow.GetAnimator().Play("bob");
}

void LevelButton::SetLevel(int level, std::optional<LargeNumber> nextPrice) {
    nextPrice_ = nextPrice;
    levelText.SetText(fmt::format("Level {}", level));
    price.amount.SetText(nextPrice ? Utils::LNToString(*nextPrice) : "MAX");
    price.icon.visible = nextPrice.has_value();
}

void LevelButton::SetCash(LargeNumber cash) {
    // Cash equal to the price is enough: 500 against 500 gives blue text and the arrow. Without a
    // next price the text is blue too, but the arrow stays hidden.
    const bool isTooDear = nextPrice_ && cash < *nextPrice_;
    price.amount.SetColor(isTooDear ? ColorHelper::RedColor : ColorHelper::BlueColor);
    arrow.visible = nextPrice_ && !isTooDear;
}

void LevelButton::SetDiscount(bool isActive) {
    arrow.SetSprite(isActive ? "icons/arrow-discount" : "icons/arrow-up");
}

MoneyBubble::MoneyBubble(Stage& stage, std::string_view cashIcon, const std::string& amountName)
    : Image(stage, "ui/bubble", 0.9F),
      amount_(Add<Label>({.name = amountName, .at = {22, -3}, .size = {102, 44}}, "", Theme::Value.Sized(29))) {
    size = {172, 60};
    Add<Image>({.at = {0, 26}, .scale = 0.9F}, "ui/bubble-tail");
    Add<Image>({.at = {-51, -3}, .scale = 0.38F}, cashIcon);
}

void MoneyBubble::Arrange() {
    // Taking the amount out means that the text is rebuilt once for each change, however often
    // Arrange runs.
    if (pending_) amount_.SetText(Utils::LNToString(*std::exchange(pending_, {})));
}

}  // namespace lw
