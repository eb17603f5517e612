/*
 * Checks the screens that show house ads and the ad debugger on a test stage. The provider runs
 * the ad and its countdown, the screens draw it and send taps back, and a button that fills the
 * canvas stands in for the game behind them. Signals from the provider and the button append words
 * to one string, so a test can read what happened and in which order.
 */
#include "shell/ads/house_ad_screens.hpp"

#include <gtest/gtest.h>

#include "engine/assets/asset_library.hpp"
#include "engine/base/log.hpp"
#include "engine/ui/button.hpp"
#include "shell/ads/house_ad_provider.hpp"
#include "shell/assets/assets_provider.hpp"
#include "support/player_fixture.hpp"
#include "support/test_stage.hpp"

namespace lw {
namespace {

struct HouseAdScreensTest : testing::Test, TestStage {
    HouseAdScreensTest() {
        // Subscribes one signal to one word. The subscriptions are collected in a member so that
        // they last as long as the fixture.
        const auto note = [this](const Signal<>& signal, const char* word) {
            listening += signal.Subscribe([this, word] { heard += word; });
        };
        for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) {
            note(house.Notifications(format).clicked, "clicked ");
            note(house.Notifications(format).rewardReceived, "reward ");
            note(house.Notifications(format).hidden, "hidden ");
        }
        note(game.clicked, "game ");
        note(game.Events().released, "released ");
    }

    void Show(AdFormat format) {
        house.Load({format, "unit"});
        // The provider needs this time to load. Showing the ad at once would find nothing ready.
        Wait(1);
        house.Show({format, "unit"});
    }

    // Returns null when no such node is on the stage. The search does not end at the first hit, so
    // with equal names the last one wins.
    Node* Find(std::string_view name) {
        Node* found = nullptr;
        stage.Walk([&](Node& node, const Stage::Sight&) {
            if (node.name == name) found = &node;
            return true;
        });
        return found;
    }

    // The fallback text turns a missing node into a readable mismatch instead of a crash.
    std::string TextOf(std::string_view name) { return Find(name) ? Find(name)->Text() : "(not shown)"; }

    Log log;
    HouseAdProvider house{scheduler, log};
    TestMachine machine;
    PlayerFixture players{machine};
    AssetFolder sprites{SourceAssetsFolder() / "sprites", ".svg"};
    AssetFolder rigs{SourceAssetsFolder() / "rigs", ".json"};
    AssetsProvider art{sprites, rigs, players.player};
    HouseAdScreens screens{house, stage, art};
    // Covers the whole canvas, so a tap that gets past an ad is sure to be heard as a game click.
    Button& game = stage.Canvas().Add<Button>({.anchor = Anchors::Fill});
    std::string heard;
    // Declared after the string it writes to, so it is destroyed first and no signal can reach a
    // string that is gone.
    Subscriptions listening;
};

TEST_F(HouseAdScreensTest, ABreakCountsDownAndClosesByItself) {
    Show(AdFormat::Rewarded);
    EXPECT_EQ(TextOf("adCountdownText"), "Reward in 5");
    Wait(4.5);
    // The countdown rounds up: with half a second left it still says 1 and never shows 0.
    EXPECT_EQ(TextOf("adCountdownText"), "Reward in 1");
    Wait(0.5);
    EXPECT_FALSE(Find("adBreak"));

    Show(AdFormat::Interstitial);
    EXPECT_EQ(TextOf("adCountdownText"), "Back in 2");
    Wait(2);
    EXPECT_FALSE(Find("adBreak"));
    // Only the rewarded break pays a reward, and it does so before it is hidden.
    EXPECT_EQ(heard, "reward hidden hidden ");
}

TEST_F(HouseAdScreensTest, ABreakTakesAllInputUntilItIsClosed) {
    stage.pointer.Down({5, 5});
    Show(AdFormat::Rewarded);
    // The ad takes the running press away from the button: it hears a release but no click.
    // Emptying the string here keeps this apart from the rest.
    EXPECT_EQ(std::exchange(heard, ""), "released ");
    stage.pointer.Up({5, 5});
    Tap(Vec2{5, 5});
    Tap(*Find("adPicture"));
    Tap(*Find("adCloseButton"));
    // Runs past the end of the countdown. A break that was closed early must not pay or hide a
    // second time.
    Wait(6);
    Tap(game);
    EXPECT_EQ(heard, "clicked hidden released game ");
}

TEST_F(HouseAdScreensTest, TheDebuggerFollowsTheProvider) {
    // Opened before anything changes, so the texts below show that the open debugger keeps up.
    house.ShowDebugger();
    EXPECT_EQ(TextOf("adConsentText"), "Not asked");
    house.SetUserConsent(true);
    house.SetTargetingKeywords({"a:1", "b:2"});
    house.FailLoads(AdFormat::Interstitial, 1);
    house.Load({AdFormat::Rewarded, "r"});
    house.Load({AdFormat::Interstitial, "i"});
    Wait(1);
    EXPECT_EQ(TextOf("adRewardedStateText"), "Ready (r)");
    EXPECT_EQ(TextOf("adInterstitialStateText"), "Failed (i)");
    EXPECT_EQ(TextOf("adConsentText"), "Granted");
    EXPECT_EQ(TextOf("adKeywordsText"), "a:1, b:2");
    Tap(*Find("adDebuggerCloseButton"));
    EXPECT_FALSE(Find("adDebugger"));
}

}  // namespace
}  // namespace lw
