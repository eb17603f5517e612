/*
 * Checks the save file on a real disk: what a fresh game writes, how current, older and damaged
 * saves load, and what happens when the disk refuses. The game goes through the machine's file
 * layer, where a test can inject failures, while the test reads and writes through the plain disk
 * and so sees the true contents. Saving copies the records at once and leaves the writing to a
 * worker, so a test must finish the worker, or end the game, before it looks at the file.
 */
#include <array>

#include <gmock/gmock.h>

#include "core/save/string_cipher.hpp"
#include "core/time/dates.hpp"
#include "engine/io/disk_file_system.hpp"
#include "support/odd_files.hpp"
#include "support/player_fixture.hpp"
#include "support/temp_folder.hpp"

namespace lw {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;
using Operation = FaultyFileSystem::Operation;

// Uses the fixture's own pass phrase, so the game accepts hand-written JSON as one of its saves.
std::string Enciphered(const std::string& json) {
    return StringCipher::Encrypt(json, PlayerFixture::PassPhrase);
}

struct SaveFile : testing::Test {
    // The game is a temporary that is gone when the statement ends, so each call is a complete
    // start and shutdown.
    int CoinsAtStart() { return PlayerFixture(machine).player.RocketCoins().Get(); }
    std::string StoredJson() {
        const std::string text = disk.Read(path).value();
        // The enciphered text is the first line. Without a line end, find gives npos and substr
        // takes the whole text.
        return StringCipher::Decrypt(text.substr(0, text.find('\n')), PlayerFixture::PassPhrase);
    }

    // Declared first, so the folder is removed after everything that works inside it.
    TempFolder folder;
    DiskFileSystem disk;
    TestMachine machine{disk, folder.Path()};
    std::filesystem::path path = folder.Path() / "saves";
};

TEST_F(SaveFile, AFirstStartWritesAFreshGame) {
    PlayerFixture game(machine);
    const GameState& earth = game.player.CurrentState();
    EXPECT_EQ(earth.Money(), LargeNumber(20));
    EXPECT_EQ(earth.catwalkStates.size(), 31u);
    EXPECT_EQ(earth.OpenLinesCount(), 0);
    EXPECT_EQ(earth.catwalkStates[0].levelCount, 1);
    EXPECT_EQ(earth.porterState.porterLevel, 1);
    EXPECT_EQ(earth.deliveryManStates.at(0).porterLevel, 1);
    EXPECT_EQ(earth.file_created_time, Utils::GetCurrentUtcTime(machine.clock));
    EXPECT_EQ(earth.catwalkStates[30].lastSaveTime, earth.file_created_time);
    // The file must already match the records in memory, though no save was asked for.
    EXPECT_EQ(StoredJson(), game.player.ToJson());
    EXPECT_EQ(disk.Read(path)->back(), '\n');
    // A missing save is the normal first start and must not be logged as trouble.
    EXPECT_EQ(machine.logged, "");
}

TEST_F(SaveFile, TheLastOfManyWritesIsWhatLoadsEvenAfter2038) {
    // 5,000,000,000 seconds is beyond 2,147,483,647, the largest signed 32-bit value, so a time
    // narrowed anywhere on the way would come back wrong.
    machine.clock.Set(Utils::GetDate(5'000'000'000));
    std::string saved;
    {
        PlayerFixture game(machine);
        game.player.CurrentState().tutorialPhase = 1;
        for (int i = 0; i < 10; ++i) {
            // A third of 1e300 has no short decimal form, so the text must carry enough digits to
            // restore the exact number. The saves follow each other without waiting, and the last
            // has to win.
            game.player.CurrentState().IncrementMoney(1e300 / 3);
            game.player.SaveCurrentData();
        }
        saved = game.player.ToJson();
    }
    PlayerFixture game(machine);
    EXPECT_EQ(game.player.ToJson(), saved);
    EXPECT_EQ(game.player.CurrentState().file_created_time, 5'000'000'000);
}

TEST_F(SaveFile, TheFirstTutorialPhaseIsOnlySavedByForce) {
    PlayerFixture game(machine);
    game.player.IncrementRocketCoins(5);
    game.player.SaveCurrentData();
    game.worker.Finish();
    // The 0 comes from the file written at the start: the ordinary save left it alone, although
    // the worker was finished.
    EXPECT_THAT(StoredJson(), HasSubstr(R"("rocketCoins":0)"));
    game.player.ForceSaveCurrentData();
    game.worker.Finish();
    EXPECT_THAT(StoredJson(), HasSubstr(R"("rocketCoins":5)"));
}

TEST_F(SaveFile, AWriteHoldsTheRecordsAsTheyWereWhenItWasAskedForThoughPlayGoesOnMeanwhile) {
    PlayerFixture game(machine);
    game.player.IncrementRocketCoins(5);
    game.player.ForceSaveCurrentData();
    // Comes after the request but before the worker is finished. The file must hold 5 and not 9,
    // so the records are taken at the call.
    game.player.IncrementRocketCoins(4);
    game.worker.Finish();
    EXPECT_THAT(StoredJson(), HasSubstr(R"("rocketCoins":5)"));
}

TEST_F(SaveFile, LoadsWithAnyLineEndOrNone) {
    for (const char* lineEnd : {"\n", "\r\n", ""}) {
        // The unknown key and the unknown last location must not cost the player the rest of the
        // save.
        disk.Write(path,
                   Enciphered(R"({"gameStates":[{"unknown":1}],"lastLocationType":9,"rocketCoins":42})") + lineEnd);
        EXPECT_EQ(CoinsAtStart(), 42);
    }
}

TEST_F(SaveFile, ALegacySaveTakesItsTutorialFromThePreferences) {
    disk.Write(folder.Path() / "preferences.json",
               R"({"key_tutor_finished":1,"tutor_phase_key":2,"is_first_rocket_stage_builded":1})");
    disk.Write(path, Enciphered(R"({"playerMoney":{"value":{"coefficient":5,"magnitude":0}},"rocketCoins":{"value":9},
        "catwalkStates":[{"id":0,"is_active":true,"levelCount":12}],"file_updated_time":1600000000,
        "finiteBoosters":[{"coof":4}]})"));
    // The first start converts the old layout and the second loads the result; both must agree.
    // The cash is the stored 5 plus the starting 20 for a short list of lines, and paying that
    // again on the second start would give 45.
    for (int start = 0; start < 2; ++start) {
        PlayerFixture game(machine);
        const GameState& earth = game.player.CurrentState();
        EXPECT_EQ(game.player.RocketCoins().Get(), 9);
        EXPECT_EQ(earth.Money(), LargeNumber(25));
        EXPECT_EQ(earth.catwalkStates[0].levelCount, 12);
        EXPECT_EQ(earth.finiteBoosters.front().coof, 4);
        EXPECT_EQ(earth.tutorialPhase, 2);
        // The old save has no creation time, so its update time stands in for it.
        EXPECT_EQ(earth.file_created_time, 1'600'000'000);
        EXPECT_TRUE(game.player.IsTutorFinishedAndBottomPanelAvailable());
    }
}

TEST_F(SaveFile, AnUnusableSaveIsKeptAsideAndTheLogSaysWhy) {
    // The cases go from the outer layer inwards: Base64, cipher, JSON, then the records. The
    // 100,000 open brackets must be refused for their depth, since following them by recursion
    // could exhaust the stack.
    const auto cases = std::to_array<std::pair<std::string, const char*>>({
        {"", "cut short"},
        {"not Base64!", "not Base64"},
        {std::string(128, 'A'), "padding"},
        {Enciphered(""), "empty save file"},
        {Enciphered(R"({"gameStates":[{})"), "JSON is broken"},
        {Enciphered(std::string(100'000, '[')), "nested"},
        {Enciphered(R"({"rocketCoins":1e999})"), "too large"},
        {Enciphered(R"({"gameStates":[{},{"locationType":2}]})"), "unknown location"},
        {Enciphered(R"({"gameStates":[7]})"), "not an object"},
        {Enciphered(R"({"gameStates":[],"file_updated_time":0})"), "not known save type"},
    });
    // The count matches the number in the name of the file set aside, so a second bad save must
    // not overwrite the first: they become unusable-1, unusable-2 and so on.
    for (int count = 0; const auto& [content, reason] : cases) {
        disk.Write(path, content);
        machine.logged.clear();
        EXPECT_EQ(PlayerFixture(machine).player.CurrentState().Money(), LargeNumber(20));
        const std::string aside = fmt::format("{}.unusable-{}", path.string(), ++count);
        EXPECT_EQ(disk.Read(aside), content);
        // The log must name the reason and the place where the file went, but must not give away
        // the pass phrase.
        EXPECT_THAT(machine.logged,
                    AllOf(HasSubstr(reason), HasSubstr(aside), Not(HasSubstr(PlayerFixture::PassPhrase))));
    }
}

TEST_F(SaveFile, ASaveThatCannotBeReadOrMovedStopsTheGameUntouched) {
    disk.Write(path, "damaged");
    for (const auto& [failing, message] :
         {std::pair{Operation::Read, "cannot be read"}, {Operation::Rename, "cannot be moved"}}) {
        // Fails one operation on the save alone, so the error cannot come from the preferences or
        // another file.
        machine.files.FailWhen([this, when = failing](Operation operation, const auto& file) {
            return operation == when && file == path;
        });
        EXPECT_THAT([&] { CoinsAtStart(); },
                    ThrowsMessage<FileError>(AllOf(HasSubstr(message), HasSubstr(path.string()))));
        // Starting afresh here would overwrite a save that might be readable later, so the start
        // has to throw and leave the file in place.
        EXPECT_EQ(disk.Read(path), "damaged");
    }
}

TEST_F(SaveFile, APipeADeviceOrAHugeFileInPlaceOfEitherFileStopsTheStartAtOnceAndIsLeftAsItIs) {
    for (const char* name : {"saves", "preferences.json"}) {
        for (const auto& [kind, reason] : {std::pair{OddFile::Pipe, "not a regular file"},
                                           {OddFile::EndlessDevice, "not a regular file"},
                                           {OddFile::Huge, "larger than"}}) {
            const auto odd = folder.Path() / name;
            MakeOddFile(kind, odd);
            // Asks about the entry itself without following a link, so an entry replaced by a
            // regular file would be noticed.
            const auto type = std::filesystem::symlink_status(odd).type();
            // Opening a pipe that nobody writes to can block forever; the guard keeps a wrong read
            // from hanging the test run.
            WithoutWaitingOn(odd, [&] {
                EXPECT_THAT([&] { PlayerFixture game(machine); },
                            ThrowsMessage<FileError>(AllOf(HasSubstr(odd.string()), HasSubstr(reason))));
            });
            EXPECT_EQ(std::filesystem::symlink_status(odd).type(), type) << odd;
            // One entry means that nothing was set aside and no new file was written next to it.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << odd;
            std::filesystem::remove(odd);
        }
    }
}

TEST_F(SaveFile, AWriteThatFailsAtAnyStepIsLoggedAndTriedAgain) {
    PlayerFixture game(machine);
    game.player.CurrentState().tutorialPhase = 1;
    for (int step = 0; step < 4; ++step) {
        const std::string before = StoredJson();
        game.player.IncrementRocketCoins(1);
        machine.logged.clear();
        // Lets the given number of file operations pass and then fails, so the four rounds stop
        // the write at four successive points.
        machine.files.FailAfter(step);
        game.player.SaveCurrentData();
        game.worker.Finish();
        EXPECT_THAT(machine.logged, HasSubstr("not saved"));
        // After the first three failures the old save is intact. At the fourth the new contents
        // are already in place, yet the write is still reported as failed and tried again.
        EXPECT_EQ(StoredJson(), step < 3 ? before : game.player.ToJson());
        EXPECT_EQ(game.saveFile.WriteTrouble().Get(), SaveTrouble::Other);

        // Changed after the failure: the new try must write the records as they are by then, with
        // both increments, and clear the trouble.
        game.player.IncrementRocketCoins(1);
        game.Tick(3);
        EXPECT_EQ(StoredJson(), game.player.ToJson());
        EXPECT_EQ(game.saveFile.WriteTrouble().Get(), SaveTrouble::None);
    }
}

TEST_F(SaveFile, TheTroubleWithAWriteSaysWhyTheDiskRefused) {
    PlayerFixture game(machine);
    game.player.CurrentState().tutorialPhase = 1;
    for (const auto& [error, trouble] : {std::pair{std::errc::no_space_on_device, SaveTrouble::DiskFull},
                                         {std::errc::permission_denied, SaveTrouble::FolderReadOnly},
                                         {std::errc::read_only_file_system, SaveTrouble::FolderReadOnly},
                                         {std::errc::io_error, SaveTrouble::Other}}) {
        // Each round sets a different error for the same operation. A denied permission and a
        // read-only file system give the same trouble, and an error without its own entry falls
        // under Other.
        machine.files.FailEvery(Operation::Rename, error);
        game.player.SaveCurrentData();
        game.worker.Finish();
        EXPECT_EQ(game.saveFile.WriteTrouble().Get(), trouble) << std::make_error_code(error).message();
    }
}

}  // namespace
}  // namespace lw
