/*
 * Renders the sounds in the source tree's sounds folder and holds them to measurable limits. The
 * first test compares the recipes' names with three key enums. The second turns both sides of a
 * clip into floats with Side, scaled by playing volume, and measures them with Peak, Rms and
 * SharpestCorner. A name found in AudioKey then goes through CheckLoop, the others through
 * CheckEffect.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <span>

#include <gmock/gmock.h>

#include "engine/audio/sound_library.hpp"
#include "engine/base/source_tree.hpp"
#include "shell/sound/sound_keys.hpp"

namespace lw {
namespace {

using Samples = std::span<const float>;

std::vector<float> Side(const AudioClip& clip, std::int16_t AudioClip::Frame::*side, float volume) {
    std::vector<float> samples;
    samples.reserve(clip.frames.size());
    for (const auto& frame : clip.frames) samples.push_back(frame.*side * volume / AudioClip::Frame::FullScale);
    return samples;
}

float Peak(Samples samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

double Rms(Samples samples) {
    double sum = 0;
    for (const float sample : samples) sum += sample * sample;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

/// A click is a sample far from the line through its neighbours.
float SharpestCorner(Samples samples) {
    float sharpest = 0;
    // A straight ramp gives 0, while 0, 1, 0 gives |0 - 2 + 0| = 2. Fewer than three samples skip
    // the loop and give 0.
    for (std::size_t i = 2; i < samples.size(); ++i) {
        sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
    }
    return sharpest;
}

void CheckEffect(Samples samples) {
    EXPECT_EQ(samples.front(), 0);
    EXPECT_EQ(samples.back(), 0);
    // A last sample of 0 does not rule out a chopped ring, so the final 25 ms are compared with
    // the peak of the whole.
    EXPECT_LT(Peak(samples.last(SampleRate / 40)), Peak(samples) / 30) << "it is cut off while it still rings";
}

void CheckLoop(Samples samples) {
    EXPECT_GE(samples.size(), 60 * SampleRate);
    // The last two samples and then the first two, as they meet when the loop repeats, so both
    // triples that cross the join are measured.
    const auto seam = std::to_array<float>({samples.rbegin()[1], samples.back(), samples.front(), samples[1]});
    EXPECT_LT(SharpestCorner(seam), 0.002f);
    // A remainder shorter than a second is not measured.
    for (std::size_t at = 0; at + SampleRate <= samples.size(); at += SampleRate) {
        EXPECT_GT(Rms(samples.subspan(at, SampleRate)), Rms(samples) / 3) << "a gap at second " << at / SampleRate;
    }
}

TEST(SoundAssets, EveryKeyHasARecipeAndEveryRecipeAKey) {
    std::set<std::string_view> keys(EnumNames<SoundEffectKey>.begin(), EnumNames<SoundEffectKey>.end());
    keys.insert(EnumNames<SceneSoundKey>.begin(), EnumNames<SceneSoundKey>.end());
    keys.insert(EnumNames<AudioKey>.begin(), EnumNames<AudioKey>.end());
    const SoundLibrary library(SourceAssetsFolder() / "sounds");
    std::set<std::string_view> recipes;
    for (const auto& sound : library.All()) recipes.insert(sound->Name());
    EXPECT_THAT(recipes, testing::ContainerEq(keys));
}

TEST(SoundAssets, EverySoundIsCleanAtTheVolumeItIsPlayedAt) {
    const std::map<std::string, float> volumes{
        {"card_received", 3}, {"card_count", 4}, {"egg_opening_animation", 4}, {"egg_start_timer", 4}};
    const std::set<std::string> frequent{"coin", "card_count", "uranium_moved"};
    const SoundLibrary library(SourceAssetsFolder() / "sounds");
    std::set<double> loudnesses;
    for (const auto& sound : library.All()) {
        const std::string& name = sound->Name();
        SCOPED_TRACE(name);
        for (const auto side : {&AudioClip::Frame::left, &AudioClip::Frame::right}) {
            const auto samples = Side(sound->Render(), side, volumes.contains(name) ? volumes.at(name) : 1);
            // The volume is already in the samples: card_count, played at 4, must peak below 0.12
            // / 4 = 0.03 of full scale in its clip.
            EXPECT_LT(Peak(samples), frequent.contains(name) ? 0.12f : 0.6f) << "no room is left for the music";
            EXPECT_GT(Rms(samples), 0.008);
            EXPECT_LT(SharpestCorner(samples), 0.4f * Peak(samples));
            EnumFromName<AudioKey>(name) ? CheckLoop(samples) : CheckEffect(samples);
        }
        // Measured at volume 1, so a copy that is played at another volume still gives the same
        // number and fails to insert.
        EXPECT_TRUE(loudnesses.insert(Rms(Side(sound->Render(), &AudioClip::Frame::left, 1))).second) << "a copy";
    }
}

}  // namespace
}  // namespace lw
