#pragma once

#include <cstdint>

namespace lw {

struct CoreContext;

/// The Unix seconds from which time away is still to be paid; 0 if it is not to be paid at all.
///
/// That is the save's own date, which reaches the disk together with the money, unless the leave time in the
/// preferences is later. The leave time follows the saves that were written and never moves back, so that a clock which
/// is set back and then put right pays nothing.
std::int64_t StartOfTimeAway(const CoreContext& context);

}  // namespace lw
