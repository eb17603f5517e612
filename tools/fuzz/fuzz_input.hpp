#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Defines the entry point that libFuzzer calls; the body that follows sees the bytes as `input`.
#define LW_FUZZER                                                                       \
    void Fuzz(std::string_view input);                                                  \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        Fuzz({reinterpret_cast<const char*>(data), size});                              \
        return 0;                                                                       \
    }                                                                                   \
    void Fuzz(std::string_view input)

namespace lw {

/// Makes a JSON text of fuzzer input. Input that starts with a brace is that text itself. Any other is read as a list
/// of edits to the valid document, since random bytes would seldom get past the parser.
std::string FuzzedJson(const std::string& valid, std::string_view input);

}  // namespace lw
