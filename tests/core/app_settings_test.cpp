/*
 * Checks the loading and parsing of the app settings against the shipped settings file and against
 * damaged variants of it. The refusal test mostly starts from the shipped JSON, spoils one key at
 * a time and examines the error text, which has to help find the mistake without repeating the
 * value.
 */
#include "core/settings/app_settings.hpp"

#include <array>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/source_tree.hpp"
#include "engine/io/disk_file_system.hpp"

namespace lw {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

std::filesystem::path ShippedFile() {
    return SourceAssetsFolder() / "settings.json";
}

TEST(AppSettings, TheShippedOnesOpenExistingSavesAndSendNothing) {
    const AppSettings settings = LoadAppSettings(ShippedFile());
    EXPECT_EQ(settings.passPhrase, "RoPlKaVuF613*");
    EXPECT_FALSE(settings.isTestMode);
    EXPECT_EQ(settings.connectivityEndpoint, "");
}

TEST(AppSettings, AnErrorNamesTheFileAndTheKeyButNoValue) {
    const auto expectRefused = [](const std::string& text, const char* where) {
        EXPECT_THAT([&] { ParseAppSettings(text, "mine.json"); },
                    ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr("mine.json"), HasSubstr(where), Not(HasSubstr("secret")))));
    };
    const auto cases = std::to_array<std::pair<const char*, nlohmann::json>>({
        {"passPhrase", ""},
        {"adSdkKey", {"secret"}},
        {"isTestMode", "secret"},
        {"connectivityEndpoint", "ftp://secret"},
        {"privacyPage", "../secret.html"},
        {"termsPage", "file:///secret.html"},
        {"supportAddress", "secret"},
        {"passphrase", "secret"},
    });
    for (const auto& [key, value] : cases) {
        // Read afresh for each case, so that one wrong key is the sole reason for the refusal.
        auto json = nlohmann::json::parse(*DiskFileSystem().Read(ShippedFile()));
        json[key] = value;
        expectRefused(json.dump(), key);
    }
    expectRefused("{}", "passPhrase");
    // The text breaks off inside a string on its second line, so the error is expected to name
    // that line.
    expectRefused("{\n\"passPhrase\": \"secret", "line 2");
    EXPECT_THAT([] { LoadAppSettings("/nowhere/mine.json"); },
                ThrowsMessage<FileError>(HasSubstr("/nowhere/mine.json")));
}

}  // namespace
}  // namespace lw
