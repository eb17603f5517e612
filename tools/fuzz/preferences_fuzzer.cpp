// Whatever the preferences file holds, the game starts, pays time away and saves.

#include "fuzz/fuzz_input.hpp"
#include "support/game_fixture.hpp"

namespace lw {

// The fuzzed file is written before the fixture is built, so that the game starts from it. The
// steps after that make use of the loaded state, up to a claim and a quit. The cash test is
// negated so that NaN, for which every comparison is false, aborts as a negative sum does.
LW_FUZZER {
    static const std::string valid = R"({
        "last_save_time_key": 1720000000, "last_save_location_time_key": 1720000000, "music_enabled_key": 1,
        "is_x2_forever_purchased": 1, "is_daily_delivery_purchased": 1, "is_delivery_x10_booster_active": 1,
        "is_discount_upgrade_booster_active": 1, "can_show_rate_us_popup": 1, "is_rate_us_first_showed": 1,
        "current_app_version": "0.9", "window_close_respawn": "07/01/2024 10:00:00"})";
    TestMachine machine;
    machine.memory.Write(machine.folder / "preferences.json", FuzzedJson(valid, input));
    GameFixture game(machine);
    game.Automate();
    game.controller.Start();
    game.Play(0.1);
    FindRateUsReason(game.prefs, machine.clock.UtcNow());
    game.controller.dailyDelivery.Claim();
    game.Quit();
    if (!(game.Cash() >= 0)) std::abort();
}

}  // namespace lw
