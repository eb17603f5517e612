#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"

namespace lw {

class Button;

/// A tab at the edge of the screen that opens the latest lines of the log, over whichever scene is shown.
class LogConsole : Pinned {
public:
    static constexpr std::size_t MaxLines = 200;

    LogConsole(Stage& stage, Log& log);
    ~LogConsole();

private:
    struct Line {
        LogLevel level;
        std::string text;
    };
    class Panel;

    LogConsole(Stage& stage, Log& log, Button& tab);
    void Remember(LogLevel level, std::string_view text);
    void Open();

    Stage& stage_;
    std::deque<Line> lines_;
    ScopedNode tab_;
    /// It exists only while it is open.
    std::unique_ptr<Panel> panel_;
    Subscriptions subscriptions_;
};

}  // namespace lw
