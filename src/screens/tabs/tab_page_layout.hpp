#pragma once

#include "shell/widgets/kit.hpp"

namespace lw {
class AssetsProvider;
}

namespace lw {

struct TabPageLayout {
    /// The room between the title and the bottom panel, at least 1480 high.
    Node& content;
    /// Drawn over the content.
    Ribbon& title;
};

/// Covers the page with a sprite such as "screens/shop", and its pattern over it, each in the location's version.
void AddTabBackground(Node& page, const AssetsProvider& art, const std::string& sprite);

/// The background, and a title under the wallet.
TabPageLayout BuildTabPage(Node& page, const AssetsProvider& art, const std::string& backgroundSprite,
                           std::string_view title, Tone tone);

}  // namespace lw
