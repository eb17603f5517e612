/*
 * Walks the markup once from front to back, taking either a tag or one character at a time. Tags
 * change a pen that holds the current colour and link, and each character is stored with a copy of
 * it. What does not work as a tag stays in place and is read as characters.
 */
#include "engine/text/rich_text.hpp"

#include "engine/text/utf8.hpp"

namespace lw {
namespace {

std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view opening) {
    if (!tag.starts_with(opening)) return std::nullopt;
    const std::string_view value = tag.substr(opening.size());
    // Without the size check a lone quote would count as both ends, and the length below would
    // wrap round.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// Answers whether the tag, given without its brackets, means anything here.
bool ApplyTag(std::string_view tag, RichText& text, RichText::Letter& pen) {
    if (const auto color = Color::Parse(ValueOf(tag, "color=").value_or(""))) {
        text.colors.push_back({*color, pen.color});
        pen.color = static_cast<int>(text.colors.size()) - 1;
    } else if (const auto id = ValueOf(tag, "link=")) {
        text.links.emplace_back(*id);
        pen.link = static_cast<int>(text.links.size()) - 1;
    } else if (tag == "/color" && pen.color != RichText::None) {
        // Goes back one level: with span 1 nested in span 0, closing it restores 0. The spans stay
        // in the list, as letters refer to them by index.
        pen.color = text.colors[pen.color].outer;
    } else if (tag == "/link" && pen.link != RichText::None) {
        pen.link = RichText::None;
    } else {
        return false;
    }
    return true;
}

bool TakeTag(std::string_view& markup, RichText& text, RichText::Letter& pen) {
    if (markup.front() != '<') return false;
    // Looking for either bracket lets a stray opening one become text while a tag right after it
    // is still found.
    const std::size_t end = markup.find_first_of("<>", 1);
    if (end == std::string_view::npos || markup[end] != '>') return false;
    if (!ApplyTag(markup.substr(1, end - 1), text, pen)) return false;
    markup.remove_prefix(end + 1);
    return true;
}

}  // namespace

std::string RichText::Plain() const {
    std::string plain;
    for (const Letter& letter : letters) AppendUtf8(plain, letter.code);
    return plain;
}

RichText ParseRichText(std::string_view markup, RichText recycled) {
    RichText text = std::move(recycled);
    text.letters.clear();
    text.colors.clear();
    text.links.clear();
    RichText::Letter pen;
    while (!markup.empty()) {
        if (TakeTag(markup, text, pen)) continue;
        pen.code = TakeCharacter(markup);
        text.letters.push_back(pen);
    }
    return text;
}

}  // namespace lw
