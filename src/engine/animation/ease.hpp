#pragma once

#include <string_view>

namespace lw {

enum class Ease {
    Linear,
    Step,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic
};

/// Shapes a progress from 0 to 1. Both ends are exact; between them some eases overshoot.
float Eased(Ease ease, float t);

/// Reads an ease as data files spell it ("outBack"), or throws.
Ease ParseEase(std::string_view name);

}  // namespace lw
