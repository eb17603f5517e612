/*
 * Works the shared widgets as a player would, on a stage with real assets and fake graphics. Tests
 * add nodes to the canvas, send pointer presses through Tap or the stage, and let time pass with
 * Wait, since a tap alone advances no frames. Results are read from widget state, from bounds on
 * the canvas or from the drawn quads.
 */
#include <gmock/gmock.h>

#include "core/settings/app_settings.hpp"
#include "engine/base/log.hpp"
#include "shell/links/link_opener.hpp"
#include "shell/widgets/clicks.hpp"
#include "shell/widgets/custom_toggle.hpp"
#include "shell/widgets/popup_frame.hpp"
#include "shell/widgets/progress_bar_helper.hpp"
#include "shell/widgets/terms_text_behavior.hpp"
#include "support/test_stage.hpp"

namespace lw {
namespace {

struct WidgetsTest : testing::Test, TestStage {
    std::vector<CustomToggle*> AddToggles(int count) {
        // Each row starts 200 below the one before, so toggles 100 high do not cover each other
        // and Tap reaches the one it is aimed at.
        auto& row = canvas.Add<Row>({.at = {0, 200.0F * static_cast<float>(canvas.Children().size())}});
        std::vector<CustomToggle*> toggles;
        while (count-- > 0) toggles.push_back(&row.Add<CustomToggle>({.size = {100, 100}}));
        return toggles;
    }

    static std::string States(const std::vector<CustomToggle*>& toggles) {
        std::string states;
        for (const CustomToggle* toggle : toggles) states += toggle->IsEnabled() ? 'X' : '.';
        return states;
    }

    // Bound after the TestStage base is complete, so the stage already exists here.
    Node& canvas = stage.Canvas();
};

TEST_F(WidgetsTest, AGroupKeepsOneToggleOnAndALinkedGroupFollows) {
    const auto toggles = AddToggles(3);
    const auto mirrors = AddToggles(3);
    const CustomOptionGroup group(toggles, {});
    const CustomOptionGroup mirrorGroup(mirrors, {});
    toggles[2]->linkedToggle = mirrors[2];
    toggles[1]->isBlocked = true;
    int told = 0;
    const auto listening = toggles[2]->listeners.Subscribe([&] { ++told; });
    // The first tap turns the last toggle on, and its mirror with it. The second finds it on
    // already and tells nobody, and the third meets the blocked toggle, so told stays at 1.
    for (const int index : {2, 2, 1}) Tap(*toggles[index]);
    EXPECT_EQ(States(toggles) + States(mirrors), "..X..X");
    EXPECT_EQ(told, 1);
}

TEST_F(WidgetsTest, ATwoToggleGroupKeepsTheLatestTwoOn) {
    const auto toggles = AddToggles(3);
    const CustomOptionGroup group(toggles, {.isTwoTogglesActive = true});
    Tap(*toggles[1]);
    Tap(*toggles[2]);
    EXPECT_EQ(States(toggles), ".XX");
}

TEST_F(WidgetsTest, AThrottledButtonDropsAQuickSecondTapAndAHeldOneRepeats) {
    auto& button = canvas.Add<PlainButton>({}, Tone::Green);
    int runs = 0;
    Subscription action = Extension::ActionWithThrottle(button, [&] { ++runs; });
    // The taps fall at 0, 0.1 and 0.3 seconds. The one at 0.1 is dropped and the other two run,
    // which makes 2.
    for (const double pause : {0.1, 0.2, 0.0}) {
        Tap(button);
        Wait(pause);
    }
    EXPECT_EQ(std::exchange(runs, 0), 2);

    action = Extension::ActionOnHold(
        button, [&] { ++runs; }, 0.1F, 0.5F);
    stage.pointer.Down(button.CanvasPosition());
    Wait(0.85);
    stage.pointer.Up(button.CanvasPosition());
    Wait(1);
    // Counted a second after the release, so a repeat that outlived the hold would push the number
    // past 4.
    EXPECT_EQ(runs, 4);
}

TEST_F(WidgetsTest, ABarLandsExactlyOnItsTargetAndNeverOverflowsItsTrack) {
    auto& bar = canvas.Add<ProgressBarHelper>({.size = {500, 50}}, Tone::Green);
    bar.AnimatedProgress(0.6F);
    Wait(0.1);
    // Partway through, the value must have left the start without having arrived; later it must
    // equal 0.6F with no tolerance.
    EXPECT_THAT(bar.Value(), testing::AllOf(testing::Gt(0.1), testing::Lt(0.59)));
    Wait(0.4);
    EXPECT_EQ(bar.Value(), 0.6F);
    bar.Progress(1.3F);
    EXPECT_EQ(bar.FillImage().CanvasBounds(), bar.CanvasBounds());
    // A NaN compares false with every bound, so a plain clamp would let it through to the fill's
    // size.
    bar.Progress(std::nanf(""));
    bar.Arrange();
    EXPECT_FALSE(bar.FillImage().visible);
}

TEST_F(WidgetsTest, ATallPopupShrinksToStayOnAShortScreen) {
    PopupFrame& frame = AddPopupFrame(canvas, "Tall");
    const Node& content = frame.body.Add({.size = {900, 2000}});
    // The height changes after the content is in place, so the frame has to fit itself to a screen
    // that shrinks under it.
    stage.SetHeight(Stage::MinHeight);
    EXPECT_GT(frame.title.CanvasBounds().y, Theme::TopBarHeight);
    EXPECT_LT(content.CanvasBounds().Bottom(), Stage::MinHeight);
}

TEST_F(WidgetsTest, ALinkOpensItsPageAndIsRestoredOnRelease) {
    Log log;
    LoggingBrowser browser(log);
    const AppSettings settings{.privacyPage = "https://example.org/p", .termsPage = "https://example.org/t"};
    LinkOpener links(browser, settings, SourceAssetsFolder(), log);
    auto& label = canvas.Add<Label>({}, "<link=privacy>aaaa</link> bbbb <link=terms>cccc</link>", TextStyle{});
    const TermsTextBehavior behavior(label, links);
    const auto blueLetters = [this] {
        return std::ranges::count_if(Draw().quads, [](const Quad& quad) { return quad[0].color.r == 0; });
    };

    // The visible text is fourteen characters of equal width in the fake font: 0.9 falls at 12.6,
    // in "cccc", and 0.1 at 1.4, in "aaaa". The centre, at 7, is in "bbbb", which has no link, so
    // the plain tap below opens nothing.
    const Vec2 second = label.CanvasBounds().At({0.9F, 0.5F});
    stage.pointer.Down(second);
    EXPECT_EQ(blueLetters(), 4);
    stage.pointer.Up(second);
    EXPECT_EQ(blueLetters(), 0);
    Tap(label);
    Tap(label.CanvasBounds().At({0.1F, 0.5F}));
    EXPECT_THAT(browser.Opened(), testing::ElementsAre(settings.termsPage, settings.privacyPage));
}

}  // namespace
}  // namespace lw
