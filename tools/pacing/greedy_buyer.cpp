/*
 * Plays the game's economy by a simple rule: find the slowest of three legs, the lines, the
 * elevator and the shop, and spend on it, unless a new line or a manager is within reach. Choose
 * settles on one wish, which is kept from one Act to the next until the cash covers it or an
 * affordable expansion takes its place. Act then pays, applies the purchase and chooses again,
 * since any purchase may make another leg the slowest. Prices and gains of line levels are cached
 * per line, keyed by its level.
 */
#include "pacing/greedy_buyer.hpp"

#include <algorithm>

#include "core/delivery/delivery_system.hpp"
#include "core/mining/miner_system.hpp"
#include "core/player/player_data.hpp"
#include "core/state/global_constant.hpp"

namespace lw {
namespace {

/// How long the player saves up for a new line or a manager rather than buy levels.
constexpr double PatienceSeconds = 60;

constexpr bool NoDiscount = false;

// Below the first milestone there is none to ask, and a line rolls once.
int RollsAt(const MinerGenerator& line, int level) {
    const SettingsSO::Milestone* reached = line.GetMilestoneForLevel(level);
    return reached ? reached->rollNumber : 1;
}

// What the line would earn a second at a level it may not have yet. A profit of 50 with 4 rolls
// and a period of 2 gives 50 * (4 / 2) = 100.
LargeNumber IncomeAt(const MinerGenerator& line, int level) {
    return line.CalculatePurePPPForLevel(level) * (RollsAt(line, level) / line.Settings().basePeriod);
}

/// Down to the last line and back, with one full load taken in and one put out.
LargeNumber ElevatorRate(const Porter& elevator, int lines) {
    // Capacity over the time of a round trip. With room for 600, ten lines, a speed of 2 and one
    // load a second, the trip takes 10 + 2 = 12 seconds, which makes 50 a second.
    return elevator.Capacity().Get() / (2.0 * lines / elevator.MovementSpeed() + 2 / Porter::LoadsPerSecond);
}

}  // namespace

// Members are initialized in the order of their declaration, so the wish has to be declared after
// all that Choose uses: the three references, the slowest leg and the prospects.
GreedyBuyer::GreedyBuyer(PlayerData& player, MinerSystem& mining, DeliverySystem& delivery)
    : player_(player), mining_(mining), delivery_(delivery), wish_(Choose()) {}

// Returns whether anything was bought. Lines that are owned but idle are set going first, so that
// they count in the rates.
bool GreedyBuyer::Act() {
    for (MinerGenerator& line : mining_.Generators()) {
        if (line.IsOwned().Get() && !line.IsActivated().Get()) line.Activate();
    }
    // Here the budget is the cash in hand, so a line or manager that can be paid for now goes
    // before a level still being saved for.
    if (const auto expansion = Expansion(Cash())) wish_ = expansion;
    bool hasBought = false;
    for (; wish_ && wish_->price <= Cash(); wish_ = Choose()) {
        Buy(*wish_);
        hasBought = true;
    }
    return hasBought;
}

std::optional<GreedyBuyer::Purchase> GreedyBuyer::Choose() {
    const auto rates = Rates();
    // Of equal rates the first wins. Its index becomes the Leg, so Rates must list them in that
    // enum's order.
    const auto* slowest = std::ranges::min_element(rates, std::less());
    slowest_ = static_cast<Leg>(slowest - rates.begin());
    // Looks a minute ahead at the slowest leg's rate. With 500 in cash and 20 a second the budget
    // is 1200: a line at 1000 becomes the wish and is saved for, while one at 1500 is left and a
    // level is chosen.
    const auto expansion = Expansion(std::max(Cash(), *slowest * PatienceSeconds));
    return expansion ? expansion : LevelOf(slowest_, *slowest);
}

/// The first manager or new line that the budget covers.
std::optional<GreedyBuyer::Purchase> GreedyBuyer::Expansion(LargeNumber budget) const {
    for (MinerGenerator& line : mining_.Generators()) {
        if (line.IsAutoMiner().Get()) continue;
        const Purchase purchase = line.IsOwned().Get()
                                      ? Purchase{Purchase::Kind::Manager, line.Settings().ManagerPrice(), &line}
                                      : Purchase{Purchase::Kind::Line, line.Settings().rigBaseCost, &line};
        if (purchase.price <= budget) return purchase;
        // Lines are opened in order, so the search ends at the first unowned one that costs too
        // much. A manager beyond the budget doesn't end it, and a later line's may still be
        // chosen.
        if (!line.IsOwned().Get()) break;
    }
    return std::nullopt;
}

// The income matters for lines alone. For the other two legs the next level is the one choice, and
// at the highest level there is none.
std::optional<GreedyBuyer::Purchase> GreedyBuyer::LevelOf(Leg leg, LargeNumber income) {
    if (leg == Leg::Lines) return BestLineLevel(income);
    const bool isShop = leg == Leg::Shop;
    const Porter& carrier = isShop ? delivery_.DeliveryManPorters().front() : delivery_.GetElevator();
    if (carrier.State().porterLevel >= GlobalConstant::PorterMaxLevel) return std::nullopt;
    return Purchase{isShop ? Purchase::Kind::ShopLevel : Purchase::Kind::ElevatorLevel,
                    carrier.GetUpgradeCostPrice(1, NoDiscount)};
}

std::optional<GreedyBuyer::Purchase> GreedyBuyer::BestLineLevel(LargeNumber income) {
    std::optional<Purchase> best;
    LargeNumber soonest;
    for (MinerGenerator& line : mining_.Generators()) {
        if (!line.IsOwned().Get()) break;
        const auto& stretches = StretchesOf(line);
        for (const auto& [price, gain] : stretches) {
            // The time to save the price at the present income plus the time for the gain to repay
            // it. A price of 1000 with an income of 50 and a gain of 10 takes 20 + 100 = 120
            // seconds.
            const LargeNumber secondsToSaveAndEarnBack = price / income + price / gain;
            if (best && secondsToSaveAndEarnBack >= soonest) continue;
            // A far milestone may make a line the best, yet the wish is for its next level alone.
            // The way there is bought step by step, with a new choice after each.
            best = {Purchase::Kind::LineLevel, stretches.front().price, &line};
            soonest = secondsToSaveAndEarnBack;
        }
    }
    return best;
}

/// The next level first, then the way to each milestone ahead.
const std::vector<GreedyBuyer::Stretch>& GreedyBuyer::StretchesOf(const MinerGenerator& line) {
    auto& [level, stretches] = prospects_.at(line.MinerId());
    // Stores the present level and compares the one before it, so the stretches are worked out
    // again just when the level has changed.
    if (std::exchange(level, line.MinerCount().Get()) == line.MinerCount().Get()) return stretches;
    stretches.clear();
    // A line that can't take more levels keeps an empty list, and BestLineLevel passes over it.
    if (!line.CanBuyNewLevels()) return stretches;
    const auto upTo = [&line, from = level](int target) {
        return Stretch{line.GetPriceForLevel(from, target - from, NoDiscount),
                       IncomeAt(line, target) - line.AmountPerSecond().Get()};
    };
    stretches.push_back(upTo(level + 1));
    for (const SettingsSO::Milestone& milestone : player_.CurrentGameSettings().milestones) {
        // Milestones already reached add nothing. At level 10, with milestones at 10, 25 and 50,
        // the stretches lead to 11, 25 and 50.
        if (milestone.level > level) stretches.push_back(upTo(milestone.level));
    }
    return stretches;
}

// Amounts per second in the order lines, elevator, shop, on which the cast in Choose relies.
std::array<LargeNumber, EnumCount<Leg>> GreedyBuyer::Rates() const {
    LargeNumber lines;
    for (const MinerGenerator* line : mining_.GetOpenedLines()) lines += line->AmountPerSecond().Get();
    return {lines, ElevatorRate(delivery_.GetElevator(), player_.CurrentState().OpenLinesCount()),
            delivery_.ShopDeliveryAmountPerSecond().Get()};
}

LargeNumber GreedyBuyer::Cash() const {
    return player_.CurrentState().Money();
}

// Takes the price without checking it, as Act has compared it with the cash. The line is set for
// the three kinds that concern one and isn't touched for the elevator or the shop.
void GreedyBuyer::Buy(const Purchase& purchase) {
    player_.CurrentState().DecrementAmount(purchase.price);
    switch (purchase.kind) {
        case Purchase::Kind::Line: return purchase.line->Open();
        case Purchase::Kind::Manager: return purchase.line->SetAutomaticMiner();
        case Purchase::Kind::LineLevel: return purchase.line->IncrementMinerCount(1);
        case Purchase::Kind::ElevatorLevel: return delivery_.UpgradeMainPorterToNextLevel(1);
        case Purchase::Kind::ShopLevel: return delivery_.UpgradeDeliveryManToNextLevel(1);
    }
}

}  // namespace lw
