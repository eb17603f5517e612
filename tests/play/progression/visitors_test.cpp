/*
 * Plays the visits of the ufo and the minion through the running game, and samples the ufo's gift
 * draw directly with a seeded random source. Visits are timed on the game's scheduler, while the
 * tests about gifts open the popup straight from the hub and so skip the wait. Reveal keeps
 * drawing until the wanted gift is on screen and notes the uranium held before that draw, which
 * the uranium test then compares with. Gifts are checked in the balance or egg slots and in the
 * reported events, in places after a restart or a crash as well, so a payment has to be saved to
 * count.
 */
#include <array>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "core/money/money_text.hpp"
#include "core/player/location_switcher.hpp"
#include "engine/scene/stage.hpp"
#include "engine/time/scheduler.hpp"
#include "play/shop_scenario.hpp"
#include "progression/visitors/ufo_reward_popup.hpp"
#include "shell/ads/house_ad_provider.hpp"

namespace lw {
namespace {

using Json = nlohmann::json;

TEST(UfoGift, IsCashAnEggOrFiveToTenUraniumAThirdOfTheTimeEach) {
    constexpr int Draws = 30'000;
    // The fixed seed gives the same draws on each run, so the tolerances below cannot fail by
    // chance now and then.
    Random random(2024);
    std::map<RewardItemType, int> kinds;
    std::map<RarityType, int> eggs;
    std::map<int, int> uranium;
    for (int draw = 0; draw < Draws; ++draw) {
        const UfoRewardInfo gift = UfoRewardPopup::DrawGift(random);
        ++kinds[gift.rewardType];
        if (gift.rewardType == RewardItemType::Egg) ++eggs[gift.eggTypeId];
        if (gift.rewardType == RewardItemType::Uranium) ++uranium[gift.uranium];
    }
    // This comes before the lookups below, because operator[] would add a missing kind with a
    // count of zero.
    EXPECT_EQ(kinds.size(), 3U);
    for (const RewardItemType kind : {RewardItemType::Money, RewardItemType::Egg, RewardItemType::Uranium})
        EXPECT_NEAR(kinds[kind], Draws / 3.0, Draws / 30.0) << static_cast<int>(kind);
    // The eggs are as rare as any other random egg.
    const int eggCount = kinds[RewardItemType::Egg];
    // With about 10,000 eggs, Legendary is expected 100 times and may be off by 0.3 * 100 + 10 =
    // 40. The added 10 matters most for such small counts.
    for (const auto& [rarity, share] : {std::pair{RarityType::Common, 0.74},
                                        {RarityType::Rare, 0.20},
                                        {RarityType::Epic, 0.05},
                                        {RarityType::Legendary, 0.01}})
        EXPECT_NEAR(eggs[rarity], share * eggCount, 0.3 * share * eggCount + 10) << static_cast<int>(rarity);
    // Every amount from 5 to 10 comes about equally often, and no other.
    ASSERT_EQ(uranium.size(), 6U);
    // The map is sorted by amount, so six whole numbers that start at 5 and end at 10 leave no
    // gap.
    EXPECT_EQ(uranium.begin()->first, 5);
    EXPECT_EQ(uranium.rbegin()->first, 10);
    // Six amounts share a third of the draws: 30,000 / 18 is about 1,667 each, give or take 333.
    for (const auto& [amount, times] : uranium) EXPECT_NEAR(times, Draws / 18.0, Draws / 90.0) << amount;
}

class Visitors : public ShopScenario {
protected:
    using ShopScenario::ShopScenario;

    double Now() { return Game().scheduler.Time(); }

    /// Closes whatever comes up meanwhile, and answers how long it took.
    double SecondsUntil(std::string_view name, bool isVisible, double patience) {
        // Time is the scheduler's, read in steps of about 0.1 s. Running out of patience is no
        // failure here: the result is then about `patience`, and a caller that needs the event
        // must compare it. A state that already holds gives 0.
        const double start = Now();
        while (IsVisible(name) != isVisible && Now() - start < patience) {
            if (Main().hub.AnyActiveScreen()) Main().hub.GetLastScreenPresenter().OnClose();
            Wait(0.1);
        }
        return Now() - start;
    }

    /// Reveals secret bonuses, and throws them away, until one's description has this word.
    void Reveal(std::string_view word) {
        // Remembered so that an unwanted egg can be cleared away without making room that the
        // caller did not have. Tests that fill the slots first rely on their staying full.
        const bool hadRoom = State().HasEmptyEggSlot();
        for (int draws = 0; draws < 40; ++draws) {
            // Taken anew before each draw, so uranium from discarded gifts is already included and
            // only the wanted gift comes on top.
            uraniumBefore = Uranium();
            Main().hub.ShowUfoRewardPopup({});
            WatchAd("watchAdButton");
            // Returns with the popup still open on the revealed gift, so the caller decides how to
            // leave it.
            if (TextOf("descriptionText").find(word) != std::string::npos) return;
            DismissPopups(driver);
            Wait(3);
            if (hadRoom) State().eggSlots[0].eggState.Set(EggState::EmptyAdsAvailable);
        }
        // At one chance in three per draw, 40 misses in a row come about once in ten million
        // times.
        throw DriverError("that gift never came");
    }

    // Opens his popup at once, without the two minutes that a visit takes to come round, and
    // returns when its ad button can be tapped.
    void MeetTheMinion() {
        Main().hub.ShowInstantProfitForRewardedPopup();
        WaitUntilTappable("adsButton");
    }

    // Ends only because StoreEgg answers false once no slot is free.
    void FillEggSlots() {
        while (Player().StoreEgg(RarityType::Common)) continue;
    }

    std::vector<RarityType> EggsInSlots() {
        std::vector<RarityType> eggs;
        for (const EggSlotData& slot : State().eggSlots) {
            // The state alone decides whether a slot counts as taken; the rarity left in an
            // emptied slot is ignored. That is why the tests can free a slot by setting
            // EmptyAdsAvailable and nothing else.
            if (slot.eggState.Get() != EggState::EmptyAdsAvailable) eggs.push_back(slot.rarityType);
        }
        return eggs;
    }

    void ExpectOneEggOpenedAtOnce(std::string_view adButton, std::size_t eggsLeftInSlots) {
        // The events add up over the whole test, so one opening is measured as a difference. The
        // checks at the end make sure that the egg was neither stored in a slot as well nor left
        // waiting to be opened.
        const auto openedBefore = Reported("egg_incubator_popup_open").size();
        WatchAd(adButton);
        WaitFor("eggIncubatorPopup");
        DismissPopups(driver);
        EXPECT_EQ(Reported("egg_incubator_popup_open").size(), openedBefore + 1);
        EXPECT_EQ(EggsInSlots().size(), eggsLeftInSlots);
        EXPECT_TRUE(Player().GetEggsToOpen().empty());
    }

    // At least one gift must have been reported, since back() needs an element.
    Json LastGift() { return Reported("received_alien_gift").back(); }
    static Json Gift(std::string_view type, std::string_view amount) {
        return {{"type", type}, {"amount", amount}, {"world", "earth"}};
    }

    // Set by Reveal before each of its draws; it has no meaning until Reveal has run.
    int uraniumBefore = 0;
};

TEST_F(Visitors, NobodyComesBeforeTheFirstRocketStage) {
    StartAs({.lines = 1, .rocketStages = 0, .adjust = [](GameState& state) { state.porterState.is_auto = false; }});
    // Longer than the first waits timed in the tests below, about 29 s at most for the ufo and 120
    // s for the minion. The sound is counted too because a ufo that came early could have left
    // again by now.
    Wait(130);
    EXPECT_EQ(TimesHeard("aliens"), 0);
    EXPECT_FALSE(IsVisible("ufoBadge"));
    EXPECT_FALSE(IsVisible("minionButton"));
}

TEST_F(Visitors, TheUfoRoamsForAMinuteWithItsBadgeAndComesBackLater) {
    WriteVeteranSave(driver, {});
    StartFresh();
    // The first arrival is random, so anything from about 15 to 29 s passes.
    EXPECT_NEAR(SecondsUntil("ufo", true, 40), 22, 7.2);
    EXPECT_EQ(TimesHeard("aliens"), 1);
    Wait(2.2);
    Shot("ufo");
    EXPECT_EQ(TextOf("ufoBadge/timerText"), "60s");

    Wait(17.5);
    EXPECT_EQ(TextOf("ufoBadge/timerText"), "43s");
    Wait(3.2);
    Shot("ufo-flying");
    // The waits since the ufo came add up to 22.9 s, so the badge goes after about 61.9 s: some
    // two seconds of arrival and then the sixty that it counts down.
    EXPECT_NEAR(SecondsUntil("ufoBadge", false, 60), 39, 0.3);
    Wait(0.6);
    EXPECT_FALSE(IsVisible("ufo"));
    // Accepts 59 to 179 s. The patience lies beyond that, so a ufo that never returns gives about
    // 200 and fails.
    EXPECT_NEAR(SecondsUntil("ufo", true, 200), 119, 60);
}

TEST_F(Visitors, TappingTheUfoOrItsBadgeEndsTheVisitAndASecretLeftUnseenGivesNothing) {
    StartAs();
    // Each target needs a visit of its own, because the first tap ends the one it is made in.
    for (const char* target : {"ufoBadge", "ufo"}) {
        SecondsUntil("ufo", true, 200);
        DismissPopups(driver);
        Press(target);
        Wait(0.7);
        EXPECT_EQ(TextOf("descriptionText"), "Watch video to get secret random Bonus!");
        EXPECT_FALSE(IsVisible("claimButton"));
        Shot("ufo-secret");

        Press("watchAdButton");
        // The ad is closed straight away instead of being watched through WatchAd, so nothing is
        // revealed and the unknown reward stays in sight.
        Press("adCloseButton");
        EXPECT_TRUE(IsVisible("unknownReward"));
        Press("cancelButton");
        Wait(3);
        EXPECT_FALSE(IsVisible("ufo"));
        EXPECT_FALSE(IsVisible("ufoBadge"));
    }
    EXPECT_EQ(Uranium(), 0);
    EXPECT_TRUE(EggsInSlots().empty());
    EXPECT_TRUE(Reported("received_alien_gift").empty());
}

TEST_F(Visitors, CashIsAnHourOfIncomeOnceOrTwoDoubledOrLostOnCancel) {
    StartAs();
    Reveal("cash");
    const LargeNumber hour = Income() * 3600;
    EXPECT_EQ(TextOf("rewardAmount"), Utils::LNToString(hour));
    Wait(1);
    Shot("ufo-cash");
    // Neither the hub's own close nor a tap near the screen's edge may take revealed cash away:
    // the Tap below fails unless the claim button is still there.
    Main().hub.CloseCurrentScreen();
    driver.Tap(Vec2{10, 1100});
    LargeNumber before = State().Money();
    Tap("claimButton");
    // driver.Tap does not insist on a tappable node. If this second tap paid again, the ratio
    // below would be 2 instead of 1.
    driver.Tap("claimButton");
    EXPECT_NEAR(Ratio(State().Money() - before, hour), 1, 0.02);
    EXPECT_EQ(LastGift(), Gift("Money", Utils::LNToString(hour)));
    DismissPopups(driver);

    Reveal("cash");
    before = State().Money();
    WatchAd("doubleWatchAdButton");
    // A claim after the doubling must add nothing, or the ratio would come to 3.
    driver.Tap("claimButton");
    EXPECT_EQ(LastGift(), Gift("Money", Utils::LNToString(hour * 2)));
    // Killed rather than quit, so the doubled cash counts only if it was saved without a proper
    // exit.
    CrashAndRestart();
    ReturnToFloor();
    EXPECT_NEAR(Ratio(State().Money() - before, hour), 2, 0.02);

    Reveal("cash");
    EXPECT_NEAR(CashFromTapping("cancelButton", hour), 0, 0.02);
    // Still the two gifts from before: the cancelled one is not reported.
    EXPECT_EQ(Reported("received_alien_gift").size(), 2);
}

TEST_F(Visitors, UraniumIsPaidAtTheRevealAndAgainOnlyForTheSecondAd) {
    StartAs();
    for (const int times : {1, 2}) {
        Reveal("Uranium");
        const int amount = std::stoi(TextOf("rewardAmount"));
        EXPECT_NEAR(amount, 7.5, 2.5);
        Wait(4);
        Shot("ufo-uranium");
        // No button has been pressed yet, so the first payment belongs to the reveal itself.
        EXPECT_EQ(Uranium(), uraniumBefore + amount);

        times == 1 ? Press("claimButton") : WatchAd("doubleWatchAdButton");
        // Both rounds report the single amount, even where the second ad has paid it again.
        EXPECT_EQ(LastGift(), Gift("Uranium", std::to_string(amount)));
        EXPECT_EQ(Reported("got_uranium").back(),
                  (Json{{"amount", std::to_string(amount)}, {"source", "aliens"}, {"world", "earth"}}));
        Restart();
        ReturnToFloor();
        // For a gift of 7 this is 7 more after a claim and 14 more after the second ad, and it has
        // to outlast the restart.
        EXPECT_EQ(Uranium(), uraniumBefore + times * amount);
    }
}

TEST_F(Visitors, TheUfosEggGoesToASlotHoweverThePopupIsLeft) {
    StartAs();
    const auto waysOut = std::to_array<std::function<void()>>({
        [&] { Press("cancelButton"); },
        [&] {
            // No button is pressed here, so the egg must have been secured by the reveal alone.
            CrashAndRestart();
            AwaitMainScene();
        },
        [&] {
            Press("claimButton");
            EXPECT_TRUE(IsVisible("moreEggsButton"));
            EXPECT_EQ(LastGift(), Gift("Egg", ""));
        },
    });
    for (const auto& leave : waysOut) {
        Reveal("Egg");
        // Read while the popup is open, to know which egg the slot must hold after leaving.
        const RarityType egg = State().currentEggType;
        EXPECT_EQ(Reported("received_egg").back(),
                  (Json{{"egg_type", NameOf(egg)}, {"source", "aliens"}, {"world", "earth"}}));
        EXPECT_EQ(TextOf("claimButtonText"), "View");
        Wait(1);
        Shot("ufo-egg");
        leave();
        DismissPopups(driver);
        EXPECT_EQ(EggsInSlots(), std::vector{egg});
        // Frees the slot for the next way out, which expects to find exactly one egg again.
        State().eggSlots[0].eggState.Set(EggState::EmptyAdsAvailable);
    }
}

TEST_F(Visitors, TheSecondAdOpensTheUfosEggInsteadEvenWithAllSlotsFull) {
    StartAs();
    Reveal("Egg");
    EXPECT_EQ(TextOf("doubleWatchButtonText"), "Open now");
    ExpectOneEggOpenedAtOnce("doubleWatchAdButton", 0);

    FillEggSlots();
    // Reveal found no room when it began, so it frees no slot between draws and the egg arrives
    // with all of them full.
    Reveal("Egg");
    EXPECT_EQ(TextOf("claimButtonText"), "No slots");
    EXPECT_FALSE(IsTappable("claimButton"));
    ExpectOneEggOpenedAtOnce("doubleWatchAdButton", 3);

    // The slots are still full, but that bars only eggs: the button that the last gift disabled
    // has to work again for cash.
    Reveal("cash");
    EXPECT_TRUE(IsTappable("claimButton"));
}

TEST_F(Visitors, TheMinionStaysFifteenSecondsEveryTwoMinutesAndATapRestartsTheWait) {
    WriteVeteranSave(driver, {});
    StartFresh();
    EXPECT_NEAR(SecondsUntil("minionButton", true, 130), 120, 0.3);
    Wait(1);
    Shot("minion");
    // One second has passed since he appeared, so he is in sight for about 15.5 s in all.
    EXPECT_NEAR(SecondsUntil("minionButton", false, 20), 14.5, 0.3);
    EXPECT_NEAR(SecondsUntil("minionButton", true, 130), 119.5, 0.3);

    DismissPopups(driver);
    Tap("minionButton");
    Wait(1);
    EXPECT_TRUE(IsTappable("viewButton"));
    // With the second waited above, this makes 120 s from the tap, not from the end of the stay
    // that the tap cut short.
    EXPECT_NEAR(SecondsUntil("minionButton", true, 130), 119, 0.3);
}

TEST_F(Visitors, TheMinionGivesTheOneEggThatHeAnnounces) {
    StartAs();
    std::set<std::string> announcements;
    // With equal thirds, 18 visits miss one of the three announcements about twice in a thousand
    // runs.
    for (int visit = 0; visit < 18; ++visit) {
        MeetTheMinion();
        const std::string text = TextOf("infoText");
        const char* button = visit % 2 ? "viewButton" : "closeButton";
        Tap(button);
        // Raw second tap on the same button, which must not bring a second egg.
        driver.Tap(button);
        DismissPopups(driver);
        ASSERT_EQ(EggsInSlots().size(), 1);
        EXPECT_NE(text.find(NameOf(EggsInSlots()[0])), std::string::npos) << text;
        // The view button is first used in the second round. It leads to where this button is, and
        // closing the popups does not lead away again.
        EXPECT_EQ(IsVisible("moreEggsButton"), visit > 0);
        announcements.insert(text);
        State().eggSlots[0].eggState.Set(EggState::EmptyAdsAvailable);
    }
    EXPECT_EQ(announcements,
              (std::set<std::string>{"Boss! We’ve just found a\n Rare Egg!", "Boss! We’ve just found an\n Epic Egg!",
                                     "Boss! We’ve just found a\n Legendary Egg!"}));
}

TEST_F(Visitors, TheMinionFindsARareAnEpicOrALegendaryEggAThirdOfTheTimeEach) {
    constexpr int Visits = 240;
    StartAs();
    std::map<std::string, int> announced;
    for (int visit = 0; visit < Visits; ++visit) {
        Main().hub.ShowInstantProfitForRewardedPopup();
        Wait(0.1);
        ++announced[TextOf("infoText")];
        Main().hub.CloseCurrentScreen();
        Wait(0.1);
        // Closing the popup can leave its egg in a slot, so the slots are emptied to give each
        // visit the same room.
        for (EggSlotData& slot : State().eggSlots) slot.eggState.Set(EggState::EmptyAdsAvailable);
    }
    ASSERT_EQ(announced.size(), 3U);
    // One egg in two, or one in six, would be some four deviations away.
    for (const auto& [text, times] : announced) EXPECT_NEAR(times, Visits / 3.0, 28) << text;
}

TEST_F(Visitors, TheMinionsEggOpensForAnAdSurvivesAQuitAndIsDroppedWithoutASlot) {
    StartAs();
    MeetTheMinion();
    Wait(1);
    Shot("minion-popup");
    ExpectOneEggOpenedAtOnce("adsButton", 0);

    // The game ends between the ad and the incubator.
    MeetTheMinion();
    WatchAd("adsButton");
    EXPECT_EQ(Reported("video_ads_started").back()["placement"], "instant_profit_for_rewarded");
    CrashAndRestart();
    ReturnToFloor();
    // One opening came from the check above and the other after the crash, so the egg paid for
    // with the ad was remembered.
    EXPECT_EQ(Reported("egg_incubator_popup_open").size(), 2);
    EXPECT_TRUE(EggsInSlots().empty());

    FillEggSlots();
    MeetTheMinion();
    EXPECT_EQ(TextOf("viewButtonText"), "No slots");
    EXPECT_FALSE(IsTappable("viewButton"));
    Press("closeButton");
    MeetTheMinion();
    ExpectOneEggOpenedAtOnce("adsButton", 3);
    // Three Common eggs prove both that the refused egg was dropped and that the opened one
    // replaced nothing.
    EXPECT_EQ(EggsInSlots(), std::vector(3, RarityType::Common));
}

/// In a window of the given size.
class UfoFlights : public Visitors, public testing::WithParamInterface<PixelSize> {
protected:
    // The parameter is already set when the fixture is constructed, so it can decide the window's
    // size before the game starts.
    UfoFlights() : Visitors({.size = GetParam()}) {}

    /// The saucer's middle, in the pixels of the screen that the window shows.
    Vec2 Saucer() { return NodeNamed("ufo").CanvasPosition(); }
    float CameraY() { return Main().project.stage.CameraCenter().y; }
};

TEST_P(UfoFlights, EndAtEitherSideAndAnyHeightOfTheScreenHoweverTheFloorIsDragged) {
    const auto [width, height] = GetParam();
    // The screen is as wide as the phone that the art is drawn for, whatever the window's size.
    const float pixel = static_cast<float>(width) / Stage::Width;
    // `screen` is in the stage's units, as the saucer's position is, while `middle` is in window
    // pixels for the drag.
    const Vec2 screen{Stage::Width, static_cast<float>(height) / pixel};
    const Vec2 middle{static_cast<float>(width) / 2, static_cast<float>(height) / 2};
    StartAs({.lines = 12});
    SecondsUntil("ufo", true, 40);

    // Two seconds to come into sight, five to the first flight, and two of flight.
    Wait(9.5);
    std::vector<float> heights;
    for (int flight = 0; flight < 11; ++flight) {
        const Vec2 rest = Saucer();
        EXPECT_NEAR(rest.x, flight % 2 ? screen.x - 200 : 200, 0.5) << "flight " << flight;
        EXPECT_GE(rest.y, 300) << "flight " << flight;
        EXPECT_LE(rest.y, screen.y - 300) << "flight " << flight;
        heights.push_back(rest.y);
        // Its size is the same on every screen, however little sky the floor leaves.
        EXPECT_NEAR(Seen("ufo").area.width / pixel, 250, 1);

        // Down the floor or back up it, and the saucer stays where it is on the screen.
        const double measured = Now();
        const float camera = CameraY();
        // For a height of 1000 the strokes are 300 px up, 300 px up and 125 px down in turn, each
        // centred on the middle: the first runs from 650 to 350.
        const Vec2 stroke{0, middle.y * (flight % 3 == 2 ? 0.25F : -0.6F)};
        driver.Drag(middle - stroke / 2, middle + stroke / 2);
        EXPECT_GT(std::abs(CameraY() - camera), 100) << "flight " << flight;
        EXPECT_NEAR(Saucer().x, rest.x, 0.01) << "flight " << flight;
        EXPECT_NEAR(Saucer().y, rest.y, 0.01) << "flight " << flight;
        // The drag takes game time too, so only the rest of the five seconds is waited. Otherwise
        // the readings would drift from the rests into the flights.
        Wait(5 - (Now() - measured));
    }
    const auto [lowest, highest] = std::ranges::minmax(heights);
    // The rests may spread over the height less 300 at both ends. On a screen 1600 high that is
    // 1000, and more than 500 of it must be used.
    EXPECT_GT(highest - lowest, (screen.y - 600) / 2);
}

INSTANTIATE_TEST_SUITE_P(ThreeWindows, UfoFlights,
                         testing::Values(PixelSize{562, 1000}, PixelSize{562, 1311}, PixelSize{375, 812}),
                         [](const auto& window) {
                             // Gives names such as 375x812, since test names may hold only
                             // letters, digits and underscores.
                             return fmt::format("{}x{}", window.param.width, window.param.height);
                         });

class VisitorsOnAShortScreen : public Visitors {
protected:
    VisitorsOnAShortScreen() : Visitors({.size = {562, 1000}}) {}
};

TEST_F(VisitorsOnAShortScreen, OnTheMoonTheUfoWaitsForTheFirstManagerAndBringsMoonCash) {
    StartAs({.lines = 5});
    Game().locationSwitcher.SwitchTo(LocationType::Moon);
    Wait(0.5);
    ReturnToFloor();
    // Longer than the first wait of up to about 29 s, so the missing manager is what keeps the ufo
    // away.
    Wait(40);
    EXPECT_FALSE(IsVisible("ufo"));

    DismissPopups(driver);
    State().IncrementMoney(1e9);
    Press("managerPresenter");
    Press("hireButton");
    // The wait starts with the hiring; the 40 s before it do not count.
    EXPECT_NEAR(SecondsUntil("ufo", true, 40), 21.7, 7.2);
    SecondsUntil("minionButton", true, 130);
    Wait(1);
    Shot("moon-visitors");

    DismissPopups(driver);
    Reveal("cash");
    EXPECT_EQ(TextOf("descriptionText"), "You've received instant moon cash bonus!");
    Wait(4);
    Shot("moon-cash");
    // The hour is reckoned from the income on the Moon, where the game is now.
    EXPECT_NEAR(CashFromTapping("claimButton", Income() * 3600), 1, 0.02);
    FillEggSlots();
    MeetTheMinion();
    Wait(1);
    Shot("moon-minion-popup");
}

}  // namespace
}  // namespace lw
