#pragma once

#include "app/test_mode/log_console.hpp"
#include "app/test_mode/test_mode_layouts.hpp"
#include "engine/scene/stage.hpp"

namespace lw {

/// What test mode lays over every scene: its red label and the log console.
class TestModeViewer : Pinned {
public:
    TestModeViewer(Stage& stage, Log& log, float canvasHeight)
        : label_(AddTestModeLabel(stage.Overlay(), canvasHeight)), console_(stage, log) {}

private:
    ScopedNode label_;
    LogConsole console_;
};

}  // namespace lw
