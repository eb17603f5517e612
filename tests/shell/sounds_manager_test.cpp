/*
 * Drives a SoundsManager over a real mixer and library, with an output that records what is played
 * instead of sounding it. Tests act through the manager, then read the gains and the history from
 * the output and the stored switches from the prefs. Each test builds its own manager, so it can
 * set the prefs first.
 */
#include "shell/sound/sounds_manager.hpp"

#include <set>

#include <gmock/gmock.h>

#include "core/player/player_prefs_helper.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/silent_audio_output.hpp"
#include "engine/audio/sound_library.hpp"
#include "engine/base/random.hpp"
#include "engine/base/source_tree.hpp"
#include "engine/io/preferences.hpp"

namespace lw {
namespace {

using namespace testing;
using enum MixerGroup;

class SoundsManagerTest : public Test {
protected:
    /// The distinct effects that many calls play.
    std::set<std::string> VoicesOf(auto play) {
        // Drops what earlier calls played, so one test can ask for the voices of several kinds in
        // turn.
        output.ClearHistory();
        for (int call = 0; call < 200; ++call) play();
        const auto names = output.Played();
        return {names.begin(), names.end()};
    }

    // The order matters: prefs refers to store and clock, and mixer to library and output, so
    // those are built earlier and destroyed later.
    ManualClock clock{UtcTime{}};
    Preferences store;
    PlayerPrefsHelper prefs{store, clock, "1.0"};
    Random random{1};
    SoundLibrary library{SourceAssetsFolder() / "sounds"};
    SilentAudioOutput output;
    AudioMixer mixer{library, output};
};

TEST_F(SoundsManagerTest, MusicThatIsOffRunsUnheardAndIsNotRestarted) {
    prefs.SaveMusicEnabled(false);
    SoundsManager sounds(mixer, prefs, random);
    EXPECT_EQ(output.Gain(Music), 0);
    EXPECT_EQ(output.Gain(Effects), 1);

    sounds.ToggleMusic(true);
    EXPECT_EQ(output.Gain(Music), 1);
    EXPECT_TRUE(prefs.IsMusicEnabled());
    // A single entry shows that the ambience was started once, while the gain was still 0, and
    // that switching on only raised the gain.
    EXPECT_THAT(output.History(), ElementsAre(FieldsAre(library.Get("ambience"), Music, 1, true)));
}

TEST_F(SoundsManagerTest, TheEffectsSwitchSilencesEveryKindOfEffectAndNotTheMusic) {
    SoundsManager sounds(mixer, prefs, random);
    sounds.ToggleSounds(false);
    sounds.PlaySound(SoundEffectKey::coin);
    sounds.PlayMinionSound(true);
    EXPECT_GT(sounds.PlaySound(SceneSoundKey::creature), 1);
    EXPECT_THAT(output.Played(), IsEmpty());
    EXPECT_EQ(output.Gain(Effects), 0);
    EXPECT_EQ(output.Gain(Music), 1);

    sounds.ToggleSounds(true);
    sounds.PlaySound(SceneSoundKey::new_quest);
    sounds.PlaySound(SoundEffectKey::card_count, 4);
    // The list holds just the two effects played after the switch went on: the earlier ones were
    // dropped, not queued.
    EXPECT_THAT(output.Played(), ElementsAre("new_quest", "card_count"));
    EXPECT_EQ(output.History().back().volume, 4);
}

TEST_F(SoundsManagerTest, MuteAllStoresBothSwitchesWithTrueAsAudible) {
    SoundsManager sounds(mixer, prefs, random);
    // Off comes first because fresh prefs start audible; the step back to on is then a real change
    // too.
    for (const bool isOn : {false, true}) {
        sounds.MuteAll(isOn);
        EXPECT_THAT((std::array{prefs.IsMusicEnabled(), prefs.IsSoundEnabled()}), Each(isOn));
        EXPECT_THAT((std::array{output.Gain(Music), output.Gain(Effects)}), Each(isOn ? 1.0f : 0.0f));
    }
}

TEST_F(SoundsManagerTest, MinionsUseAllOfTheirOwnVoicesAndNoOthers) {
    SoundsManager sounds(mixer, prefs, random);
    // The set is sorted and free of repeats, so ElementsAre fails on a missing voice as well as on
    // a foreign one.
    EXPECT_THAT(VoicesOf([&] { sounds.PlayMinionSound(true); }),
                ElementsAre("minion_1", "minion_2", "minion_3", "minion_4", "minion_5", "minion_6"));
    EXPECT_THAT(VoicesOf([&] { sounds.PlayMinionSound(false); }), ElementsAre("minion_7"));
    EXPECT_THAT(VoicesOf([&] { sounds.PlayCashMinionSound(); }),
                ElementsAre("cash_minion_1", "cash_minion_2", "cash_minion_3"));
}

}  // namespace
}  // namespace lw
