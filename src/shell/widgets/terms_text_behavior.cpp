/*
 * Ties three events of a label to its links: a press recolours the link under the finger, a
 * release gives its colour back, and a tap opens a page.
 */
#include "shell/widgets/terms_text_behavior.hpp"

#include "engine/ui/label.hpp"
#include "shell/links/link_opener.hpp"

namespace lw {
namespace {

constexpr Color PressedColor{0, 0, 1};

}  // namespace

TermsTextBehavior::TermsTextBehavior(Label& label, LinkOpener& links) {
    subscriptions_ += label.Events().pressed.Subscribe([this, &label](Vec2 point) {
        pressedLink_ = label.LinkAt(point);
        if (pressedLink_) label.SetLinkColor(*pressedLink_, PressedColor);
    });
    subscriptions_ += label.Events().released.Subscribe([this, &label] {
        // Release uses the remembered link, since the finger may have moved off it by then.
        if (pressedLink_) label.SetLinkColor(*pressedLink_, std::nullopt);
    });
    subscriptions_ += label.Events().tapped.Subscribe([&label, &links](Vec2 point) {
        if (const auto link = label.LinkAt(point)) *link == "privacy" ? links.OpenPrivacyPage() : links.OpenTermsPage();
    });
}

}  // namespace lw
