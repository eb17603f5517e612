#pragma once

#include <string_view>

#include <fmt/core.h>

#include "engine/signals/signal.hpp"

namespace lw {

enum class LogLevel { Info, Warning, Error };

/// The debug log. It writes nothing itself: the terminal and the in-game console subscribe. Main thread only.
class Log {
public:
    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) {
        written.Emit(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) {
        written.Emit(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) {
        written.Emit(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    Signal<LogLevel, std::string_view> written;
};

}  // namespace lw
