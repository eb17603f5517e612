/*
 * Checks which addresses reach the browser and in what form. The browser here only records what it
 * is asked to open, and the opener reads the settings at each call, so a test can change an
 * address and try it at once.
 */
#include "shell/links/link_opener.hpp"

#include <gmock/gmock.h>

#include "core/settings/app_settings.hpp"
#include "engine/base/log.hpp"
#include "engine/base/source_tree.hpp"

namespace lw {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;

struct LinkOpenerTest : testing::Test {
    Log log;
    LoggingBrowser browser{log};
    // Loads the settings from the source tree, so the first test fails if their page addresses
    // stop leading to bundled files. The other tests change this copy in memory.
    AppSettings settings = LoadAppSettings(SourceAssetsFolder() / "settings.json");
    LinkOpener links{browser, settings, SourceAssetsFolder(), log};
};

TEST_F(LinkOpenerTest, TheShippedSettingsLeadToBundledPages) {
    links.OpenPrivacyPage();
    links.OpenTermsPage();
    links.OpenStorePage();
    EXPECT_THAT(browser.Opened(), ElementsAre(AllOf(testing::StartsWith("file:///"), EndsWith("/pages/privacy.html")),
                                              EndsWith("/terms.html"), EndsWith("/store.html")));
}

TEST_F(LinkOpenerTest, OnlyAllowedAddressesGetThrough) {
    // Only the last two pass. The rest cover an empty address, other schemes, an option, a space,
    // an absolute path, paths that climb out of the pages folder, a missing page and a file that
    // is not HTML. Letter case in the scheme does not matter, and the address is passed on as
    // written.
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "https://a.example/ b",
                                "/etc/x.html", "pages/../settings.json", "pages/../../x.html", "pages/missing.html",
                                "pages/page.css", "http://a.example", "HTTPS://a.example/Game"}) {
        settings.storePage = address;
        links.OpenStorePage();
    }
    EXPECT_THAT(browser.Opened(), ElementsAre("http://a.example", "HTTPS://a.example/Game"));
}

TEST_F(LinkOpenerTest, MailTextsAreEscaped) {
    settings.supportAddress = "help@a.example";
    // Unescaped, the & and = would end the body and add a cc field. A space becomes %20, the plus
    // sign %2B, and é its two UTF-8 bytes, %C3%A9.
    links.WriteToSupport("Technical Support", "Version: 1.0+é&cc=x");
    EXPECT_THAT(
        browser.Opened(),
        ElementsAre("mailto:help@a.example?subject=Technical%20Support&body=Version%3A%201.0%2B%C3%A9%26cc%3Dx"));
}

}  // namespace
}  // namespace lw
