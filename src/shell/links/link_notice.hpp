#pragma once

#include <optional>

#include "engine/scene/node.hpp"

namespace lw {

class LinkOpener;
class Stage;

/// Says in the window, for a few seconds, that a link could not be opened and where it leads. It stands under the top
/// bar, clear of the buttons, and takes no taps.
class LinkNotice : Pinned {
public:
    static constexpr double ShownSeconds = 5;

    LinkNotice(LinkOpener& links, Stage& stage);

private:
    void Show(const std::string& problem, const std::string& address);

    Stage& stage_;
    std::optional<ScopedNode> notice_;
    Subscriptions subscriptions_;
};

}  // namespace lw
