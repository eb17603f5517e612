/*
 * Keeps the latest log lines and shows them in a panel that is built when the tab is tapped and
 * destroyed on closing. A written line is stored, and goes to the panel too while that is open.
 * Opening fills a new panel from the stored lines, so what was logged in between is there.
 */
#include "app/test_mode/log_console.hpp"

#include "app/test_mode/test_mode_layouts.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"

namespace lw {
namespace {

constexpr std::size_t MaxLineBytes = 400;

}  // namespace

class LogConsole::Panel : Pinned {
public:
    explicit Panel(Node& overlay) : view(BuildLogConsoleLayout(overlay)), root_(view.root) {}

    void Add(const Line& line) { rows_.emplace_back(view.AddLine(line.level, line.text)); }
    void ScrollToEnd() const { view.logScroll.JumpTo(std::numeric_limits<float>::max()); }

    /// Follows the new line, unless the reader has scrolled back: what they read then stays in its place.
    void Append(const Line& line) {
        ScrollView& scroll = view.logScroll;
        // Measured before the line is added, since the longer content would move the end away. An
        // offset within one unit of the end counts as the end.
        const bool wasAtEnd = scroll.Offset() + scroll.Bounds().height >= scroll.Content().size.y - 1;
        Add(line);
        if (rows_.size() > MaxLines) DropOldest();
        if (wasAtEnd) ScrollToEnd();
    }

    const LogConsoleLayout view;

private:
    void DropOldest() {
        // Without the top row the rest move up by its height and the gap: a row of 36 with a gap
        // of 12 takes an offset of 500 to 452.
        const float height = rows_.front()->Bounds().height + view.logScroll.Content().gap;
        rows_.pop_front();
        view.logScroll.JumpTo(view.logScroll.Offset() - height);
    }

    ScopedNode root_;
    std::deque<ScopedNode> rows_;
};

LogConsole::LogConsole(Stage& stage, Log& log) : LogConsole(stage, log, AddLogTab(stage.Overlay())) {}

LogConsole::LogConsole(Stage& stage, Log& log, Button& tab) : stage_(stage), tab_(tab) {
    subscriptions_ += log.written.Subscribe([this](LogLevel level, std::string_view text) { Remember(level, text); });
    subscriptions_ += tab.clicked.Subscribe([this] { Open(); });
}

// Defined here because unique_ptr needs the complete Panel to destroy it.
LogConsole::~LogConsole() = default;

void LogConsole::Remember(LogLevel level, std::string_view text) {
    if (lines_.size() == MaxLines) lines_.pop_front();
    lines_.push_back({level, std::string(text.substr(0, MaxLineBytes))});
    if (panel_) panel_->Append(lines_.back());
}

void LogConsole::Open() {
    tab_->visible = false;
    panel_ = std::make_unique<Panel>(stage_.Overlay());
    for (const Line& line : lines_) panel_->Add(line);
    panel_->ScrollToEnd();
    // Each opening builds a new close button, so its handler is needed once; it destroys that
    // button along with the panel.
    subscriptions_ += panel_->view.logCloseButton.clicked.SubscribeOnce([this] {
        panel_.reset();
        tab_->visible = true;
    });
}

}  // namespace lw
