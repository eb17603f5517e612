/*
 * Checks the rules of the saved state without running a game: money and its notices, rocket
 * progress, tools, boosters, workers, eggs and daily rewards, then the rarity tables and the date
 * format. Most tests share a fixture that fills a fresh state through ValidateInfo() and holds a
 * clock set by hand. They call one method on the state and then read its fields, and several
 * listen for changes to see when and in what order a field is set.
 */
#include "core/state/game_state.hpp"

#include <array>

#include <gmock/gmock.h>

#include "core/save/save_repair.hpp"
#include "core/state/date_text.hpp"
#include "core/state/rarity_data.hpp"
#include "core/time/dates.hpp"
#include "engine/base/random.hpp"
#include "support/player_fixture.hpp"

namespace lw {
namespace {

using namespace std::chrono_literals;
using enum RarityType;

struct NewState : testing::Test {
    // The body runs after both members exist, so the state is filled in by the time a test begins.
    // The clock stands one minute before midnight UTC, where a mistake about the day would show.
    NewState() { ValidateInfo(state, clock); }

    ZonedClock clock{*ParseDateText("07/03/2024 23:59:00")};
    GameState state;
};

TEST_F(NewState, SmallIncomeAddsUpAndSmallPricesArePaid) {
    state.playerMoney.Set(1'000'100);
    int told = 0;
    const auto listening = state.playerMoney.Changed().Subscribe([&] { ++told; });
    for (int i = 0; i < 1000; ++i) state.IncrementMoney(1);
    // A thousand single units must not be lost beside a million, as they would be if the sum were
    // cut to the decimals that are shown.
    EXPECT_NEAR(state.Money().Standard(), 1'001'100, 1e-3);
    state.DecrementAmount(50);
    EXPECT_NEAR(state.Money().Standard(), 1'001'050, 1e-3);
    // Listeners hear only of a change that equality can see. The coefficient goes from 1.0001 to
    // 1.0011, so its third decimal changes once, at 1,001,000, and taking 50 away leaves it at
    // 1.001.
    EXPECT_EQ(told, 1);
}

TEST_F(NewState, AnOverdrawnHolderIsEmptyAndSaysSoEachTime) {
    CatwalkState& line = state.catwalkStates[0];
    line.IncrementMoney(5);
    int told = 0;
    const auto listening = line.catwalkMoney.Changed().Subscribe([&] { ++told; });
    // Taking 6 from 5 leaves zero, not a debt. Taking 0 from the empty holder is announced as
    // well, though its value stays the same, which makes two notices.
    line.DecrementAmount(6);
    line.DecrementAmount(0);
    EXPECT_TRUE(line.Money().IsZero());
    EXPECT_EQ(told, 2);
}

TEST_F(NewState, IncomeBuildsTheRocketOnlyDuringItsQuests) {
    state.currentToolType.Set(3);
    state.questState = {.lnTargetAmount = 2000, .questType = QuestType::unlock_line_2_1x};
    // The money is added in this quest too, but neither call may move the rocket. Progress starts
    // only with the quest type that follows.
    state.IncrementMoney(10);
    state.IncrementBuildRocketProgress(10);
    EXPECT_TRUE(state.buildRocketProgress.Get().IsZero());

    state.questState.questType = state.questState.GetNextQuestType();
    state.IncrementMoney(10);
    // Negative amounts and NaN are ignored. A new state holds 20, and the two valid payments of 10
    // bring it to the 40 expected below.
    state.IncrementMoney(-10);
    state.IncrementMoney(std::nan(""));
    state.IncrementBuildRocketProgress(10);
    EXPECT_EQ(state.buildRocketProgress.Get(), LargeNumber(250));
    EXPECT_EQ(state.Money(), LargeNumber(40));
    // The last stage has no successor, so the sequence ends in undefined.
    EXPECT_EQ(QuestState{.questType = QuestType::build_rocket_stage_10}.GetNextQuestType(), QuestType::undefined);
}

TEST_F(NewState, TheBestToolStillRunsLonger) {
    // Each call adds its hour to the end already reached and not to the moment of the call.
    // Otherwise the last one, four minutes in, would end after 1 hour and 4 minutes and not after
    // 5 hours.
    for (int i = 0; i < 5; ++i) state.TryIncrementToolInfo(3600, clock.UtcNow() + i * 1min);
    EXPECT_EQ(state.GetToolMultiplier(), LargeNumber(10));
    EXPECT_EQ(Utils::GetDate(state.toolsUpgradeFinishedAt.Get()), clock.UtcNow() + 5h);
}

TEST_F(NewState, MinionsDropUraniumFiveTimesInAWindow) {
    state.nextMinionUraniumBonusStartAt = clock.LocalNow() + 24h;
    state.receivedUraniumCount = 4;
    EXPECT_TRUE(state.CanReceiveUraniumByClickingOnAMinion(clock.LocalNow()));
    state.receivedUraniumCount = 5;
    EXPECT_FALSE(state.CanReceiveUraniumByClickingOnAMinion(clock.LocalNow()));
    // Asking at the moment the next window opens also changes the state: the count goes back to 0.
    // The question is therefore not free of side effects.
    EXPECT_TRUE(state.CanReceiveUraniumByClickingOnAMinion(clock.LocalNow() + 24h));
    EXPECT_EQ(state.receivedUraniumCount, 0);
}

TEST_F(NewState, RecordsKeepTheirAddressesAsOthersComeAndGo) {
    PorterState& first = state.deliveryManStates.front();
    first.porterLevel = 60;
    first.is_auto = true;
    for (int i = 0; i < 20; ++i) state.CreateNewDeliveryManState();
    // Holds only if the container never moves its elements as it grows, so references to records
    // stay valid. The added men take over level and manager from the existing one, and their ids
    // run from 1 to 20.
    EXPECT_EQ(&first, &state.deliveryManStates.front());
    const PorterState& last = state.deliveryManStates.back();
    EXPECT_TRUE(last.id == 20 && last.porterLevel == 60 && last.is_auto && last.isDeliveryMan);

    const FiniteBooster& ended = state.finiteBoosters.emplace_back();
    const FiniteBooster& twin = state.finiteBoosters.emplace_back();
    // Both boosters have equal contents, so the one to remove is found by its address. Ref checks
    // that the other object itself remains.
    state.RemoveBooster(ended);
    EXPECT_THAT(state.finiteBoosters, testing::ElementsAre(testing::Ref(twin)));
}

TEST_F(NewState, ABoosterFollowsTheWallClock) {
    Scheduler scheduler;
    FiniteBooster booster{.startTime = Utils::GetCurrentUtcTime(clock), .duration = 600};
    const auto ticker = booster.StartTicker(scheduler, clock);
    clock.Advance(1h);
    scheduler.Tick(1);
    // One tick of a second is enough, because the time left is worked out from the clock: 600 -
    // 3600 = -3000. It is not held at zero.
    EXPECT_EQ(booster.timeLeft.Get(), -3000);
}

TEST_F(NewState, CardsGoToTheFirstWorkerOfTheirRarity) {
    const WorkerSlotData& rare = state.AddNewCardsToSomeWorkerSlot(Rare, 2);
    EXPECT_EQ(&rare, state.GetWorkerData(10));
    EXPECT_TRUE(rare.isOpen);
    EXPECT_EQ(rare.currentCardsAmount.Get(), 2);
    EXPECT_EQ(rare.maxCardsAmount, 3);
    EXPECT_EQ(rare.bonusProfitTotal, 1);
    EXPECT_EQ(rare.bonusProfitIncrease, 1);
    // An id without a worker gives null, so callers have to check the result.
    EXPECT_EQ(state.GetWorkerData(40), nullptr);
}

TEST_F(NewState, AnEggTakesTheFirstEmptySlotOrIsDropped) {
    state.eggSlots[0].eggState.Set(EggState::InProgress);
    RarityType seen = None;
    // The listener reads the rarity the moment the egg's state changes. The rarity must therefore
    // be written first, or listeners would see the old one.
    const auto listening = state.eggSlots[1].eggState.Changed().Subscribe([&] { seen = state.eggSlots[1].rarityType; });
    EXPECT_TRUE(state.AddNewEggToSlot(Epic));
    EXPECT_EQ(seen, Epic);
    EXPECT_TRUE(state.AddNewEggToSlot(Rare));
    // One slot is in progress and two have just been filled, so the third egg finds no room and is
    // dropped, which only the result tells.
    EXPECT_FALSE(state.AddNewEggToSlot(Rare));
    EXPECT_THAT(state.GetInProgressEggs(), testing::ElementsAre(state.GetEggSettings(0)));
}

TEST_F(NewState, TheDailyDeliveryRunsThirtyUtcDays) {
    state.GenerateDailyDeliveryRewardDates(clock.UtcNow());
    const auto& days = state.dailyDeliveryRewards;
    // The dates start at midnight of the current UTC day although one minute of it is left.
    // Counting both ends, 3 July to 1 August makes thirty days, and the first is already received.
    EXPECT_EQ(ToDateText(days.front().date), "07/03/2024 00:00:00");
    EXPECT_EQ(ToDateText(days.back().date), "08/01/2024 00:00:00");
    EXPECT_TRUE(days[0].isReceived && !days[1].isReceived);
}

TEST_F(NewState, OnlyMinionsWithAWorkerAppear) {
    state.AddNewCardsToSomeWorkerSlot(Epic, 1);
    Random random(1);
    std::map<RarityType, int> counts;
    for (int i = 0; i < 10'000; ++i) ++counts[RarityData::GetExistingMinionRarity(state, random)];
    // Out of 10,000 draws 74 percent are Common and 5 percent Epic. Draws of a rarity without a
    // worker are not shared out among the others, or Common would come out far higher. The fixed
    // seed makes the counts repeatable.
    EXPECT_NEAR(counts[Common], 7400, 200);
    EXPECT_NEAR(counts[Epic], 500, 100);
    EXPECT_EQ(counts[Rare] + counts[Legendary], 0);
}

TEST(RarityData, ADrawOnABorderFallsIntoTheLowerBand) {
    using namespace RarityData;
    // A border value belongs to the band below it: 0.261 is still Common, while 0.26 itself is
    // Rare.
    EXPECT_EQ(EggForDraw(0.261f), Common);
    EXPECT_EQ(EggForDraw(0.26f), Rare);
    EXPECT_EQ(EggForDraw(0.06f), Epic);
    EXPECT_EQ(EggForDraw(0.01f), Legendary);
    EXPECT_EQ(CardForDraw(Epic, 0.005f), Common);
    EXPECT_EQ(CardForDraw(Rare, 0.1f), Common);
    EXPECT_EQ(CardForDraw(BlackHole, 0.005f), Common);

    // The bands add up as 0.74, 0.94, 0.99 and 1. A draw of exactly 0 lies in none of them, and
    // 1.5 gives None although the five weights add up to 2.
    const std::array weights{0.74f, 0.2f, 0.05f, 0.01f, 1.0f};
    for (const auto& [draw, rarity] :
         {std::pair{0.0f, None}, {0.74f, Common}, {0.7401f, Rare}, {1.5f, None}, {9, None}}) {
        EXPECT_EQ(MinionForDraw(weights, draw), rarity) << draw;
    }
}

TEST(RarityData, EachEggHasItsCardsAndItsHatchingTime) {
    struct Row {
        RarityType egg;
        std::array<RarityType, 4> cards;  ///< By band of the draw, from the likeliest.
        int hours;
    };
    for (const auto& [egg, cards, hours] :
         {Row{Common, {Common, Rare, Epic, Epic}, 1}, Row{Rare, {Rare, Common, Epic, Legendary}, 4},
          Row{Epic, {Epic, Rare, Legendary, Common}, 8}, Row{Legendary, {Legendary, Epic, Rare, Rare}, 24}}) {
        // Just inside each band: above 0.26, above 0.06, above 0.01, and 0.01 or less.
        for (int band = 0; band < 4; ++band) {
            const float draw = std::array{0.261f, 0.061f, 0.011f, 0.01f}[band];
            EXPECT_EQ(RarityData::CardForDraw(egg, draw), cards[band]) << NameOf(egg) << ' ' << draw;
        }
        EXPECT_EQ(RarityData::GetEggOpenTime(egg), hours) << NameOf(egg);
    }
}

TEST(DateText, IsReadOnlyInItsOneForm) {
    EXPECT_EQ(ParseDateText("07/04/2024 18:30:05"), Utils::GetDate(1'720'117'805));
    EXPECT_EQ(ParseDateText("01/01/0001 00:00:00"), EarliestDate);
    // The largest time is held to the last date that the form can write with four digits for the
    // year.
    EXPECT_EQ(ToDateText(UtcTime::max()), "12/31/9999 23:59:59");
    // Turned down are the empty text, missing leading zeros, a day that does not exist, hour 24,
    // other separators, a sign and the year 0.
    for (const char* text : {"", "7/4/2024 18:30:05", "02/30/2024 00:00:00", "07/04/2024 24:00:00",
                             "07-04-2024 18:30:05", "07/04/2024 -1:30:05", "07/04/0000 18:30:05"}) {
        EXPECT_EQ(ParseDateText(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace lw
