#pragma once

#include <filesystem>

#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"
#include "shell/analytics/i_analytics_service.hpp"

namespace lw {

class Clock;
class FileWorker;
class Log;

/// Keeps events on this machine, one JSON object a line, written in the background.
///
/// A file that would outgrow the cap becomes `<file>.old`, in place of the last one. A failure to write is logged once.
class JsonLinesAnalyticsService final : public IAnalyticsService, Pinned {
public:
    static constexpr std::size_t DefaultMaxBytes = 1 << 20;

    JsonLinesAnalyticsService(std::filesystem::path file, FileWorker& worker, const Clock& clock, Log& log,
                              std::size_t maxBytes = DefaultMaxBytes);

    void Send(const AnalyticsEvent& event) override;

private:
    std::filesystem::path file_;
    FileWorker& worker_;
    const Clock& clock_;
    Log& log_;
    std::size_t maxBytes_;
    bool hasFailed_ = false;
    Subscriptions writes_;
};

}  // namespace lw
