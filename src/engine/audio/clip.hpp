#pragma once

#include <cstdint>
#include <vector>

namespace lw {

/// Frames a second of every clip and of the mix.
constexpr int SampleRate = 44100;

/// Rendered stereo audio.
struct AudioClip {
    struct Frame {
        static constexpr float FullScale = 32767;

        std::int16_t left;
        std::int16_t right;
    };

    std::vector<Frame> frames;
};

}  // namespace lw
