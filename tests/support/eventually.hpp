#pragma once

#include <chrono>
#include <thread>

namespace lw {

/// Waits for another thread or process to make the condition true. The limit is only there to end a failing test.
inline bool Eventually(auto condition) {
    using namespace std::chrono;
    for (const auto limit = steady_clock::now() + 20s; steady_clock::now() < limit; std::this_thread::sleep_for(2ms)) {
        if (condition()) return true;
    }
    return false;
}

}  // namespace lw
