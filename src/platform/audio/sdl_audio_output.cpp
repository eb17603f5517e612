#include "platform/audio/sdl_audio_output.hpp"

#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/clip.hpp"
#include "engine/audio/silent_audio_output.hpp"
#include "engine/audio/streamed_audio_output.hpp"
#include "engine/base/log.hpp"
#include "engine/base/pinned.hpp"

namespace lw {
namespace {

/// About 23 ms: prompt enough for a tap, and long enough for a busy machine.
constexpr int BufferFrames = 1024;

struct AudioSubsystem : Pinned {
    AudioSubsystem() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    }
    ~AudioSubsystem() { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
};

/// Feeds the engine's own mix to the device, since the channels of SDL_mixer cannot play above volume 1.
class SdlAudioOutput final : public StreamedAudioOutput {
public:
    SdlAudioOutput() {
        constexpr int NoFormatChanges = 0;
        if (Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, 2, BufferFrames, nullptr, NoFormatChanges) != 0) {
            throw std::runtime_error(Mix_GetError());
        }
        Mix_HookMusic(Pull, this);
    }

    ~SdlAudioOutput() override {
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
    }

private:
    static void Pull(void* self, Uint8* stream, int bytes) {
        static_cast<SdlAudioOutput*>(self)->Fill({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
    }

    AudioSubsystem subsystem_;
};

}  // namespace

std::unique_ptr<IAudioOutput> OpenAudioOutput(Log& log) {
    try {
        return std::make_unique<SdlAudioOutput>();
    } catch (const std::runtime_error& error) {
        log.Warning("No audio device could be opened, so the game runs silent: {}", error.what());
        return std::make_unique<SilentAudioOutput>();
    }
}

}  // namespace lw
