/*
 * Exercises the navigation system on a bare test stage with silent audio. The popups append to one
 * shared trace when they are shown, pressed and hidden, so a test can state the order of events as
 * a short text such as "a$.". Transitions take time and lock the navigation, so tests move on by
 * frames or waits between their steps.
 */
#include <gmock/gmock.h>

#include "core/player/player_prefs_helper.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/silent_audio_output.hpp"
#include "engine/audio/sound_library.hpp"
#include "engine/base/random.hpp"
#include "engine/io/preferences.hpp"
#include "engine/ui/button.hpp"
#include "screens/navigation/navigation_system.hpp"
#include "shell/sound/sounds_manager.hpp"
#include "support/test_stage.hpp"

namespace lw {
namespace {

using enum NavigationSystem::Order;
using Transitions = ScreenPresenter::Transitions;

struct NavigationTest : testing::Test, TestStage {
    /// Writes the letter that it is shown with, '$' when its button pays and closes it, and '.' when it hides.
    struct Popup {
        explicit Popup(NavigationTest& test, Transitions transitions = Transitions::ShowAndHide)
            : screen(test.navigation, test.stage.Canvas(), "popup", transitions),
              button(screen.Root().Add<Button>({.size = {300, 300}})) {
            subscriptions += screen.OnShowCallback.Subscribe([&test](char letter) { test.trace += letter; });
            subscriptions += screen.OnHideCallback.Subscribe([&test] { test.trace += '.'; });
            subscriptions += button.clicked.Subscribe([this, &test] {
                test.trace += '$';
                screen.OnClose();
            });
        }

        Screen<char> screen;
        Button& button;
        // Declared last so that it is destroyed first, before the screen and button that its
        // callbacks belong to.
        Subscriptions subscriptions;
    };

    // The order of these members matters, as each is built from ones above it: the sounds need
    // mixer, preferences and random, and the navigation needs the sounds. The popups come last
    // because they use both navigation and trace.
    ManualClock clock{UtcTime{}};
    Preferences store;
    PlayerPrefsHelper prefs{store, clock, "1.0"};
    Random random{1};
    SoundLibrary library{SourceAssetsFolder() / "sounds"};
    SilentAudioOutput output;
    AudioMixer mixer{library, output};
    SoundsManager sounds{mixer, prefs, random};
    NavigationSystem navigation{scheduler, sounds};
    std::string trace;
    Popup first{*this};
    Popup second{*this};
};

TEST_F(NavigationTest, APopupTakesNoTapsWhileItOpensOrCloses) {
    navigation.Show(first.screen, OnTop, 'a');
    for (int frame = 0; frame < 60; ++frame) {
        // Tapped in every frame, yet the trace holds a single '$': taps during the opening and the
        // closing are dropped.
        Tap(first.button);
        Frame();
    }
    EXPECT_EQ(trace, "a$.");
    EXPECT_FALSE(navigation.AnyActiveScreen());
    EXPECT_THAT(output.Played(), testing::ElementsAre("popup_closed"));
}

TEST_F(NavigationTest, APanelIsAsOpaqueAsItIsGrownWhileItOpensAndCloses) {
    navigation.Show(first.screen, OnTop, 'a');
    const Node& root = first.screen.Root();
    for (int frame = 0; frame < 40; ++frame) {
        if (frame == 20) first.screen.OnClose();
        Frame();
        // The scale runs from 0.1 to 1, mapped here to 0 to 1. At a scale of 0.55 the panel is
        // half grown, so its alpha must be at least 0.49.
        const float grown = (first.button.scale.x - 0.1F) / 0.9F;
        EXPECT_GE(root.alpha, grown - 0.01F) << "frame " << frame;
    }
}

TEST_F(NavigationTest, TheLockDropsAPlainShowButARewardWaitsForItAndForItsOwnPopup) {
    navigation.Show(first.screen, OnTop, 'a');
    // The first popup is still opening and holds the lock, so this show is refused for good and
    // 'x' never reaches the trace.
    EXPECT_FALSE(navigation.Show(second.screen, OnTop, 'x'));
    navigation.ShowOrWait(second.screen, 'b');
    // Both rewards use the same popup, so 'c' has to wait for the lock and then until 'b' has been
    // closed.
    navigation.ShowOrWait(second.screen, 'c');
    EXPECT_EQ(trace, "a");
    Wait(2);
    EXPECT_EQ(trace, "ab");
    Tap(second.button);
    Wait(1);
    EXPECT_EQ(trace, "ab$.c");
}

TEST_F(NavigationTest, ClosingRemovesAPresenterFromWhereverItStands) {
    navigation.ShowOrWait(first.screen, 'a');
    navigation.ShowOrWait(second.screen, 'b');
    Wait(1);
    // The second popup was shown later but stands below the first, so closing the first removes it
    // from above an open one.
    EXPECT_EQ(&navigation.GetLastScreen(), &first.screen);
    first.screen.OnClose();
    Wait(1);
    EXPECT_EQ(&navigation.GetLastScreen(), &second.screen);

    // A popup that holds a reward withstands the forced close. Without one it is gone at once,
    // with no wait before the check.
    second.screen.holdsReward = true;
    navigation.ForceCloseCurrentScreen();
    EXPECT_TRUE(second.screen.IsOpen());
    second.screen.holdsReward = false;
    navigation.ForceCloseCurrentScreen();
    EXPECT_FALSE(navigation.AnyActiveScreen());
    EXPECT_EQ(trace, "ab..");
}

TEST_F(NavigationTest, ASceneThatEndsInMidTransitionLeavesTheStackEmptyAndUnlocked) {
    {
        // Destroyed at the end of the block while still opening and with 'q' waiting. Neither a
        // hide nor the waiting show may follow, and the lock must be released.
        Popup passing(*this);
        navigation.Show(passing.screen, OnTop, 'p');
        navigation.ShowOrWait(passing.screen, 'q');
        Wait(0.1);
    }
    Wait(1);
    EXPECT_FALSE(navigation.AnyActiveScreen());
    EXPECT_TRUE(navigation.Show(first.screen, OnTop, 'a'));
    EXPECT_EQ(trace, "pa");
}

TEST_F(NavigationTest, AHideCallbackMayShowTheSamePopupAgain) {
    Popup plain(*this, Transitions::None);
    // Subscribed for one hide only. Without transitions, the show runs from within the tap that
    // closes the popup, so no wait is needed.
    const auto again = plain.screen.OnHideCallback.SubscribeOnce([&] { navigation.Show(plain.screen, OnTop, 'b'); });
    navigation.Show(plain.screen, OnTop, 'a');
    Tap(plain.button);
    EXPECT_EQ(trace, "a$.b");
    EXPECT_TRUE(stage.pointer.CanTap(plain.button));
}

TEST_F(NavigationTest, APopupThatIsNotReadyHoldsTheLockUntilItIs) {
    // The wait of a second is longer than an opening takes, so the lock is held by the missing
    // readiness and not by the transition.
    first.screen.ReadyToShow = false;
    navigation.Show(first.screen, OnTop, 'a');
    Wait(1);
    EXPECT_TRUE(navigation.IsLocked());
    first.screen.ReadyToShow = true;
    Wait(0.35);
    EXPECT_TRUE(stage.pointer.CanTap(first.button));
}

}  // namespace
}  // namespace lw
