/*
 * Shows a failed link on the stage's overlay, the problem above and the address below, and removes
 * it after ShownSeconds. The opener's failed signal drives it, so nobody else has to call it.
 */
#include "shell/links/link_notice.hpp"

#include "engine/scene/stage.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "shell/links/link_opener.hpp"
#include "shell/widgets/theme.hpp"

namespace lw {

LinkNotice::LinkNotice(LinkOpener& links, Stage& stage) : stage_(stage) {
    subscriptions_ += links.failed.Subscribe(
        [this](const std::string& problem, const std::string& address) { Show(problem, address); });
}

void LinkNotice::Show(const std::string& problem, const std::string& address) {
    // emplace destroys a notice that is still shown before it stores the new one, so two never
    // stand together.
    Node& root = *notice_.emplace(stage_.Overlay().Add(
        {.name = "linkNotice", .at = {0, Theme::TopBarHeight + 110}, .size = {1000, 170}, .anchor = Anchors::Top}));
    auto& pill = root.Add<Image>({.anchor = Anchors::Fill}, "ui/pill");
    pill.Add<Label>({.name = "linkProblemText", .at = {0, -34}, .size = {900, 50}}, problem, Theme::OnDark.Sized(38));
    pill.Add<Label>({.name = "linkAddressText", .at = {0, 34}, .size = {900, 44}}, address,
                    Theme::OnDark.Sized(32).Colored(Theme::LightGold));
    // The timer hangs on the notice's own node, not on this object, which ties it to the notice it
    // was started for.
    root.subscriptions += stage_.scheduler.After(ShownSeconds, [this] { notice_.reset(); });
}

}  // namespace lw
