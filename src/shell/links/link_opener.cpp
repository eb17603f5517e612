/*
 * Checks an address, hands it to the browser and reports when that fails. The public methods take
 * their address from the settings and go through Open, which passes web and mail addresses on
 * unchanged, turns a bundled page into a file address and only logs a warning for the rest. Hand
 * emits failed, with a readable form of the address, if the browser refuses.
 */
#include "shell/links/link_opener.hpp"

#include <algorithm>
#include <cctype>

#include "core/settings/app_settings.hpp"
#include "engine/base/log.hpp"

namespace lw {
namespace {

/// Percent-encodes all but the unreserved characters and those of `kept`.
std::string EscapeUrl(std::string_view text, std::string_view kept = {}) {
    std::string escaped;
    for (const char letter : text) {
        // isalnum is undefined for negative values, which a signed char can hold. Bytes from 0x80
        // up are always encoded, so a two-byte UTF-8 letter becomes two %XX groups.
        const auto byte = static_cast<unsigned char>(letter);
        const bool isUnreserved =
            (byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~").find(letter) != std::string_view::npos;
        escaped += isUnreserved || kept.find(letter) != std::string_view::npos ? std::string(1, letter)
                                                                               : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

bool IsAllowed(std::string url) {
    if (std::ranges::any_of(url, [](unsigned char byte) { return byte <= ' '; })) return false;
    std::ranges::transform(url, url.begin(), [](unsigned char byte) { return std::tolower(byte); });
    return url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
}

}  // namespace

bool LoggingBrowser::Open(const std::string& url) {
    log_.Info("Link {}: {}", refuses ? "not opened" : "opened", url);
    opened_.push_back(url);
    return !refuses;
}

// The folder is made absolute because file addresses need a full path, and a later change of the
// working directory then does no harm.
LinkOpener::LinkOpener(IBrowser& browser, const AppSettings& settings, const std::filesystem::path& assetsFolder,
                       Log& log)
    : browser_(browser), settings_(settings), assetsFolder_(std::filesystem::absolute(assetsFolder)), log_(log) {}

void LinkOpener::OpenPrivacyPage() {
    Open(settings_.privacyPage);
}

void LinkOpener::OpenTermsPage() {
    Open(settings_.termsPage);
}

void LinkOpener::OpenStorePage() {
    Open(settings_.storePage);
}

void LinkOpener::WriteToSupport(std::string_view subject, std::string_view body) {
    if (settings_.supportAddress.empty()) return Open("pages/support.html");
    // Encoding keeps an & or ? in the texts from being read as part of the address.
    Open(fmt::format("mailto:{}?subject={}&body={}", settings_.supportAddress, EscapeUrl(subject), EscapeUrl(body)));
}

void LinkOpener::Open(const std::string& address) {
    if (IsAllowed(address)) return Hand(address, address);
    if (IsBundledPage(address)) {
        const std::filesystem::path page = assetsFolder_ / address;
        // The slashes stay as separators, while a space in the path becomes %20. The player sees
        // the plain path.
        return Hand("file://" + EscapeUrl(page.string(), "/"), page.string());
    }
    log_.Warning("Not opening \"{}\": the settings must give an http or https address, or a file in assets/pages",
                 address);
}

void LinkOpener::Hand(const std::string& url, std::string_view shown) {
    if (browser_.Open(url)) return;
    const bool isMail = url.starts_with("mailto:");
    // 7 is the length of "mailto:". In mailto:abc?subject=x the question mark is at 10, so 10 - 7
    // = 3 characters remain: abc. Without one, the whole rest is taken.
    failed.Emit(isMail ? "No mail program could be started. Write to:" : "No browser could be started. The page is:",
                std::string(isMail ? shown.substr(7, shown.find('?') - 7) : shown));
}

bool LinkOpener::IsBundledPage(const std::filesystem::path& path) const {
    std::error_code ignored;
    // The parent must be exactly "pages", so pages/sub/a.html, pages/../a.html and absolute paths
    // are refused. The error code turns a failed file check into false instead of an exception.
    return path.parent_path() == "pages" && path.extension() == ".html" &&
           std::filesystem::is_regular_file(assetsFolder_ / path, ignored);
}

}  // namespace lw
