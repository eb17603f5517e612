/*
 * Opens an address by starting xdg-open with it, and logs a warning when that fails.
 */
#pragma once

#include "engine/base/log.hpp"
#include "platform/desktop/program_launcher.hpp"
#include "shell/links/link_opener.hpp"

namespace lw {

/// Hands addresses to the desktop's own browser or mail program.
class DesktopBrowser final : public IBrowser {
public:
    explicit DesktopBrowser(Log& log, std::string_view searchPath = ProgramLauncher::SystemSearchPath())
        : log_(log), opener_("xdg-open", searchPath) {}

    bool Open(const std::string& url) override {
        // True means only that the program was started; whether a page appeared is not known here.
        if (opener_.Start({url})) return true;
        log_.Warning("Cannot start xdg-open. Install it, or open {} yourself", url);
        return false;
    }

private:
    Log& log_;
    ProgramLauncher opener_;
};

}  // namespace lw
