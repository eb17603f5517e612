/*
 * Builds the top bar with three balances and two plus buttons. Each balance is a pill placed by a
 * small record of its left edge, width and reserved end, and the same record places the plus
 * button, so the two move together. The cash caption, the cash icon and the amounts start empty,
 * to be filled by the owner of the layout.
 */
#include "screens/hud/wallet_layout.hpp"

#include "shell/assets/assets_provider.hpp"
#include "shell/widgets/kit.hpp"
#include "shell/widgets/moving_pictures.hpp"

namespace lw {
namespace {

constexpr float PillY = 91;
constexpr float PlusWidth = 82;

// Places are counted from the bar's left edge, and the pills must not overlap: cash ends at 422,
// income runs from 474 to 718, and uranium starts at 768.
struct BalancePlace {
    float left;
    float width;
    /// What is kept free at the right end.
    float reserved;
};

// Uranium is counted in whole units and can reach ten digits, where cash and income stay within about seven signs:
// its pill takes room from the income's, so that six digits show at full size and ten still read.
constexpr BalancePlace Cash{56, 366, PlusWidth};
constexpr BalancePlace Income{474, 244, 18};
constexpr BalancePlace Uranium{768, 340, PlusWidth};

WalletLayout::Balance AddBalance(Node& bar, const BalancePlace& place, std::string_view caption,
                                 std::string_view icon) {
    constexpr float IconRoom = 62;
    auto& pill = bar.Add<Image>(
        {.at = {place.left, PillY}, .size = {place.width, 82}, .anchor = Anchors::TopLeft, .pivot = Pivots::Left},
        "ui/pill");
    // What is left between the icon and the reserved end. For cash, 366 - 62 - 82 leaves 222, so
    // the text is centred at 173 and its label is 214 wide.
    const float room = place.width - IconRoom - place.reserved;
    const float middle = IconRoom + room / 2;
    return {pill.Add<Label>({.at = {middle, -64}}, caption, Theme::Caption.Sized(25)),
            pill.Add<Label>({.at = {middle, 0}, .size = {room - 8, 66}}, "", Theme::OnDark.Sized(50)),
            pill.Add<Image>({.at = {8, -3}, .size = {104, 96}}, icon)};
}

// The button is a child of the bar, not of the pill, so its place starts from the pill's left
// edge: 56 + 366 - 37 puts the cash one at 385. The prefix names both nodes, as in addCashButton
// and addCashBadge.
Button& AddPlus(Node& bar, const BalancePlace& place, const std::string& prefix) {
    auto& button = bar.Add<IconButton>({.name = prefix + "Button",
                                        .at = {place.left + place.width - 37, PillY + 2},
                                        .size = {PlusWidth, 88},
                                        .anchor = Anchors::TopLeft},
                                       Tone::Green, "icons/plus");
    AddMoving(button, {.name = prefix + "Badge", .at = {32, -36}, .size = {44, 44}, .tint = Theme::LightGold},
              "fx/sparkle", "glint");
    return button;
}

}  // namespace

WalletLayout BuildWalletLayout(Node& layer) {
    auto& bar = layer.Add<Image>(
        {.name = "wallet", .size = {0, Theme::TopBarHeight}, .anchor = Anchors::TopEdge, .pivot = Pivots::Top},
        "ui/bar-top");
    bar.BlockInput();
    bar.KeepSteady();
    // The fields are initialised in this order, so the pills join the bar before the buttons that
    // sit at their ends.
    const WalletLayout view{
        .cash = AddBalance(bar, Cash, "", ""),
        .income = AddBalance(bar, Income, "INCOME", "icons/bolt"),
        .uranium = AddBalance(bar, Uranium, "URANIUM", AssetsProvider::UraniumIcon),
        .addCashButton = AddPlus(bar, Cash, "addCash"),
        .addRocketCoinsButton = AddPlus(bar, Uranium, "addRocketCoins"),
    };
    // The view is const, but its fields are references, so the nodes can still be changed through
    // it.
    view.cash.caption.name = "cashText";
    view.cash.amount.name = "walletAmountText";
    view.cash.icon.name = "cashIcon";
    view.income.amount.name = "idleCashText";
    // Replaces the shared style of size 50, as the income's pill is the narrowest.
    view.income.amount.SetStyle(Theme::OnDark.Sized(44).Colored(Theme::LightGreen));
    view.uranium.amount.name = "rocketCoinsText";
    view.uranium.icon.name = "rocketCoinIcon";
    return view;
}

}  // namespace lw
