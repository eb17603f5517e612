/*
 * Declares the builders of test mode's overlay nodes, and the handles through which the log
 * console fills, scrolls and closes its panel.
 */
#pragma once

#include <string_view>

#include "engine/base/log.hpp"

namespace lw {

class Button;
class Node;
class ScrollView;

Node& AddTestModeLabel(Node& overlay, float canvasHeight);

Button& AddLogTab(Node& overlay);

struct LogConsoleLayout {
    Node& AddLine(LogLevel level, std::string_view text) const;

    Node& root;
    Button& logCloseButton;
    ScrollView& logScroll;
};

LogConsoleLayout BuildLogConsoleLayout(Node& overlay);

}  // namespace lw
