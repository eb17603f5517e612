/*
 * Builds a popup as one sheet with the crest, panel, header and body inside it. Arrange works from
 * the inside out: it measures the body, gives the sheet the height this needs, then scales the
 * sheet so that everything shrinks together. The crest is added before the panel, which therefore
 * covers its lower part.
 */
#include "shell/widgets/popup_frame.hpp"

namespace lw {
namespace {

constexpr float HeaderHeight = 150;
constexpr float BodyTop = HeaderHeight + 34;
constexpr float BottomMargin = 60;
constexpr float ScreenMargin = 24;

}  // namespace

PopupFrame::PopupFrame(Stage& stage, std::string_view heading, Tone tone)
    : Node(stage),
      sheet_(Add({.size = {Theme::PanelWidth, 0}})),
      crest(sheet_.Add({.anchor = Anchors::Top})),
      panel_(sheet_.Add<Image>({.anchor = Anchors::Fill}, "ui/panel")),
      header_(panel_.Add<Image>({.size = {0, HeaderHeight}, .anchor = Anchors::TopEdge, .pivot = Pivots::Top})),
      title(header_.Add<Label>({.name = "titleText", .at = {0, 72}, .size = {730, 110}}, heading, Theme::Title)),
      body(panel_.Add<Column>(
          {.at = {0, BodyTop}, .size = {Theme::ContentWidth, 0}, .anchor = Anchors::Top, .pivot = Pivots::Top},
          Theme::Gap)) {
    panel_.BlockInput();
    panel_.KeepSteady();
    SetTone(tone);
}

void PopupFrame::SetTone(Tone tone) {
    // The blue header's sprite carries no tone in its name.
    header_.SetSprite(tone == Tone::Blue ? "ui/panel-header" : Toned("ui/panel-header", tone));
}

Button& PopupFrame::AddCloseButton(const std::string& buttonName) {
    closeButton_ = &panel_.Add<IconButton>({.name = buttonName, .at = {-76, 75}, .anchor = Anchors::TopRight},
                                           Tone::Red, "icons/close");
    return *closeButton_;
}

void PopupFrame::Arrange() {
    body.Arrange();
    // A body 836 high gives 184 + 836 + 60 = 1080.
    sheet_.size.y = BodyTop + body.size.y + BottomMargin;
    const float room = Parent()->Bounds().height - Theme::TopBarHeight - 2 * ScreenMargin;
    // The crest counts towards the height: 1080 and a crest of 170 in a room of 1000 give 0.8. The
    // limit of 1 keeps a short popup from being enlarged.
    sheet_.SetScale(std::min(1.0F, room / (sheet_.size.y + crestHeight)));
    // Moves the sheet down by half the scaled crest, 68 in that case, so that both together are
    // centred.
    sheet_.position.y = crestHeight / 2 * sheet_.scale.y;
}

PopupFrame& AddPopupFrame(Node& root, std::string_view heading, Tone tone) {
    return root.Add<PopupFrame>({.at = {0, Theme::TopBarHeight / 2}, .anchor = Anchors::Center}, heading, tone);
}

}  // namespace lw
