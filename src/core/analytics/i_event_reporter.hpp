#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/analytics/event_keys.hpp"

namespace lw {

/// One named value of an analytics event: a text or a whole number.
struct EventParameter {
    EventParameter(EventKeys name, std::string_view text) : key(name), value(std::string(text)) {}
    EventParameter(EventKeys name, EventKeys text) : EventParameter(name, NameOf(text)) {}
    EventParameter(EventKeys name, std::int64_t number) : key(name), value(number) {}
    bool operator==(const EventParameter&) const = default;

    EventKeys key;
    std::variant<std::string, std::int64_t> value;
};

using EventParameters = std::vector<EventParameter>;

/// Something that reports what the player does.
class IEventReporter {
public:
    virtual ~IEventReporter() = default;

    virtual void ReportEvent(EventKeys name, EventParameters parameters = {}) = 0;
};

}  // namespace lw
