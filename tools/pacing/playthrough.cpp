/*
 * Plays the game's core without views, on a simulated clock, and notes when things happen.
 * PlayEarth and PlayMoon prepare a machine and a started game, and the Bot then plays visits and
 * absences until the game is over or the time runs out. In each played second the systems move
 * first, then the clock, the quests and the purchases, and the notes come last, so that they
 * include what was just bought.
 */
#include "pacing/playthrough.hpp"

#include <algorithm>

#include "core/quests/quest_chain.hpp"
#include "core/save/string_cipher.hpp"
#include "pacing/opening.hpp"
#include "support/game_fixture.hpp"

namespace lw {
namespace {

constexpr double VisitSeconds = 10 * Minute;
constexpr double LongestGame = 70 * Day;
constexpr double SampleGrowth = 1.1;

/// Plays a started game second by second, and takes notes.
class Bot : Pinned {
public:
    // The time already played seeds both the clock and the last purchase, so the tutorial does not
    // count as a wait to buy.
    Bot(GameFixture& game, double secondsPlayed, double frameSeconds)
        : game_(game), frameSeconds_(frameSeconds), now_(secondsPlayed), lastPurchase_(secondsPlayed) {
        // As the popup does when "collect" is tapped.
        collecting_ = game.controller.welcomeBackDue.Subscribe(
            [&game](const WelcomeBackData& data) { game.State().IncrementMoney(data.minedOffline); });
    }

    // Visits are placed from time 0, not from where the bot takes over, so the opening uses up
    // part of the first one. With CasualHours that visit ends at 600 s, and the bot stays away for
    // 13800 s until hour 4. The hours must ascend, with gaps longer than a visit, or the time away
    // would be negative.
    Playthrough Play(Habit habit, auto isOver) {
        for (std::size_t visit = 0; !isOver() && now_ < LongestGame; ++visit) {
            const double end = habit.empty() ? LongestGame : StartOf(habit, visit) + VisitSeconds;
            while (now_ < end && !isOver()) PlaySecond();
            if (!habit.empty() && !isOver()) StayAway(StartOf(habit, visit + 1) - now_);
        }
        notes_.moonTasksDone = static_cast<int>(
            std::ranges::count_if(game_.player.EventTaskProgressStates(), &EventTasksProgressState::isDone));
        return notes_;
    }

    bool IsRocketWhole() const { return !FindRocketStage(game_.player); }

private:
    // The hours repeat daily. With CasualHours visit 5 is the second of day 1, at 86400 + 4 * 3600
    // = 100800 s.
    static double StartOf(Habit habit, std::size_t visit) {
        const std::size_t day = visit / habit.size();
        return static_cast<double>(day) * Day + habit[visit % habit.size()] * Hour;
    }

    // The systems are stepped without the scheduler, which would write weeks of saves that nobody loads.
    void PlaySecond() {
        // Rounded, because 1 / (1.0 / 60) need not come out as a whole number.
        for (auto frames = std::lround(1 / frameSeconds_); frames > 0; --frames) {
            game_.mining.Update(static_cast<float>(frameSeconds_));
            game_.delivery.Update(static_cast<float>(frameSeconds_));
        }
        game_.machine.clock.Advance(std::chrono::seconds(1));
        Pass(1);
        FollowQuests();
        Shop();
        TakeNotes();
    }

    void StayAway(double seconds) {
        game_.Away(seconds);
        game_.Tick(frameSeconds_);
        Pass(seconds);
        TakeNotes();
    }

    // Charges the time to the leg that was slowest at the buyer's last choice. A whole absence
    // goes to one leg, as nothing is bought meanwhile.
    void Pass(double seconds) {
        now_ += seconds;
        notes_.slowestFor.at(IndexOf(buyer_.SlowestLeg())) += seconds;
    }

    void FollowQuests() {
        // Repeats until no quest is finished, so one second can complete several.
        while (quests_.Update()) {
            // The rocket site's part, on which the first worker's bonus depends.
            if (quests_.Current().IsRocketStage()) game_.State().isFirstRocketStageBuilt = true;
            quests_.Advance();
        }
    }

    void Shop() {
        // Measured before buying, so a wait still going on counts too. One that begins within the
        // hour counts in full: purchases at 3500 and 3700 s give 200 s.
        if (lastPurchase_ < Hour) notes_.longestWait = std::max(notes_.longestWait, now_ - lastPurchase_);
        if (buyer_.Act()) lastPurchase_ = now_;
    }

    void TakeNotes() {
        const GameState& state = game_.State();
        const int lines = state.OpenLinesCount();
        for (auto id = static_cast<int>(notes_.lines.size()); id < lines; ++id) {
            notes_.lines.push_back(now_);
            if (state.locationType == LocationType::Moon) game_.player.TryToCompleteEventBuildLineTask(id);
        }
        const std::size_t allStages = game_.player.CurrentGameSettings().rocketStagesMilestones.size();
        // The stage under way, counted from 0, equals the number of stages built. Resizing keeps
        // the old times and stamps the new stages with the present. With no stage left, all are
        // built.
        notes_.stages.resize(FindRocketStage(game_.player).value_or(allStages), now_);
        // After a sample at 1000 s the next is due at 1100 s.
        if (notes_.samples.empty() || now_ >= notes_.samples.back().seconds * SampleGrowth) {
            notes_.samples.push_back({now_, lines, state.buildRocketProgress.Get()});
        }
    }

    // Must stay declared before the quest chain and the buyer, whose initialisers use it.
    GameFixture& game_;
    QuestChain quests_{game_.player};
    GreedyBuyer buyer_{game_.player, game_.mining, game_.delivery};
    double frameSeconds_;
    double now_;
    double lastPurchase_;
    Playthrough notes_;
    Subscription collecting_;
};

void SetClock(TestMachine& machine, UtcTime time) {
    machine.clock.Advance(time - machine.clock.UtcNow());
}

}  // namespace

Playthrough PlayEarth(const SettingsSO& balance, const Opening& opening, Habit habit, double frameSeconds) {
    TestMachine machine;
    // Set to the moment of the save before the game exists, so that no time lies between saving
    // and loading.
    SetClock(machine, opening.now);
    ReplaceFile(machine.files, machine.folder / "saves",
                StringCipher::Encrypt(opening.saveJson, GameFixture::PassPhrase));
    GameFixture game(machine, balance);
    game.controller.Start();
    Bot bot(game, opening.seconds, frameSeconds);
    return bot.Play(habit, [&bot] { return bot.IsRocketWhole(); });
}

Playthrough PlayMoon(const SettingsSO& balance, Habit habit, double frameSeconds) {
    using namespace std::chrono;
    TestMachine machine;
    SetClock(machine, sys_days(year(2026) / January / Tuesday[1]) + hours(8));
    GameFixture game(machine, balance);
    game.player.SetEventJoined();
    game.player.SetCurrentLocation(LocationType::Moon);
    game.controller.Start();
    return Bot(game, 0, frameSeconds).Play(habit, [&game] { return !game.timings.IsAvailable(); });
}

}  // namespace lw
