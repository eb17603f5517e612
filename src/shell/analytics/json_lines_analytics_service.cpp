/*
 * Writes events to a local file as lines of JSON. Send stamps and formats the line at once, then
 * hands it to the file worker, which moves a full file aside and appends. Failures come back
 * through a callback.
 */
#include "shell/analytics/json_lines_analytics_service.hpp"

#include <nlohmann/json.hpp>

#include "core/time/dates.hpp"
#include "engine/base/log.hpp"
#include "engine/io/file_system.hpp"
#include "engine/io/file_worker.hpp"

namespace lw {
namespace {

std::string LineOf(const AnalyticsEvent& event, std::int64_t unixTime) {
    using Json = nlohmann::ordered_json;
    // Starts as an object so that an event without parameters gives {} and not null.
    Json parameters = Json::object();
    for (const AnalyticsEvent::Parameter& parameter : event.parameters) {
        std::visit([&](const auto& value) { parameters[parameter.name] = value; }, parameter.value);
    }
    const Json line{{"time", unixTime}, {"event", event.name}, {"parameters", std::move(parameters)}};
    // Invalid UTF-8 is replaced, since dump would otherwise throw. Line breaks inside strings are
    // escaped, so an event stays on one line.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

void AppendCapped(FileSystem& files, const std::filesystem::path& file, const std::string& line, std::size_t maxBytes) {
    const auto size = files.Size(file);
    // With a cap of 1000, a file of 950 bytes takes a line of 50 but is moved aside for one of 51.
    // A line longer than the cap is still written whole.
    if (size && *size + line.size() > maxBytes) files.Rename(file, file.string() + ".old");
    files.Append(file, line);
}

}  // namespace

JsonLinesAnalyticsService::JsonLinesAnalyticsService(std::filesystem::path file, FileWorker& worker, const Clock& clock,
                                                     Log& log, std::size_t maxBytes)
    : file_(std::move(file)), worker_(worker), clock_(clock), log_(log), maxBytes_(maxBytes) {}

void JsonLinesAnalyticsService::Send(const AnalyticsEvent& event) {
    // The job holds copies and no pointer to this object.
    auto append = [file = file_, line = LineOf(event, Utils::GetCurrentUtcTime(clock_)),
                   maxBytes = maxBytes_](FileSystem& files) { AppendCapped(files, file, line, maxBytes); };
    writes_ += worker_.Run(std::move(append), [this](const FileWorker::Failure& failure) {
        if (failure && !std::exchange(hasFailed_, true)) log_.Warning("Analytics events are being lost. {}", *failure);
    });
}

}  // namespace lw
