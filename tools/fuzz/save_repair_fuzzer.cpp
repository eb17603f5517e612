// Whatever JSON a save holds, it is either refused or repaired into a save that needs no further repair.
// With no cipher and no views in the way, this tries far more inputs than the fuzzer that plays them.

#include "core/save/save_data.hpp"
#include "core/save/save_json.hpp"
#include "core/save/save_repair.hpp"
#include "engine/io/json_text.hpp"
#include "engine/time/clock.hpp"
#include "fuzz/fuzz_input.hpp"

namespace lw {
namespace {

std::string Repaired(std::string_view json) {
    const ManualClock clock(UtcTime(std::chrono::seconds(1'768'392'000)));
    SaveData data = ParseSaveJson(json);
    RepairSave(data, clock);
    return ToSaveJson(data);
}

}  // namespace

LW_FUZZER {
    static const std::string valid = Repaired(R"({"gameStates": [{"locationType": 0, "finiteBoosters": [{}]}]})");
    std::string repaired;
    try {
        repaired = Repaired(FuzzedJson(valid, input));
    } catch (const FormatError&) {
        return;
    }
    if (Repaired(repaired) != repaired) std::abort();
}

}  // namespace lw
