#pragma once

#include <memory>

#include "engine/audio/audio_output.hpp"

namespace lw {

class Log;

/// The default audio device or, with a warning in the log, a silent output when there is none. One at a time.
std::unique_ptr<IAudioOutput> OpenAudioOutput(Log& log);

}  // namespace lw
