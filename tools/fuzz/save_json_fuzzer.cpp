// Whatever JSON a save holds, the whole game loads it, draws it and plays on.

#include <fstream>

#include "app/project_context_installer.hpp"
#include "core/save/string_cipher.hpp"
#include "engine/base/source_tree.hpp"
#include "fuzz/fuzz_input.hpp"
#include "playtest/veteran.hpp"
#include "stress/monkey.hpp"

namespace lw {
namespace {

/// A player on both locations, with a booster running.
std::string RichSave() {
    Driver driver;
    WriteVeteranSave(driver, {.lines = 6, .rocketStages = 2, .cash = 1e9, .uranium = 500});
    driver.Start();
    EnterMainScene(driver);
    PlayerData& player = driver.Game().Project().player;
    player.CurrentState().finiteBoosters.emplace_back();
    player.CurrentState().GenerateDailyDeliveryRewardDates(driver.clock.UtcNow());
    driver.Game().Project().locationSwitcher.SwitchTo(LocationType::Moon);
    driver.Wait(3);
    driver.Game().Project().locationSwitcher.SwitchTo(LocationType::Earth);
    driver.Wait(3);
    return player.ToJson();
}

}  // namespace

LW_FUZZER {
    static const std::string valid = RichSave();
    static const std::string passPhrase = LoadAppSettings(SourceAssetsFolder() / "settings.json").passPhrase;
    Driver driver;
    std::ofstream(driver.DataFolder() / "saves") << StringCipher::Encrypt(FuzzedJson(valid, input), passPhrase);
    driver.Start();
    EnterMainScene(driver);
    driver.Away(4000);
    driver.Wait(1);
    Monkey monkey(driver, input.size());
    for (int action = 0; action < 8; ++action) monkey.Act();
}

}  // namespace lw
