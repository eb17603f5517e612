#pragma once

#include <cstdint>
#include <string>

namespace lw {

struct Services;

/// Whole seconds to the Moon event's end while it is available, and otherwise to its start. They are seconds that
/// really pass, so the count reaches zero at local midnight even when the clocks change before then.
std::int64_t EventCountdown(const Services& services);

std::string EventCountdownText(const Services& services);

}  // namespace lw
