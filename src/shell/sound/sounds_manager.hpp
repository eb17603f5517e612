#pragma once

#include "engine/base/pinned.hpp"
#include "shell/sound/sound_keys.hpp"

namespace lw {

class AudioMixer;
class PlayerPrefsHelper;
class Random;

/// The game's one sound service: the music, the effects and the player's two switches for them.
class SoundsManager : Pinned {
public:
    /// Applies the stored switches and starts the music.
    SoundsManager(AudioMixer& mixer, PlayerPrefsHelper& prefs, Random& random);

    /// Does nothing while effects are switched off. A looping effect never stops.
    void PlaySound(SoundEffectKey key, float volume = 1, bool loop = false);
    /// Returns the seconds that the sound lasts, audible or not, for an owner that must not overlap it.
    float PlaySound(SceneSoundKey key);
    /// One of six everyday voices, or else the voice of a lucky find.
    void PlayMinionSound(bool randomSound);
    void PlayCashMinionSound();
    /// Replaces the track that is playing.
    void PlayMusic(AudioKey key, float volume = 1);

    /// Music that is switched off runs on unheard, so switching it on does not restart it.
    void ToggleMusic(bool isOn);
    void ToggleSounds(bool isOn);
    /// Sets both switches: true is audible.
    void MuteAll(bool isOn);
    void SetMusicVolume(float decibels);
    void SetSoundsVolume(float decibels);

private:
    void PlayAnyOf(SoundEffectKey first, SoundEffectKey last);

    AudioMixer& mixer_;
    PlayerPrefsHelper& prefs_;
    Random& random_;
};

}  // namespace lw
