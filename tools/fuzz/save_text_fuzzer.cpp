// Whatever the save file holds, the game starts, and what it could not use is still in the folder.

#include "core/save/string_cipher.hpp"
#include "fuzz/fuzz_input.hpp"
#include "support/player_fixture.hpp"

namespace lw {
namespace {

/// Input that starts with '!' is written over a real save, at the place that its second byte chooses.
std::string SaveText(std::string_view input) {
    static const std::string valid =
        StringCipher::Encrypt(R"({"gameStates": [{"locationType": 0}], "rocketCoins": 7})", PlayerFixture::PassPhrase);
    if (input.size() < 2 || input[0] != '!') return std::string(input);
    return std::string(valid).replace(static_cast<unsigned char>(input[1]) % valid.size(), input.size() - 2,
                                      input.substr(2));
}

}  // namespace

LW_FUZZER {
    const std::string text = SaveText(input);
    TestMachine machine;
    machine.memory.Write(machine.folder / "saves", text);
    const PlayerFixture game(machine);
    const bool refused = machine.logged.find("cannot be used") != std::string::npos;
    if (!game.player.IsDataReady().Get()) std::abort();
    if (refused && machine.memory.Read(machine.folder / "saves.unusable-1") != text) std::abort();
}

}  // namespace lw
