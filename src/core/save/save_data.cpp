/*
 * Finds the first state of a given location; the mutable overload reuses the const search and
 * casts away the const it added itself.
 */
#include "core/save/save_data.hpp"

#include <algorithm>
#include <utility>

namespace lw {

const GameState* SaveData::Find(LocationType location) const {
    const auto found = std::ranges::find(gameStates, location, &GameState::locationType);
    return found == gameStates.end() ? nullptr : &*found;
}

GameState* SaveData::Find(LocationType location) {
    return const_cast<GameState*>(std::as_const(*this).Find(location));
}

}  // namespace lw
