// A balance file is either refused with a message that names it, or can be played.

#include "engine/io/disk_file_system.hpp"
#include "fuzz/fuzz_input.hpp"
#include "support/game_fixture.hpp"

namespace lw {
namespace {

std::optional<SettingsSO> Parse(const std::string& text) {
    try {
        return ParseBalance(text, "fuzzed.json");
    } catch (const std::runtime_error& error) {
        if (std::string_view(error.what()).find("fuzzed.json") == std::string_view::npos) throw;
        return std::nullopt;
    }
}

}  // namespace

LW_FUZZER {
    static const std::string valid = DiskFileSystem().Read(SourceAssetsFolder() / "balance.json").value();
    const auto balance = Parse(FuzzedJson(valid, input));
    if (!balance) return;
    TestMachine machine;
    GameFixture game(machine, *balance);
    game.Automate(3);
    game.controller.Start();
    game.delivery.UpgradeMainPorterToNextLevel(20);
    game.delivery.UpgradeDeliveryManToNextLevel(20);
    game.Play(5, 0.25);
    game.Away(300);
    if (!(game.Cash() >= 0)) std::abort();
}

}  // namespace lw
