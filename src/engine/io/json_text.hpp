#pragma once

#include <stdexcept>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace lw {

/// Content that is not what its reader expects. The message never quotes the content, which may be secret.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Parses a JSON object from text that anyone may have written. Throws FormatError.
nlohmann::json ParseJsonObject(std::string_view text);

}  // namespace lw
