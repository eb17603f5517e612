/*
 * Sends music and effects to two mixer groups and keeps each group's level in step with the
 * player's switches. Effects are held back twice: while they are off no new one is started, and
 * their group is silent, so one already looping goes quiet too. Music is held back by its level
 * alone, so PlayMusic does not ask the switch.
 */
#include "shell/sound/sounds_manager.hpp"

#include "core/player/player_prefs_helper.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/base/random.hpp"

namespace lw {
namespace {

float LevelOfSwitch(bool isOn) {
    // Decibels are logarithmic, so 0 is unchanged loudness and silence needs a value of its own.
    return isOn ? 0 : AudioMixer::SilentDecibels;
}

}  // namespace

SoundsManager::SoundsManager(AudioMixer& mixer, PlayerPrefsHelper& prefs, Random& random)
    : mixer_(mixer), prefs_(prefs), random_(random) {
    SetMusicVolume(LevelOfSwitch(prefs.IsMusicEnabled()));
    SetSoundsVolume(LevelOfSwitch(prefs.IsSoundEnabled()));
    PlayMusic(AudioKey::ambience);
}

void SoundsManager::PlaySound(SoundEffectKey key, float volume, bool loop) {
    if (prefs_.IsSoundEnabled()) mixer_.Play(NameOf(key), MixerGroup::Effects, volume, loop);
}

float SoundsManager::PlaySound(SceneSoundKey key) {
    if (prefs_.IsSoundEnabled()) mixer_.Play(NameOf(key), MixerGroup::Effects);
    // Asked for even when nothing was played, so the caller's timing is the same with effects off.
    return mixer_.Seconds(NameOf(key));
}

void SoundsManager::PlayMinionSound(bool randomSound) {
    if (!randomSound) return PlaySound(SoundEffectKey::minion_7);
    PlayAnyOf(SoundEffectKey::minion_1, SoundEffectKey::minion_6);
}

void SoundsManager::PlayCashMinionSound() {
    PlayAnyOf(SoundEffectKey::cash_minion_1, SoundEffectKey::cash_minion_3);
}

void SoundsManager::PlayMusic(AudioKey key, float volume) {
    // Both calls address the whole group, so stopping after Play would silence the new track.
    mixer_.Stop(MixerGroup::Music);
    mixer_.Play(NameOf(key), MixerGroup::Music, volume, true);
}

void SoundsManager::ToggleMusic(bool isOn) {
    SetMusicVolume(LevelOfSwitch(isOn));
    prefs_.SaveMusicEnabled(isOn);
}

void SoundsManager::ToggleSounds(bool isOn) {
    SetSoundsVolume(LevelOfSwitch(isOn));
    prefs_.SaveSoundEnabled(isOn);
}

void SoundsManager::MuteAll(bool isOn) {
    ToggleMusic(isOn);
    ToggleSounds(isOn);
}

void SoundsManager::SetMusicVolume(float decibels) {
    mixer_.SetLevel(MixerGroup::Music, decibels);
}

void SoundsManager::SetSoundsVolume(float decibels) {
    mixer_.SetLevel(MixerGroup::Effects, decibels);
}

void SoundsManager::PlayAnyOf(SoundEffectKey first, SoundEffectKey last) {
    // Range leaves out its upper end, so the + 1 lets `last` be drawn. The keys from first to last
    // must be consecutive in the enum.
    PlaySound(static_cast<SoundEffectKey>(random_.Range(static_cast<int>(first), static_cast<int>(last) + 1)));
}

}  // namespace lw
