#pragma once

#include "engine/base/named_enum.hpp"

// Each key is spelt as the name of its recipe in assets/sounds.

namespace lw {

/// The music tracks.
LW_NAMED_ENUM(AudioKey, ambience)

/// The sound effects that any screen may play.
LW_NAMED_ENUM(SoundEffectKey, buttop_tap, upgraded, popup_closed, shop_open, milestone_reached, conveyer_opened,
              elevator_open, elevator_open_alternative, coin, character_tap, line_unlocked, rocket_stage_build,
              minion_1, minion_2, minion_3, minion_4, minion_5, minion_6, minion_7, cash_minion_1, cash_minion_2,
              cash_minion_3, aliens, progress_bar_upgraded, card_received, egg_opening_animation, card_count,
              egg_start_timer, uranium_moved)

/// The sounds that belong to one object of the scene: the quest panel or an underground creature.
LW_NAMED_ENUM(SceneSoundKey, new_quest, complete_quest, creature)

}  // namespace lw
