#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/signals/signal.hpp"

namespace lw {

class Log;
struct AppSettings;

/// The port through which an address reaches the player's browser or mail program.
class IBrowser {
public:
    virtual ~IBrowser() = default;

    /// False when nothing on the desktop could take it.
    virtual bool Open(const std::string& url) = 0;
};

/// Opens nothing and only takes note, for scripted play and tests.
class LoggingBrowser final : public IBrowser {
public:
    explicit LoggingBrowser(Log& log) : log_(log) {}

    bool Open(const std::string& url) override;
    const std::vector<std::string>& Opened() const { return opened_; }

    /// As a desktop without a browser: the links are noted, and reported as not opened.
    bool refuses = false;

private:
    Log& log_;
    std::vector<std::string> opened_;
};

/// Opens the links that the settings name. Only http, https and mailto addresses and the bundled pages get through.
/// When the desktop cannot open one, it says so in the window as well as in the log.
class LinkOpener {
public:
    LinkOpener(IBrowser& browser, const AppSettings& settings, const std::filesystem::path& assetsFolder, Log& log);

    void OpenPrivacyPage();
    void OpenTermsPage();
    void OpenStorePage();
    /// Starts a mail to the support address, or opens the bundled help page if there is none. Both texts are given
    /// plain.
    void WriteToSupport(std::string_view subject, std::string_view body);

    /// A line for the player, and the address that they may open themselves.
    Signal<std::string, std::string> failed;

private:
    void Open(const std::string& address);
    void Hand(const std::string& url, std::string_view shown);
    bool IsBundledPage(const std::filesystem::path& path) const;

    IBrowser& browser_;
    const AppSettings& settings_;
    std::filesystem::path assetsFolder_;
    Log& log_;
};

}  // namespace lw
