// Any text can be laid out, drawn and searched for links, and what a player reads of it is valid UTF-8.

#include <nlohmann/json.hpp>

#include "engine/ui/label.hpp"
#include "fuzz/fuzz_input.hpp"
#include "support/test_stage.hpp"

namespace lw {

LW_FUZZER {
    static TestStage test;
    const TextStyle style{.outline = Color{}, .wrap = input.size() % 2 == 0};
    const Vec2 room{static_cast<float>(input.size() % 5) * 150, static_cast<float>(input.size() % 3) * 100};
    auto& label = test.stage.Canvas().Add<Label>({.size = room}, input, style);
    if (const auto link = label.LinkAt(label.CanvasPosition())) label.SetLinkColor(*link, Color{});
    test.Draw();
    // Writing JSON throws on anything but valid UTF-8.
    if (nlohmann::json(label.Text()).dump().empty()) std::abort();
    label.Destroy();
    test.Frame();
}

}  // namespace lw
