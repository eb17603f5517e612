#pragma once

#include <string_view>

namespace lw {

/// The music tracks.
enum class AudioKey { ambience };

/// The sound effects that any screen may play.
enum class SoundEffectKey {
    buttop_tap,
    upgraded,
    popup_closed,
    shop_open,
    milestone_reached,
    conveyer_opened,
    elevator_open,
    elevator_open_alternative,
    coin,
    character_tap,
    line_unlocked,
    rocket_stage_build,
    minion_1,
    minion_2,
    minion_3,
    minion_4,
    minion_5,
    minion_6,
    minion_7,
    cash_minion_1,
    cash_minion_2,
    cash_minion_3,
    aliens,
    progress_bar_upgraded,
    card_received,
    egg_opening_animation,
    card_count,
    egg_start_timer,
    uranium_moved,
};

/// The sounds that belong to one object of the scene: the quest panel or an underground creature.
enum class SceneSoundKey { new_quest, complete_quest, creature };

/// The name of the key's recipe in assets/sounds, which is the key's own spelling.
std::string_view SoundName(AudioKey key);
std::string_view SoundName(SoundEffectKey key);
std::string_view SoundName(SceneSoundKey key);

}  // namespace lw
