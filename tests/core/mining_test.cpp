/*
 * Checks the production lines, first one line alone with small round settings, then the lines
 * inside a running game. The lone line is built over a record, settings and a clock that the test
 * owns, so the test can change these and see the line respond. Time is passed in through Mine(),
 * and pay is read from the record. The tests inside a game look at which lines are shown, what
 * counts as idle income and when a line run by hand is paid.
 */
#include <array>

#include <gmock/gmock.h>

#include "core/time/dates.hpp"
#include "support/game_fixture.hpp"

namespace lw {
namespace {

using testing::ElementsAre;

/// A line that makes 10 in 4 seconds, apart from any game.
struct LineTest : testing::Test {
    // Builds the line anew from the record as it stands, so a test sets the record first. The
    // fraction of 1.1 makes a manual line pay after 4 * 1.1 = 4.4 seconds.
    MinerGenerator& Make() {
        line.emplace(game, settings, record, clock);
        line->SetNewEarningFraction(1.1f);
        return *line;
    }
    double Mined() const { return record.Money().Standard(); }

    SettingsSO::GameSettings game{.milestones = {{3, 5, 2, 1}, {6, 7, 4, 2}}, .upgradeBaseNumber = 3};
    SettingsSO::MinerSettings settings{.initialRevenue = 10, .baseGrowthRate = 2, .basePeriod = 4, .rigBaseCost = 100};
    CatwalkState record = [] {
        CatwalkState open;
        open.is_active = true;
        open.levelCount = 1;
        return open;
    }();
    ManualClock clock{Utils::GetDate(1000)};
    // Declared last and so destroyed first, because the line works on the members above it.
    std::optional<MinerGenerator> line;
};

TEST_F(LineTest, AManualLinePaysOnceALittleAfterItsCycleAndKeepsTheHeadStart) {
    Make().Mine(100);
    EXPECT_EQ(Mined(), 0);

    line->Activate();
    line->Mine(3);
    EXPECT_EQ(line->GetCurrentMiningProgress(), 0.75);
    // 3 + 1.3 = 4.3 seconds is past the cycle of 4 but short of 4.4, so nothing is paid yet. The
    // next 0.2 reach 4.5, pay 10 and stop the line.
    line->Mine(1.3f);
    EXPECT_EQ(Mined(), 0);
    line->Mine(0.2f);
    EXPECT_EQ(Mined(), 10);
    EXPECT_FALSE(line->IsActivated().Get());

    line->Activate();
    // The 0.5 seconds beyond the last cycle are kept, so 4.01 more make 4.51 and pay. From zero
    // they would fall short of 4.4.
    line->Mine(4.01f);
    EXPECT_EQ(Mined(), 20);
    line->Activate();
    // However long the step is, a line run by hand pays once per activation.
    line->Mine(1000);
    EXPECT_EQ(Mined(), 30);
}

TEST_F(LineTest, AnAutomaticLinePaysEveryCycleOfALongStepAndKeepsTheRest) {
    Make().SetAutomaticMiner();
    // Ten full cycles fit into 42 seconds and pay 100. The 2 seconds left are half a cycle, and
    // 2.5 more complete another one.
    line->Mine(42);
    EXPECT_EQ(line->MinedAmount().Get(), 100);
    EXPECT_EQ(line->GetCurrentMiningProgress(), 0.5);
    line->Mine(2.5f);
    EXPECT_EQ(Mined(), 110);
}

TEST_F(LineTest, ResumesTheCycleOfTheLastSave) {
    struct Case {
        bool isAuto;
        int startedAt, savedAt;
        bool runs;
        double progress;
    };
    for (const Case& one :
         {Case{false, 0, 2, false, 0}, Case{false, 100, 101, true, 0.25}, Case{false, 100, 104, false, 0},
          Case{true, 100, 113, true, 0.25}, Case{false, 100, 97, false, 0}, Case{true, 100, 97, true, 0}}) {
        record.is_auto = one.isAuto;
        record.started_at = one.startedAt;
        record.lastSaveTime = one.savedAt;
        EXPECT_EQ(Make().IsActivated().Get(), one.runs) << one.savedAt;
        EXPECT_EQ(line->GetCurrentMiningProgress(), one.progress) << one.savedAt;
    }
}

TEST_F(LineTest, MilestonesReplaceTheGrowthOfTheirLevel) {
    Make();
    EXPECT_EQ(line->CalculatePurePPPForLevel(2), 20);
    // Each level doubles the revenue, except that level 3 multiplies by 5 and level 6 by 7.
    EXPECT_EQ(line->CalculatePurePPPForLevel(7), 10 * 2 * 5 * 2 * 2 * 7 * 2);
    EXPECT_EQ(line->CurrentMilestone(), nullptr);

    line->IncrementMinerCount(2);
    EXPECT_EQ(record.levelCount, 3);
    // Level 3 makes 10 * 2 * 5 = 100 in a cycle of 4 seconds, hence 25.
    EXPECT_EQ(line->AmountPerSecond().Get(), 25);
    EXPECT_EQ(line->CurrentMilestone()->position, 1);
    EXPECT_EQ(line->NextMilestoneLevel(), 6);
    line->IncrementMinerCount(3);
    EXPECT_FALSE(line->CanBuyNewLevels());

    settings.IsSimpleLevelProfitMultiplier = true;
    record.upgradeLevel = 2;
    // The simple rule is level times revenue, 7 * 10, times the base number 3 raised to the
    // upgrade level 2. The line sees the settings changed after it was built.
    EXPECT_EQ(line->CalculatePurePPPForLevel(7), 9 * 70);
}

TEST_F(LineTest, APeriodFactorCannotBeAddedTwice) {
    Make().AddNewExternalPeriodCoef("a", 0.5);
    EXPECT_THROW(line->AddNewExternalPeriodCoef("a", 0.1), std::invalid_argument);
    // Still 4 * 0.5, so the refused second factor has left the period alone.
    EXPECT_EQ(line->MiningPeriod().Get(), 2);
}

TEST_F(LineTest, PricesGrowByFifteenPercent) {
    // The prices are 100 * 1.15^2 and 100 * 1.15^3. With the last argument true only a quarter is
    // asked: 115 / 4 = 28.75.
    EXPECT_NEAR(Make().GetPriceForLevel(2, 2, false).Standard(), 132.25 + 152.0875, 1e-3);
    EXPECT_NEAR(line->GetPriceForLevel(1, 1, true).Standard(), 28.75, 1e-3);
    EXPECT_EQ(line->GetPriceForLevel(5, 0, false), 0);
}

TEST_F(LineTest, TheAffordableLevelsAgreeWithThePricesAndEndAtTheCap) {
    Make();
    for (const int count : {1, 3, 50, 790}) {
        const LargeNumber price = line->GetPriceForLevel(10, count, true);
        EXPECT_EQ(line->GetLevelsAmountToUpgradeForPrice(10, price, true), count);
        // A price just short of the full one must buy one level fewer, which shows that the count
        // is not rounded up.
        EXPECT_EQ(line->GetLevelsAmountToUpgradeForPrice(10, price * 0.9999, true), count - 1);
    }
    EXPECT_EQ(line->GetLevelsAmountToUpgradeForPrice(1, -5, false), 0);
    // The money would pay for far more, but levels end at 800, and 799 lead there from level 1.
    // The 790 from level 10 above reach the same end.
    EXPECT_EQ(line->GetLevelsAmountToUpgradeForPrice(1, {1, 1'000'000}, false), 799);
}

struct MinerSystemTest : testing::Test {
    TestMachine machine;
    GameFixture game{machine};
};

TEST_F(MinerSystemTest, ShowsTheFirstLineThenTheOpenOnesAndOneMore) {
    std::vector<int> shown;
    // Subscribed before the start so that the first line is not missed. Each line is announced
    // once, even though it stays visible.
    const auto watching =
        game.mining.lineShown.Subscribe([&](MinerGenerator* line) { shown.push_back(line->MinerId()); });
    game.controller.Start();
    game.Line(0).Open();
    game.Play(1);
    EXPECT_THAT(shown, ElementsAre(0));

    game.State().isTutorialFinished = true;
    // Opening the second line brings out the third as the next to buy. During the tutorial,
    // opening the first line showed no further one.
    game.Line(1).Open();
    game.Play(1);
    EXPECT_THAT(shown, ElementsAre(0, 1, 2));
    EXPECT_THAT(game.mining.GetOpenedLines(), ElementsAre(&game.Line(0), &game.Line(1)));
}

TEST_F(MinerSystemTest, AMilestoneShortensTheCycleAndOnlyOpenManagedLinesAreIdleIncome) {
    game.SkipTutorial(2);
    game.controller.Start();
    // This line has a manager but is not open, so it adds nothing. The second line is open without
    // a manager and does not count in the later sum either.
    game.Line(2).SetAutomaticMiner();
    EXPECT_EQ(game.mining.IdleAmountPerSecondSum().Get(), 0);

    game.Line(0).SetAutomaticMiner();
    game.Line(0).IncrementMinerCount(49);
    const auto& settings = game.Line(0).Settings();
    const double period = settings.basePeriod / game.Line(0).CurrentMilestone()->rollNumber;
    // Makes sure that the milestone really shortens the cycle, since a roll number of 1 would let
    // the next check pass without showing anything.
    EXPECT_LT(period, settings.basePeriod);
    EXPECT_EQ(game.Line(0).MiningPeriod().Get(), period);
    EXPECT_EQ(game.mining.IdleAmountPerSecondSum().Get(), game.Line(0).CalculatePurePPPForLevel(50) / period);
}

TEST_F(MinerSystemTest, AHandRunLineIsPaidATenthOfItsRollNumberAfterItsCycle) {
    // A level, and the seconds from the tap to the pay: the shipped cycle of 5 s, shortened by the milestone's roll
    // number r, then paid 1 + r / 10 cycles after the tap (1.1 below the first milestone).
    const auto cases = std::to_array<std::pair<int, double>>({{1, 5.5}, {50, 3}, {100, 5 / 3.0 * 1.3}, {160, 1.75}});
    game.SkipTutorial(std::ssize(cases));
    game.controller.Start();
    for (int id = 0; id < std::ssize(cases); ++id) {
        game.Line(id).IncrementMinerCount(cases[id].first - 1);
        game.Line(id).Activate();
    }
    constexpr double Frame = 1.0 / 120;
    std::array<double, cases.size()> paidAt{};
    // Seven seconds cover the slowest case of 5.5. A time of 0 stands for not yet paid, so only
    // the first frame with money counts, and the tolerance of 0.02 is a little over two frames.
    for (int frame = 1; frame < 7 / Frame; ++frame) {
        game.Play(Frame, Frame);
        for (int id = 0; id < std::ssize(cases); ++id) {
            if (paidAt[id] == 0 && !game.State().catwalkStates[id].Money().IsZero()) paidAt[id] = frame * Frame;
        }
    }
    for (int id = 0; id < std::ssize(cases); ++id) EXPECT_NEAR(paidAt[id], cases[id].second, 0.02) << cases[id].first;
}

}  // namespace
}  // namespace lw
