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

    /// The last level has no next price, and says so. SetCash must follow.
    void SetLevel(int level, std::optional<LargeNumber> nextPrice);
    /// Colours the price and switches the arrow by whether the cash pays for the next level.
    void SetCash(LargeNumber cash);
    /// While the upgrade discount runs, the arrow has another look.
    void SetDiscount(bool isActive);

    Label& levelText;
    PriceTag& price;
    Image& arrow;

private:
    std::optional<LargeNumber> nextPrice_;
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
