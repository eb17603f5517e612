#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace lw {

/// An event as it leaves the game.
struct AnalyticsEvent {
    struct Parameter {
        std::string name;
        std::variant<std::string, std::int64_t, double> value;
        bool operator==(const Parameter&) const = default;
    };

    std::string name;
    std::vector<Parameter> parameters;
};

/// The port of an analytics service. Buffering and delivery are its own affair: sending never waits or fails.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void Send(const AnalyticsEvent& event) = 0;
};

}  // namespace lw
