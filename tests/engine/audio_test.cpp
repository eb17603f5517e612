/*
 * Checks the way from written notes to the samples that are heard. Each test of the fixture works
 * on JSON recipes in a temporary folder, which a SoundLibrary reads when it is constructed, so
 * files must be written before that. Sounds are then rendered directly or by playing them through
 * an AudioMixer, and the stream is pulled by hand, which makes time pass only as samples are asked
 * for. Other tests look at parsed scores, error messages or the gains that reach an output.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/silent_audio_output.hpp"
#include "engine/audio/sound_library.hpp"
#include "engine/audio/streamed_audio_output.hpp"
#include "support/temp_folder.hpp"

namespace lw {
namespace {

using namespace testing;
using enum MixerGroup;

constexpr auto Tone = R"({"length": 0.5, "peak": 0.5, "tracks": [{"instrument": "sine", "notes": "A4:0.4"}]})";

class AudioTest : public Test {
protected:
    AudioTest() {
        Write("instruments", R"({"sine": {"partials": [{}]}})");
        Write("tone", Tone);
        // The second note lasts from beat 0.6 to 1.4, past the end of the loop at 1.
        Write("drone", R"({"length": 1, "peak": 0.5, "loop": true,
                           "tracks": [{"instrument": "sine", "notes": "A3:0.6 A3:0.8"}]})");
    }

    void Write(const std::string& name, std::string_view text) { std::ofstream(folder / (name + ".json")) << text; }

    std::shared_ptr<Sound> Rendered(std::string_view name) {
        // The library is gone after this line; the shared pointer keeps the sound alive.
        auto sound = SoundLibrary(folder).Get(name);
        sound->Render();
        return sound;
    }

    /// Also checks that the stream never clips or jumps, from one call to the next too.
    float PeakOfNext(double seconds) {
        // Two samples to a frame, left and right in turn.
        std::vector<float> samples(2 * static_cast<std::size_t>(seconds * SampleRate));
        stream.Fill(samples);
        float peak = 0;
        float jump = 0;
        for (const float sample : samples) {
            peak = std::max(peak, std::abs(sample));
            // The exchange stores this sample and hands back the one before. As that is kept in a
            // member, the first sample of a call is compared with the last of the previous call.
            // Neighbours are also left and right of one frame, so the channels must stay close
            // together.
            jump = std::max(jump, std::abs(sample - std::exchange(lastSample, sample)));
        }
        EXPECT_LT(peak, 1);
        EXPECT_LT(jump, 0.1f);
        return peak;
    }

    TempFolder temp;
    // Initialised from the member above, so it has to stay declared after it.
    const std::filesystem::path folder = temp.Path();
    StreamedAudioOutput stream;
    float lastSample = 0;
};

TEST(Score, ReadsChordsRestsGlidesAndLengths) {
    const Score score = ParseScore("A4 -:2 Bb3+F#5@0.5 | C4>C5:3 - |");
    EXPECT_EQ(score.length, 8);
    // The fields are start, length, first and last pitch, and volume, with A4 as 69. The rest of
    // two beats puts the chord at beat 3, where both its notes take the volume 0.5. The glide
    // fills beats 4 to 7, and the last rest brings the length to 8.
    EXPECT_THAT(score.notes, UnorderedElementsAre(FieldsAre(0, 1, 69, 69, 1), FieldsAre(3, 1, 58, 58, 0.5),
                                                  FieldsAre(3, 1, 78, 78, 0.5), FieldsAre(4, 3, 60, 72, 1)));
    // The last one has bars of different lengths, two beats and one.
    for (const char* bad : {"H4", "C", "Cx4", "C4:0", "C4:nan", "C4@", "C4+", "C4>", "C4 C4 | C4 |"}) {
        EXPECT_THROW(ParseScore(bad), std::invalid_argument) << bad;
    }
}

TEST_F(AudioTest, NotesSoundInTuneAndOnTheirBeat) {
    Write("tune", R"({"length": 4, "tempo": 120, "peak": 0.5,
                      "tracks": [{"instrument": "sine", "step": 2, "notes": "A4 A5"}]})");
    const auto sound = Rendered("tune");
    const auto& frames = sound->Render().frames;
    // Four beats at 120 a minute last two seconds. Stopping here on a mismatch also keeps the
    // reads below within the frames.
    ASSERT_EQ(frames.size(), 2 * SampleRate);
    const auto hertzFrom = [&](int start) {
        int crossings = 0;
        // A wave changes sign twice in a cycle, so the changes in half a second equal its
        // frequency in hertz.
        for (int i = start; i < start + SampleRate / 2; ++i)
            crossings += (frames[i].left < 0) != (frames[i + 1].left < 0);
        return crossings;
    };
    // Ends 10 frames before the second note starts at one second, so the first must hold its pitch
    // until then.
    EXPECT_NEAR(hertzFrom(SampleRate / 2 - 10), 440, 1);
    EXPECT_NEAR(hertzFrom(SampleRate * 11 / 10), 880, 1);
}

TEST_F(AudioTest, ErrorsNameTheSoundAndTheFault) {
    EXPECT_THAT([&] { SoundLibrary(folder).Get("gong"); }, ThrowsMessage<std::runtime_error>(HasSubstr("gong")));
    EXPECT_THAT([&] { SoundLibrary(folder / "gone"); }, ThrowsMessage<std::runtime_error>(HasSubstr("gone")));
    const auto cases = std::to_array<std::pair<const char*, const char*>>({
        {R"({"length": null})", "\"length\" is missing"},
        {R"({"peak": 2})", "\"peak\" must be"},
        {R"({"reverbb": 0.1})", "reverbb"},
        {R"({"tracks": [{"instrument": "tuba", "notes": "C4"}]})", "tuba"},
        {R"({"tracks": [{"instrument": {"partials": [{"wave": "zigzag"}]}, "notes": "C4"}]})", "zigzag"},
        {R"({"tracks": [{"instrument": "sine", "notes": "- C4:0.1"}]})", "run past"},
    });
    for (const auto& [patch, fault] : cases) {
        auto recipe = nlohmann::json::parse(Tone);
        // In a merge patch null removes a key and an array replaces the old one whole.
        recipe.merge_patch(nlohmann::json::parse(patch));
        Write("bad", recipe.dump());
        EXPECT_THAT([&] { SoundLibrary{folder}; },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("bad.json"), HasSubstr(fault))));
    }
}

TEST_F(AudioTest, ClipsAreRenderedOnlyForAnOutputThatIsHeard) {
    SoundLibrary library(folder);
    SilentAudioOutput silent;
    AudioMixer(library, silent).Play("tone", Effects);
    EXPECT_THAT(silent.Played(), ElementsAre("tone"));
    EXPECT_EQ(library.Get("tone")->ReadyClip(), nullptr);

    AudioMixer(library, stream).Play("tone", Effects);
    // Rendering goes on in the background, so this polls, for about a minute at most.
    for (int tries = 0; tries < 6000 && !library.Get("tone")->ReadyClip(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_NEAR(PeakOfNext(0.5), 0.5, 0.01);
}

TEST_F(AudioTest, ASoundWaitsForItsClipAndPlaysOnce) {
    const auto tone = SoundLibrary(folder).Get("tone");
    stream.Play({tone, Effects, 0.5f});
    stream.Play({tone, Effects, 0.5f});
    // No clip is ready yet, so the stream is silent, and both requests have to wait.
    EXPECT_EQ(PeakOfNext(1), 0);
    tone->Render();
    // One tone at half volume peaks at 0.5 * 0.5 = 0.25. Two at once would reach 0.5.
    EXPECT_NEAR(PeakOfNext(0.5), 0.25, 0.01);
    EXPECT_EQ(PeakOfNext(0.5), 0);
}

TEST_F(AudioTest, ALoopRunsOnUnheardAndFadesWhenStopped) {
    stream.Play({Rendered("drone"), Music, 1, true});
    stream.SetGain(Effects, 0);
    // Runs over the loop's seam more than once, where the helper would notice a jump.
    EXPECT_GT(PeakOfNext(2.101), 0.4);
    stream.SetGain(Music, 0);
    // Lets the fade pass, still checked for jumps, so that the silence after it can be compared
    // with exactly 0.
    PeakOfNext(0.03);
    EXPECT_EQ(PeakOfNext(1), 0);
    stream.SetGain(Music, 1);
    stream.Stop(Effects);
    EXPECT_GT(PeakOfNext(0.1), 0.4);
    stream.Stop(Music);
    PeakOfNext(0.03);
    EXPECT_EQ(PeakOfNext(1), 0);
}

TEST_F(AudioTest, ALoudSumIsLimitedAndTheLevelRecovers) {
    const auto tone = Rendered("tone");
    // 0.5 * 2.5 = 1.25 would clip. The tone is over after half a second, which leaves the limiter
    // the rest of the two seconds to recover.
    stream.Play({tone, Effects, 2.5f});
    EXPECT_GT(PeakOfNext(2), 0.9);
    stream.Play({tone, Effects, 1});
    EXPECT_NEAR(PeakOfNext(0.5), 0.5, 0.01);
}

TEST_F(AudioTest, MutingKeepsTheLevels) {
    SoundLibrary library(folder);
    SilentAudioOutput output;
    AudioMixer mixer(library, output);
    mixer.SetMuted(true);
    mixer.SetLevel(Music, -20);
    // Gains are not negative, so a sum of 0 means that both are 0, even after a level was set
    // while muted.
    EXPECT_EQ(output.Gain(Music) + output.Gain(Effects), 0);
    mixer.SetMuted(false);
    // -20 decibels is a factor of 10^(-20 / 20) = 0.1.
    EXPECT_FLOAT_EQ(output.Gain(Music), 0.1f);
    EXPECT_EQ(output.Gain(Effects), 1);
}

}  // namespace
}  // namespace lw
