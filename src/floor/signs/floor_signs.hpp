#pragma once

#include <optional>

#include "core/money/large_number.hpp"
#include "shell/widgets/kit.hpp"

namespace lw {

/// The blue button of a building, with its level, the price of the next one and an arrow while that is affordable.
class LevelButton : public PlainButton {
public:
    /// The names of the nodes on it.
    struct Names {
        std::string level, cost, arrow;
    };

    LevelButton(Stage& stage, std::string_view cashIcon, const Names& names);

    void SetLevel(int level);
    void SetPrice(LargeNumber price);
    /// Colours the price and switches the arrow.
    void SetAffordable(bool affordable);
    /// While the upgrade discount runs, the arrow has another look.
    void SetDiscount(bool isActive);

    Label& levelText;
    PriceTag& price;
    Image& arrow;
};

/// An amount of cash in a speech bubble, whose tail points 45 below its centre.
class MoneyBubble : public Image {
public:
    MoneyBubble(Stage& stage, std::string_view cashIcon, const std::string& amountName);

    /// The amount is put into words only when the bubble is next looked at.
    void SetAmount(LargeNumber amount) { pending_ = amount; }
    void Arrange() override;

private:
    Label& amount_;
    std::optional<LargeNumber> pending_{0};
};

}  // namespace lw
