#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lw {

/// What an operator may change without rebuilding, as assets/settings.json holds it. With the endpoints empty, as they
/// are shipped, nothing leaves the machine. The pass phrase and the ad keys must never be logged.
struct AppSettings {
    /// A save can only be read with the phrase that it was written with.
    std::string passPhrase;

    /// Brings the label, the log console and the test buttons.
    bool isTestMode = false;

    std::string adSdkKey;
    std::string rewardedAdUnitId;
    std::string interstitialUnitId;

    /// An http or https address that answers when the machine is online.
    std::string connectivityEndpoint;

    /// The campaign that brought the player; empty for an organic install.
    std::string mediaSource;

    /// Each is an http or https address, or the path of a bundled page under the assets folder.
    std::string privacyPage;
    std::string termsPage;
    std::string storePage;

    /// A mail address, without "mailto:". While it is empty, "Contact Us" opens the bundled help page.
    std::string supportAddress;
};

/// Throws std::runtime_error with a message that names the file, the key and what is expected, but never a value.
AppSettings LoadAppSettings(const std::filesystem::path& file);

/// The same for a text; `fileName` is only used in messages.
AppSettings ParseAppSettings(std::string_view json, const std::string& fileName);

}  // namespace lw
