/*
 * Exercises disk access, atomic replacement, folder locks, the background file worker, JSON
 * parsing and stored preferences against a real temporary folder. Two views of the same disk are
 * used: `disk` sets up and checks content directly, while `files` passes through a wrapper that
 * can be told to fail or stall. Time moves only when a test ticks the scheduler, so reports from
 * the worker arrive at known points. The preference tests start a run, change a value, let the
 * worker finish, and compare the file with the values in memory.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.hpp"
#include "engine/io/disk_file_system.hpp"
#include "engine/io/file_worker.hpp"
#include "engine/io/folder_lock.hpp"
#include "engine/io/json_text.hpp"
#include "engine/io/preferences.hpp"
#include "engine/io/preferences_file.hpp"
#include "engine/time/scheduler.hpp"
#include "support/faulty_file_system.hpp"
#include "support/odd_files.hpp"
#include "support/temp_folder.hpp"

namespace lw {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Operation = FaultyFileSystem::Operation;

struct FileIo : testing::Test {
    // Members are built from top to bottom and destroyed in reverse. The folder must come before
    // the path made from it, and the disk before the wrapper around it.
    TempFolder folder;
    std::filesystem::path file = folder.Path() / "file";
    DiskFileSystem disk;
    FaultyFileSystem files{disk};
    Scheduler scheduler;
};

TEST_F(FileIo, TheDiskTellsAMissingFileFromOneItCannotUse) {
    EXPECT_EQ(disk.Read(file), std::nullopt);
    // NUL bytes show that content is handled by its length and not as a C string, and the size
    // makes it more than a small single read.
    const std::string large(100'000, '\0');
    disk.Write(file, large);
    disk.Append(file, "end");
    EXPECT_EQ(disk.Read(file), large + "end");
    disk.Write(file, "short");
    EXPECT_EQ(disk.Size(file), 5u);

    EXPECT_THAT([&] { disk.Read(folder.Path()); }, ThrowsMessage<FileError>(HasSubstr(folder.Path().string())));
    try {
        // A plain try block is used because both the message and the error code are checked.
        // Reaching the line after the write means that nothing was thrown.
        disk.Write(file / "inside", "x");
        ADD_FAILURE() << "wrote inside a file";
    } catch (const FileError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Cannot open " + (file / "inside").string()));
        EXPECT_EQ(error.Code(), std::errc::not_a_directory);
    }
}

TEST_F(FileIo, TheDiskUsesOnlyRegularFilesAndNeverWaitsForAPipe) {
    const auto link = folder.Path() / "link";
    // The target does not exist yet, so the first write through the link has to create it and
    // leave the link itself in place.
    std::filesystem::create_symlink(file, link);
    disk.Write(link, "linked");
    disk.Append(link, "!");
    EXPECT_EQ(disk.Read(file), "linked!");
    EXPECT_EQ(disk.Read(link), "linked!");

    for (const OddFile kind : {OddFile::Pipe, OddFile::EndlessDevice}) {
        const auto odd = folder.Path() / fmt::format("odd-{}", static_cast<int>(kind));
        MakeOddFile(kind, odd);
        const auto refused = ThrowsMessage<FileError>(AllOf(HasSubstr(odd.string()), HasSubstr("not a regular file")));
        // Opening a pipe normally blocks until its other end is opened, and an endless device
        // never reaches an end of file. All three operations therefore have to refuse by the kind
        // of file instead of trying it.
        WithoutWaitingOn(odd, [&] {
            EXPECT_THAT([&] { disk.Read(odd, 1 << 20); }, refused);
            EXPECT_THAT([&] { disk.Write(odd, "x"); }, refused);
            EXPECT_THAT([&] { disk.Append(odd, "x"); }, refused);
        });
    }
}

TEST_F(FileIo, AFileLargerThanItsReaderExpectsIsRefused) {
    disk.Write(file, "12345");
    // The limit is inclusive: five bytes pass with a limit of 5 and are refused with a limit of 4.
    EXPECT_EQ(disk.Read(file, 5), "12345");
    EXPECT_THAT([&] { disk.Read(file, 4); },
                ThrowsMessage<FileError>(AllOf(HasSubstr(file.string()), HasSubstr("larger than 4 bytes"))));
}

TEST_F(FileIo, AReplacementIsSyncedBeforeAndAfterItsRename) {
    std::vector<Operation> seen;
    // The comma expression records the operation and then yields false, so nothing fails and the
    // callback only listens.
    files.FailWhen([&](Operation operation, const auto&) { return seen.push_back(operation), false; });
    ReplaceFile(files, file, "new");
    // Syncing before the rename keeps the final name from pointing at content that has not reached
    // the disk. The second sync comes after the rename, to make the rename itself last.
    EXPECT_THAT(seen, ElementsAre(Operation::Write, Operation::Sync, Operation::Rename, Operation::Sync));
}

TEST_F(FileIo, AFailureAtAnyStepOfAReplacementLeavesOneWholeFile) {
    // The steps 0 to 3 are write, sync, rename and sync. A failure at 0, 1 or 2 leaves the old
    // content; at 3 the rename is already done, so the new content is in place although the call
    // still throws.
    for (int step = 0; step < 4; ++step) {
        disk.Write(file, "old content");
        files.FailAfter(step);
        EXPECT_THROW(ReplaceFile(files, file, "new content"), FileError);
        EXPECT_EQ(disk.Read(file), step < 3 ? "old content" : "new content");
        // One entry in the folder means that the failed attempt left no temporary file behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }
}

TEST_F(FileIo, OnlyOneGameAtATimeHoldsAFolder) {
    const auto data = folder.Path() / "not" / "there";
    // The optional lets the test release the lock midway. Neither folder of the path exists, so
    // taking the lock also has to create them.
    std::optional<FolderLock> first(std::in_place, data);
    EXPECT_THAT([&] { FolderLock second(data); },
                ThrowsMessage<FileError>(AllOf(HasSubstr("already running"), HasSubstr(data.string()))));
    first.reset();
    EXPECT_NO_THROW(FolderLock{data});
}

TEST_F(FileIo, TheWorkerKeepsOrderAndNeverHoldsUpAFrame) {
    FileWorker worker(files, scheduler);
    std::string heard;
    Subscriptions jobs;
    // The callback adds the text when its job is reported, so `heard` shows the order of reports
    // while the file shows the order of writes.
    const auto append = [&](const std::string& text) {
        return worker.Run([this, text](FileSystem& system) { system.Append(file, text); },
                          [&heard, text](const FileWorker::Failure&) { heard += text; });
    };
    files.SetStalled(true);
    jobs += append("a");
    // Cancelling drops the report, not the job: "b" is missing from `heard` but still stands in
    // the file.
    append("b").Cancel();
    jobs += worker.Run([](FileSystem&) { throw FileError("broken"); },
                       [&](const FileWorker::Failure& failure) {
                           heard += failure.value_or("fine");
                           // A job queued from within a report must still be run and reported by
                           // the later call to Finish.
                           jobs += append("c");
                       });
    // With the file system stalled, the tick has to return at once and without a report.
    scheduler.Tick(1);
    EXPECT_EQ(heard, "");

    files.SetStalled(false);
    while (heard.empty()) scheduler.Tick(1);
    worker.Finish();
    EXPECT_EQ(heard, "abrokenc");
    EXPECT_EQ(disk.Read(file), "abc");
}

TEST_F(FileIo, AWorkerThatEndsFinishesItsJobsFirst) {
    {
        FileWorker worker(files, scheduler);
        for (int i = 0; i < 50; ++i) {
            // The reports are cancelled, so only the end of the worker's scope can make sure that
            // all 50 appends reach the file.
            worker.Run([this](FileSystem& system) { system.Append(file, "x"); }, [](const auto&) {}).Cancel();
        }
    }
    EXPECT_EQ(disk.Size(file), 50u);
}

TEST(JsonText, RefusesEndlessNestingButNotBracketsInAText) {
    // Nesting this deep could exhaust the stack of a recursive parser, so it has to end in an
    // ordinary error.
    EXPECT_THROW(ParseJsonObject(R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"),
                 FormatError);
    // The text starts with an escaped quote. A check that took it for the end of the text would
    // count the 100 brackets after it as nesting.
    EXPECT_NO_THROW(ParseJsonObject(R"({"a":"\")" + std::string(100, '[') + R"("})"));
}

struct StoredPreferences : FileIo {
    // One run of the game over the test's folder. `file` is destroyed first and `worker` last, so
    // writes that are still queued can be finished when the run ends.
    struct GameRun {
        StoredPreferences& test;
        FileWorker worker{test.files, test.scheduler};
        Preferences values;
        PreferencesFile file{values, test.folder.Path(), test.files, worker, test.scheduler, test.log};
    };

    std::filesystem::path path = folder.Path() / "preferences.json";
    Log log;
    std::string logged;
    Subscription logging = log.written.Subscribe([this](LogLevel, std::string_view line) { logged += line; });
};

TEST_F(StoredPreferences, OutlastTheRun) {
    // The temporary run ends with the statement, so the next line behaves like a restart. The
    // number does not fit in 32 bits.
    GameRun{*this}.values.Set("time", 5'000'000'000);
    GameRun{*this}.values.Set("name", "“quoted”\n");
    const GameRun run{*this};
    EXPECT_EQ(run.values.GetInt("time"), 5'000'000'000);
    EXPECT_EQ(run.values.GetString("name"), "“quoted”\n");
    EXPECT_EQ(run.values.GetInt("name", 7), 7);
}

TEST_F(StoredPreferences, StayWholeWhenAnyStepOfAWriteFailsAndAreWrittenAgain) {
    GameRun run{*this};
    // Saves a first whole file, so that `before` matches the disk when step 0 fails.
    run.values.Set("step", -1);
    run.worker.Finish();
    for (int step = 0; step < 4; ++step) {
        const std::string before = run.values.ToJson();
        logged.clear();
        files.FailAfter(step);
        run.values.Set("step", step);
        run.worker.Finish();
        EXPECT_THAT(logged, HasSubstr("not saved"));
        EXPECT_EQ(disk.Read(path), step < 3 ? before : run.values.ToJson());

        // Three seconds are enough for the failed write to be tried again without another change
        // to the values.
        scheduler.Tick(3);
        run.worker.Finish();
        EXPECT_EQ(disk.Read(path), run.values.ToJson());
    }
}

TEST_F(StoredPreferences, AreNeverOverwrittenUnread) {
    disk.Write(path, R"({"music": 1)");
    files.FailEvery(Operation::Read);
    // An unreadable file must stop the start. Going on with empty values would let the next save
    // replace content that nobody has seen.
    EXPECT_THROW(const GameRun run{*this}, FileError);

    files.Heal();
    // Now the file can be read but its JSON lacks the closing brace, so it is moved aside under a
    // new name before fresh values are saved.
    GameRun{*this}.values.Set("music", 0);
    EXPECT_EQ(disk.Read(path.string() + ".unusable-1"), R"({"music": 1)");
    EXPECT_THAT(logged, HasSubstr("preferences.json.unusable-1"));
}

}  // namespace
}  // namespace lw
