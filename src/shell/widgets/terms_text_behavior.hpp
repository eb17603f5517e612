#pragma once

#include <optional>
#include <string>

#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"

namespace lw {

class Label;
class LinkOpener;

/// Makes a label's links open pages: the link "privacy" the privacy page, any other the terms.
class TermsTextBehavior : Pinned {
public:
    TermsTextBehavior(Label& label, LinkOpener& links);

private:
    std::optional<std::string> pressedLink_;
    Subscriptions subscriptions_;
};

}  // namespace lw
