/*
 * Turns the settings JSON into `AppSettings` and accepts nothing doubtful: a key that is absent,
 * of the wrong type, of the wrong form or unknown ends in an exception. `SettingsReader` removes
 * each key as it is read, and `Kind` pairs the test of a text with the words for its error
 * message. `LoadAppSettings` fetches the file and leaves the rest to `ParseAppSettings`, which
 * puts the file name before each format error.
 */
#include "core/settings/app_settings.hpp"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/io/disk_file_system.hpp"
#include "engine/io/json_text.hpp"

namespace lw {
namespace {

// Refuses spaces and control characters. The letter is unsigned so that the bytes of non-ASCII
// characters, which may be negative as `char`, do not count as blanks. An empty text passes.
bool IsOneWord(std::string_view text) {
    return std::ranges::none_of(text, [](unsigned char letter) { return letter <= ' '; });
}

bool IsWebAddress(std::string_view text) {
    return (text.starts_with("http://") || text.starts_with("https://")) && !text.ends_with("://") && IsOneWord(text);
}

// "help/terms.html" passes. A colon is refused because it would mark a scheme or a drive, and ".."
// is refused anywhere, even within a name.
bool IsBundledPage(std::string_view text) {
    return text.ends_with(".html") && !text.starts_with('/') && text.find(':') == std::string_view::npos &&
           text.find("..") == std::string_view::npos;
}

/// What a text setting may hold, and how to say so.
struct Kind {
    bool (*accepts)(std::string_view);
    const char* description;
};

constexpr Kind AnyText{[](std::string_view) { return true; }, "a text"};
constexpr Kind SomeText{[](std::string_view text) { return !text.empty(); }, "a text that is not empty"};
constexpr Kind Endpoint{[](std::string_view text) { return text.empty() || IsWebAddress(text); },
                        "an http or https address, or an empty text"};
constexpr Kind Page{[](std::string_view text) { return text.empty() || IsWebAddress(text) || IsBundledPage(text); },
                    "an http or https address, the path of an .html page inside the assets folder, or an empty text"};
// As a colon is refused, a value that begins with "mailto:" does not pass.
constexpr Kind MailAddress{[](std::string_view text) {
                               return text.empty() || (std::ranges::count(text, '@') == 1 && IsOneWord(text) &&
                                                       text.find(':') == std::string_view::npos);
                           },
                           "a mail address, or an empty text"};

/// Takes each key out as it is read, so that what remains is unknown.
class SettingsReader {
public:
    explicit SettingsReader(std::string_view text) : json_(ParseJsonObject(text)) {}

    std::string Text(const char* key, const Kind& kind) {
        // An absent key arrives as null, which is not a string, so it gets the same message as a
        // wrong type.
        const auto value = Take(key);
        if (!value.is_string() || !kind.accepts(value.get<std::string>())) Refuse(key, kind.description);
        return value.get<std::string>();
    }

    bool Flag(const char* key) {
        const auto value = Take(key);
        if (!value.is_boolean()) Refuse(key, "true or false");
        return value.get<bool>();
    }

    void ExpectNothingMore() const {
        // Names just one leftover key, even if there are several.
        if (!json_.empty()) throw FormatError(fmt::format("\"{}\" is not a setting", json_.begin().key()));
    }

private:
    nlohmann::json Take(const char* key) {
        // The value is copied before the key is erased. A second read of the same key would find
        // null and be refused.
        auto value = json_.value(key, nlohmann::json());
        json_.erase(key);
        return value;
    }

    [[noreturn]] static void Refuse(const char* key, const char* expected) {
        throw FormatError(fmt::format("\"{}\" must be {}", key, expected));
    }

    nlohmann::json json_;
};

AppSettings Read(SettingsReader reader) {
    // Braced initialisers run from left to right, so with several bad settings the first in this
    // order is reported.
    AppSettings settings{.passPhrase = reader.Text("passPhrase", SomeText),
                         .isTestMode = reader.Flag("isTestMode"),
                         .adSdkKey = reader.Text("adSdkKey", AnyText),
                         .rewardedAdUnitId = reader.Text("rewardedAdUnitId", SomeText),
                         .interstitialUnitId = reader.Text("interstitialUnitId", SomeText),
                         .connectivityEndpoint = reader.Text("connectivityEndpoint", Endpoint),
                         .mediaSource = reader.Text("mediaSource", AnyText),
                         .privacyPage = reader.Text("privacyPage", Page),
                         .termsPage = reader.Text("termsPage", Page),
                         .storePage = reader.Text("storePage", Page),
                         .supportAddress = reader.Text("supportAddress", MailAddress)};
    // Must come after all reads, or known keys would still be there and be called unknown.
    reader.ExpectNothingMore();
    return settings;
}

}  // namespace

AppSettings ParseAppSettings(std::string_view json, const std::string& fileName) {
    try {
        return Read(SettingsReader(json));
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("{}: {}", fileName, error.what()));
    }
}

AppSettings LoadAppSettings(const std::filesystem::path& file) {
    const auto text = DiskFileSystem().Read(file);
    if (!text) throw FileError(fmt::format("{}: the settings file is missing", file.string()));
    return ParseAppSettings(*text, file.string());
}

}  // namespace lw
