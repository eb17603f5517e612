/*
 * Opens the audio output twice, choosing SDL's driver through the environment, and checks that a
 * missing device gives a silent output and a warning instead of a failure.
 */
#include "platform/audio/sdl_audio_output.hpp"

#include <cstdlib>
#include <string>

#include <gmock/gmock.h>

#include "engine/base/log.hpp"

namespace lw {
namespace {

TEST(SdlAudioOutput, RunsSilentWithAWarningOnlyWhenThereIsNoDevice) {
    Log log;
    std::string logged;
    const auto subscription = log.written.Subscribe([&](LogLevel, std::string_view line) { logged += line; });

    // The dummy driver needs no sound hardware, so an audible output can be expected on any
    // machine.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(OpenAudioOutput(log)->IsAudible());
    EXPECT_EQ(logged, "");

    setenv("SDL_AUDIODRIVER", "absent", 1);
    EXPECT_FALSE(OpenAudioOutput(log)->IsAudible());
    EXPECT_THAT(logged, testing::HasSubstr("runs silent"));
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace lw
