/*
 * Checks what the analytics services receive and what ends up on disk. The first fixture plays a
 * game on a settable clock and reads two recording services: ordinary events show up in the first,
 * while the second stays empty for those and gets ad revenue and milestones. Milestones depend on
 * the clock and on counts kept per location, so the steps within a test build on each other. The
 * second fixture writes through a background worker to a simulated file system, and the worker has
 * to finish before a file is read.
 */
#include <array>

#include <gmock/gmock.h>

#include "core/time/dates.hpp"
#include "shell/analytics/json_lines_analytics_service.hpp"
#include "support/services_fixture.hpp"

namespace lw {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

struct AnalyticsTest : testing::Test {
    /// Leaves, comes back that much later, and gives the milestones of the return.
    Lines ReturnAfter(std::chrono::hours absence) {
        // The leave time must be stored before the clock moves, because the return measures the
        // absence from it.
        game.prefs.SaveLeaveTime(Utils::GetCurrentUtcTime(machine.clock));
        machine.clock.Advance(absence);
        game.player.ResumeCurrentLocation();
        return second.Take();
    }

    // Ticks in whole seconds, so play time adds up exactly against the limits in the tests.
    void Play(int seconds) {
        while (seconds-- > 0) game.Tick(1);
    }

    TestMachine machine;
    PlayerFixture game{machine};
    ServicesFixture services{game};
    EventReporter& reporter = services.reporter;
    RecordingAnalytics& first = services.firstService;
    RecordingAnalytics& second = services.secondService;
};

TEST_F(AnalyticsTest, EventsCarryTheirParametersAndTheWorld) {
    services.probe.isConnected = false;
    reporter.ReportAppStarted();
    reporter.ReportTutorialEvent(TutorialAction::HiredWarehouseManager);
    reporter.ReportRateUsEvent("stage", 5);
    reporter.ReportAdsEvent(EventKeys::video_ads_watch, EventKeys::rewarded, EventKeys::ufo, "watched");
    EXPECT_THAT(first.Take(),
                ElementsAre("app_started", R"(TutorialStep6 action="HiredWarehouseManager" world="earth")",
                            R"(rate_us show_reason="stage" rate_result=5 world="earth")", HasSubstr("connection=0")));
    EXPECT_THAT(second.Take(), IsEmpty());
    // The reporter adds the world itself, so a caller that passes one is refused with an
    // exception.
    EXPECT_THROW(reporter.ReportEvent(EventKeys::upgraded, {{EventKeys::world, "mars"}}), std::invalid_argument);
}

TEST_F(AnalyticsTest, OnTheMoonEventsSayHowSoonItsEventEnds) {
    // With an offset other than zero, mixing up local time and UTC would move each case by three
    // hours and show.
    machine.clock.offset = 3h;
    game.player.SetCurrentLocation(LocationType::Moon);
    const UtcTime end = machine.clock.ToUtc(game.timings.GetNextEnd());
    // Both ends of each range are covered. Fractions are cut off, not rounded: 59.999 seconds
    // still count as 59 and fall into the first range, while 60 seconds open the next.
    const auto cases = std::to_array<std::pair<std::chrono::milliseconds, const char*>>(
        {{59999ms, "0-59"}, {60s, "60-179"}, {179s, "60-179"}, {180s, "180-599"}, {599s, "180-599"}, {600s, "600+"}});
    for (const auto& [left, bucket] : cases) {
        machine.clock.Set(end - left);
        reporter.ReportEvent(EventKeys::ufo);
        EXPECT_THAT(first.Take(), ElementsAre(fmt::format(R"(ufo world="moon" event_ends_in="{}")", bucket)));
    }
}

TEST_F(AnalyticsTest, DuringALoadEventsGoOutBareAndPlayTimeIsSkipped) {
    Play(3);
    // The three seconds have to be saved before the state is dropped, since the sign-in below
    // reads them back.
    game.player.ForceSaveCurrentData();
    game.player.ClearState();
    Play(5);
    reporter.ReportEvent(EventKeys::stage_build, {{EventKeys::stage_number, 2}});
    EXPECT_THAT(first.Take(), ElementsAre("stage_build stage_number=2"));
    game.player.TryToSignIn();
    // The load runs on the worker, so it must finish before the state is read.
    game.worker.Finish();
    EXPECT_EQ(game.player.CurrentState().analyticsModel.timeSpent, 3);
}

TEST_F(AnalyticsTest, OnlyKnownRevenueIsReported) {
    // A negative value stands for unknown revenue and is dropped, while zero is a real amount and
    // is sent. Two calls therefore give one line.
    services.bridge.LogAdRevenueEvent({"P", "N", {AdFormat::Rewarded, "u"}, -1});
    services.bridge.LogAdRevenueEvent({"P", "N", {AdFormat::Rewarded, "u"}, 0});
    EXPECT_THAT(second.Take(), ElementsAre(R"(ad_impression ad_platform="P" ad_source="N" ad_unit_name="u" )"
                                           R"(ad_format="Rewarded" value=0 currency="USD")"));
}

TEST_F(AnalyticsTest, AdMilestonesAreTheFirstAndTheEvenCounts) {
    // Calls the given update that many times and returns all the milestones this caused, emptying
    // the list for the next step.
    const auto watch = [&](void (AnalyticsController::*update)(), int count) {
        while (count-- > 0) (services.milestones.*update)();
        return second.Take();
    };
    constexpr auto Rewarded = &AnalyticsController::UpdateRewardedVideoAmount;
    // Views 1, 2 and 4 each give a total and a mark for day 0, and view 3 gives nothing.
    EXPECT_EQ(watch(Rewarded, 4), (Lines{"RV1", "RV1d0", "RV2", "RV2d0", "RV4", "RV4d0"}));
    // Interstitials follow a different pattern: the mark IT4d0 comes with the sixth view, after
    // IT6, and not with the fourth.
    EXPECT_EQ(watch(&AnalyticsController::UpdateInterstitialAmount, 6),
              (Lines{"IT1", "IT1d0", "IT2", "IT2d0", "IT4", "IT6", "IT4d0"}));
    machine.clock.Advance(days(2));
    // This is view 5 in total, an odd number without a milestone, but the first one on day 2,
    // since the daily count starts over.
    EXPECT_EQ(watch(Rewarded, 1), Lines{"RV1d2"});
    machine.clock.Advance(days(1));
    // View 6 reaches an even total, but day 3 has no daily mark.
    EXPECT_EQ(watch(Rewarded, 1), Lines{"RV6"});
    machine.clock.Advance(days(-5));
    // The clock now stands before the first day. Views 7 and 8 still count towards the total but
    // give no daily mark.
    EXPECT_EQ(watch(Rewarded, 2), Lines{"RV8"});
    game.player.SetCurrentLocation(LocationType::Moon);
    // The Moon keeps its own counts and its own first day, so everything starts again at one.
    EXPECT_EQ(watch(Rewarded, 1), (Lines{"RV1", "RV1d0"}));
}

TEST_F(AnalyticsTest, ReturnsAreCountedByCalendarDay) {
    EXPECT_THAT(second.Take(), IsEmpty());
    // The clock starts at noon: eleven hours later it is still the same day, and two more hours
    // cross midnight into day 1.
    EXPECT_THAT(ReturnAfter(11h), IsEmpty());
    EXPECT_EQ(ReturnAfter(2h), (Lines{"RR1", "Day_spend1", "Day_row1"}));
    // The returns now fall on days 4, 7 and 8. Day 4 has no retention mark and breaks the row, day
    // 7 has one, and day 8 directly follows a day of play, which gives Day_row2.
    EXPECT_EQ(ReturnAfter(days(3)), Lines{"Day_spend2"});
    EXPECT_EQ(ReturnAfter(days(3)), (Lines{"RR7", "Day_spend3"}));
    EXPECT_EQ(ReturnAfter(days(1)), Lines{"Day_row2"});
    EXPECT_EQ(game.player.CurrentState().analyticsModel.rollingRetentionDay, 7);
}

TEST_F(AnalyticsTest, OnlyFocusedPlayCounts) {
    Play(300);
    game.scheduler.hasFocus.Set(false);
    Play(100);
    game.scheduler.hasFocus.Set(true);
    // Focused time is now 599 seconds, one short of ten minutes. The 100 seconds without focus
    // would have crossed the limit had they counted.
    Play(299);
    EXPECT_THAT(second.Take(), IsEmpty());
    // Brings the total to 900 seconds, which passes both the ten and the fifteen minute marks.
    Play(301);
    EXPECT_EQ(second.Take(), (Lines{"Timespent10", "Timespent15"}));
}

struct AnalyticsFileTest : testing::Test {
    std::string Content(const char* name) {
        // Writes are only queued by Send, so the file is complete only once the worker is done. A
        // file that does not exist reads as empty.
        worker.Finish();
        return machine.memory.Read(name).value_or("");
    }

    TestMachine machine;
    Scheduler scheduler;
    FileWorker worker{machine.files, scheduler};
    JsonLinesAnalyticsService service{"/events", worker, machine.clock, machine.log, 200};
};

TEST_F(AnalyticsFileTest, WritesOneLineAnEventWithoutWaitingForTheDisk) {
    // While the disk stands still, Send and Tick must both return, or the test would hang here.
    machine.files.SetStalled(true);
    // The line break has to be escaped to keep the event on one line, and the byte that is not
    // valid UTF-8 becomes a replacement character.
    service.Send({"a", {{"text", "two\nlines\xFF"}, {"count", std::int64_t{3}}, {"value", 0.5}}});
    service.Send({"b"});
    scheduler.Tick(1);
    machine.files.SetStalled(false);
    EXPECT_EQ(Content("/events"),
              R"({"time":1720008000,"event":"a","parameters":{"text":"two\nlines�","count":3,"value":0.5}}
{"time":1720008000,"event":"b","parameters":{}}
)");
}

TEST_F(AnalyticsFileTest, KeepsTheNewestEventsWithinTheCap) {
    // Two-digit numbers keep the names equally long, so none is part of another. Each line takes
    // 50 bytes, so four fit under the cap of 200 and the five newest are spread over both files.
    for (int i = 10; i < 40; ++i) service.Send({fmt::format("e{}", i)});
    EXPECT_LE(Content("/events").size(), 200);
    EXPECT_LE(Content("/events.old").size(), 200);
    for (int i = 35; i < 40; ++i)
        EXPECT_THAT(Content("/events.old") + Content("/events"), HasSubstr(fmt::format("e{}", i)));
}

TEST_F(AnalyticsFileTest, AFailureIsLoggedOnceAndWritingGoesOn) {
    machine.files.FailEvery(FaultyFileSystem::Operation::Append);
    for (int i = 0; i < 3; ++i) service.Send({"lost"});
    // All three appends must meet the fault before the disk is healed.
    worker.Finish();
    machine.files.Heal();
    service.Send({"kept"});
    EXPECT_THAT(Content("/events"), HasSubstr("kept"));
    EXPECT_THAT(machine.logged, HasSubstr("/events"));
    EXPECT_EQ(std::ranges::count(machine.logged, '\n'), 1);
}

}  // namespace
}  // namespace lw
