#pragma once

#include <string>
#include <vector>

#include "engine/graphics/color.hpp"

namespace lw {

/// Text with its markup worked out.
struct RichText {
    static constexpr int None = -1;

    struct Letter {
        char32_t code = 0;
        /// Indices into `colors` and `links`.
        int color = None;
        int link = None;
    };

    struct ColorSpan {
        Color color;
        /// The span that this one is nested in.
        int outer = None;
    };

    /// Valid UTF-8, whatever was parsed.
    std::string Plain() const;

    std::vector<Letter> letters;
    std::vector<ColorSpan> colors;
    std::vector<std::string> links;
};

/// Understands `<color=#RRGGBB>..</color>` and `<link=id>..</link>`, with or without quotes around the value. Anything
/// else is text, and a tag that is never closed lasts to the end. `recycled` only lends its memory.
RichText ParseRichText(std::string_view markup, RichText recycled = {});

}  // namespace lw
