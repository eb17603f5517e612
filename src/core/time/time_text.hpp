#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace lw::Utils {

/// A short countdown: "60s", "3m 5s", "30h 0m".
std::string GenerateShotTimeTextHours(std::int64_t timeInSeconds);

/// A long countdown: "60s", "3m 5s", "2h 3m 5s", "1d 2h 3m".
std::string GenerateTimeTextFromTs(std::chrono::milliseconds time);
std::string GenerateLongTimeTextDays(std::int64_t timeInSeconds);

}  // namespace lw::Utils
