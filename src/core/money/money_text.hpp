#pragma once

#include <string>

#include "core/money/large_number.hpp"

namespace lw::Utils {

/// An amount as the player reads it: "999", "1.5K", "12.3aa".
///
/// A precision of 0, 1 or 2 gives at most that many decimals. The default gives one above a thousand and none below,
/// and any other value exactly two.
std::string LNToString(LargeNumber amount, int precisionNumber = -1);

}  // namespace lw::Utils
