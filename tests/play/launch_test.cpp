/*
 * Plays through the consent question, its links, the settings and a restart as a player would. The
 * launch tests call driver.Start themselves, because StartFresh would wait for a main scene that
 * consent still holds back. The settings tests begin with StartAs, which is past that point.
 * Opened pages are read from the driver's browser, which can also be told to refuse them.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "play/edited_assets.hpp"
#include "play/game_scenario.hpp"

namespace lw {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

using Launch = GameScenario;

TEST_F(Launch, WaitsForConsentOnceAndThenStartsWithMusic) {
    driver.Start();
    Wait(5);
    Shot("consent");
    Press("termsButton");
    // Reading the terms is no consent: the page opens, but there is still no main scene and no
    // consent has reached the ad provider.
    EXPECT_THAT(driver.browser.Opened().at(0), EndsWith("privacy.html"));
    EXPECT_EQ(driver.Game().GetMainScene(), nullptr);
    EXPECT_THAT(AdProvider().ConsentsHeard(), ElementsAre());

    Press("acceptButton");
    EXPECT_NE(driver.Game().GetMainScene(), nullptr);
    EXPECT_EQ(TimesHeard("ambience"), 1);
    // Once as it is given, and once more as the services start with it.
    EXPECT_THAT(AdProvider().ConsentsHeard(), ElementsAre(true, true));

    Restart();
    Wait(0.6);
    Shot("loading");
    // Consent is heard once here, not twice as above, because this run starts with the stored
    // answer and nobody gives it again.
    EXPECT_THAT(AdProvider().ConsentsHeard(), ElementsAre(true));
    EXPECT_FALSE(IsVisible("acceptButton"));
    Wait(0.45);
    EXPECT_NE(driver.Game().GetMainScene(), nullptr);
    // The event file outlasts the restart, so both runs are counted.
    EXPECT_EQ(Reported("app_started").size(), 2);
}

TEST_F(Launch, APageThatNoBrowserTakesIsNamedInTheWindowForAWhile) {
    driver.browser.refuses = true;
    driver.Start();
    Wait(5);
    // Checked before the press, so that the notice seen later must come from the refused page.
    EXPECT_FALSE(IsVisible("linkNotice"));
    Press("privacyButton");
    EXPECT_THAT(TextOf("linkProblemText"), testing::HasSubstr("No browser"));
    Shot("no-browser");
    EXPECT_THAT(TextOf("linkAddressText"), EndsWith("/pages/privacy.html"));
    EXPECT_TRUE(IsTappable("acceptButton"));
    Wait(6);
    EXPECT_FALSE(IsVisible("linkNotice"));
}

TEST_F(Launch, DecliningQuitsAndTheQuestionComesAgain) {
    driver.Start();
    Tap("declineButton");
    EXPECT_FALSE(driver.IsRunning());
    // Declining has ended the game without an answer to keep, so a second start asks again.
    driver.Start();
    EXPECT_TRUE(IsTappable("acceptButton"));
}

using Settings = GameScenario;

TEST_F(Settings, SwitchesLastOverARestartAndTheLinksOpenTheirPages) {
    StartAs();
    Press("settingsButton");
    EXPECT_FALSE(IsVisible("cheatButton"));
    Press("soundToggle");
    Shot("settings");
    Press("rateUsButton");
    Press("contactUsButton");
    EXPECT_THAT(driver.browser.Opened(), ElementsAre(EndsWith("/store.html"), EndsWith("/support.html")));

    Restart();
    AwaitMainScene();
    DismissPopups(driver);
    Press("settingsButton");
    EXPECT_EQ(TextOf("soundButtonText"), "Sound Off");
    EXPECT_EQ(TextOf("musicButtonText"), "Music On");
    EXPECT_EQ(TimesHeard("buttop_tap"), 0);
}

class SettingsWithASupportAddress : EditedAssets, public GameScenario {
protected:
    // EditedAssets stands first among the bases and is therefore built first. GameScenario needs
    // that order, as it is given the path of the edited assets.
    SettingsWithASupportAddress()
        : EditedAssets("settings.json", R"({"supportAddress": "help@a.example"})"),
          GameScenario({.assetsFolder = assets.Path()}) {}
};

TEST_F(SettingsWithASupportAddress, StartAMailThatNamesTheVersion) {
    StartAs();
    Press("settingsButton");
    Press("contactUsButton");
    // The subject and body are percent-encoded, %20 for a space and %3A for a colon, with the
    // running version added at the end.
    EXPECT_THAT(driver.browser.Opened(),
                ElementsAre("mailto:help@a.example?subject=Technical%20Support&body=Game%20Version%3A%20" +
                            Game().prefs.RunningVersion()));

    driver.browser.refuses = true;
    Press("contactUsButton");
    EXPECT_THAT(TextOf("linkProblemText"), testing::HasSubstr("No mail program"));
    EXPECT_EQ(TextOf("linkAddressText"), "help@a.example");
}

}  // namespace
}  // namespace lw
