/*
 * Replaces the desktop's helper programs with small shell scripts that write down their arguments,
 * then checks what the notification service and the browser pass to them. The services find the
 * scripts through a search path that the test hands over. The programs run on their own, so the
 * tests wait for the file of calls to fill.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/io/disk_file_system.hpp"
#include "platform/desktop/desktop_browser.hpp"
#include "platform/desktop/desktop_notification_service.hpp"
#include "support/eventually.hpp"
#include "support/temp_folder.hpp"

namespace lw {
namespace {

using namespace std::chrono_literals;

struct DesktopServicesTest : testing::Test {
    /// Installs a program that adds a line with its arguments to the file of calls.
    void Install(const char* name) const {
        const auto program = folder.Path() / name;
        // "$*" joins the arguments with the first character of IFS, so the bars show where one
        // ends and the next begins. Streaming a path puts it in quotes, which the shell needs if
        // it contains blanks.
        std::ofstream(program) << "#!/bin/sh\nIFS='|'\nprintf '%s\\n' \"$*\" >> " << folder.Path() / "calls" << '\n';
        permissions(program, std::filesystem::perms::owner_all);
    }

    std::string FirstCalls() const {
        std::string calls;
        Eventually(
            [&] { return (calls = DiskFileSystem().Read(folder.Path() / "calls").value_or("")).ends_with('\n'); });
        return calls;
    }

    static Notification DueIn(std::chrono::milliseconds delay, std::string title, std::string body = {}) {
        return {.title = std::move(title), .body = std::move(body), .deliveryTime = SystemClock().UtcNow() + delay};
    }

    TempFolder folder;
    // The lookup has to get past a folder that does not exist and an empty entry before it finds
    // the scripts.
    std::string searchPath = "/nowhere::" + folder.Path().string();
};

TEST_F(DesktopServicesTest, OnlyDueRemindersAreShownAndTheirTextsStayTexts) {
    Install("notify-send");
    DesktopNotificationService service("/icon.svg", searchPath);
    ASSERT_TRUE(service.IsPermissionGranted());
    service.Schedule(DueIn(300ms, "cleared"));
    service.ClearPending();
    service.Schedule(DueIn(-1s, "past"));
    // Nanoseconds in 64 bits reach only about 292 years, so a delay like this must not wrap around
    // and become due.
    service.Schedule(DueIn(std::chrono::years(5000), "far off"));
    // This one is due last, so a cleared or past reminder shown by mistake would stand before it.
    // The "--" keeps a title that starts with dashes from being read as an option.
    service.Schedule(DueIn(500ms, "--help 🚀\uE10D", "$(touch x); 'a' \"b\""));
    EXPECT_EQ(FirstCalls(),
              "--app-name=Launchworks|--icon=/icon.svg|--urgency=normal|--|--help 🚀|$(touch x); 'a' \"b\"\n");
}

TEST_F(DesktopServicesTest, ALinkReachesTheDesktopAsOneArgument) {
    Install("xdg-open");
    Log log;
    // A shell would split the link at '&' and expand $HOME, so the unchanged text shows that none
    // was involved.
    DesktopBrowser(log, searchPath).Open("https://a.example/?a=1&b=$HOME");
    EXPECT_EQ(FirstCalls(), "https://a.example/?a=1&b=$HOME\n");
}

TEST_F(DesktopServicesTest, MissingProgramsMeanNoPermissionAndAWarning) {
    EXPECT_FALSE(DesktopNotificationService("/icon.svg", searchPath).IsPermissionGranted());
    Log log;
    std::string logged;
    const auto logging = log.written.Subscribe([&](LogLevel, std::string_view line) { logged = line; });
    DesktopBrowser(log, searchPath).Open("https://a.example");
    EXPECT_THAT(logged, testing::HasSubstr("https://a.example"));
}

}  // namespace
}  // namespace lw
