/*
 * Trades a waiting egg for worker cards in a fixed order: remove the egg, add the cards, then save
 * once, so the save holds both changes.
 */
#include "core/workers/egg_opening.hpp"

#include "core/player/player_data.hpp"
#include "core/state/rarity_data.hpp"
#include "engine/base/random.hpp"

namespace lw {
namespace {

/// The upper end is excluded.
struct CardRange {
    int low;
    int high;
};

// Gives 2 to 5 cards, and the black hole range 10 to 29.
constexpr CardRange EggCards{2, 6};
constexpr CardRange BlackHoleCards{10, 30};

std::vector<CardGrant> GrantCards(GameState& state, RarityType egg, Random& random) {
    using enum RarityType;
    const auto grant = [&](RarityType worker, CardRange range) {
        const int cards = random.Range(range.low, range.high);
        // Points at the state's own worker record, not a copy.
        return CardGrant{&state.AddNewCardsToSomeWorkerSlot(worker, cards), cards};
    };
    if (egg != BlackHole) return {grant(RarityData::GetRandomTypeByRarity(egg, random), EggCards)};
    // A braced list is evaluated left to right, so the random draws happen in this order.
    return {grant(Legendary, BlackHoleCards), grant(Epic, BlackHoleCards), grant(Rare, BlackHoleCards)};
}

}  // namespace

std::vector<CardGrant> OpenWaitingEgg(PlayerData& player, RarityType egg, Random& random) {
    // Removal doubles as the check, so a failed one returns before any cards are granted or saved.
    if (!player.RemoveEggToOpen(egg)) return {};
    auto grants = GrantCards(player.CurrentState(), egg, random);
    player.SaveCurrentData();
    return grants;
}

}  // namespace lw
