#pragma once

#include "shell/widgets/kit.hpp"

namespace lw {

/// The cream panel of a popup, with a coloured header. It is as tall as what stands in `body`, and shrinks as a
/// whole on a screen that is too short for that.
class PopupFrame : public Node {
public:
    PopupFrame(Stage& stage, std::string_view heading, Tone tone = Theme::Header::Base);

    /// The red cross in the header.
    Button& AddCloseButton(const std::string& buttonName = "closeButton");
    /// The cross, if the frame has one.
    Button* CloseButton() const { return closeButton_; }
    /// Over all that the panel holds so far, with its origin in the middle of the top edge.
    Node& AddForeground() { return sheet_.Add({.anchor = Anchors::Top}); }
    void SetTone(Tone tone);
    void Arrange() override;

private:
    Node& sheet_;

public:
    /// Behind the panel, with its origin in the middle of the top edge: for figures that peek over it.
    Node& crest;
    /// The room that is kept for them above the panel.
    float crestHeight = 0;

private:
    Image& panel_;
    Image& header_;
    Button* closeButton_ = nullptr;

public:
    Label& title;
    Column& body;
};

/// Puts a frame in the middle of a screen's root, clear of the wallet.
PopupFrame& AddPopupFrame(Node& root, std::string_view heading, Tone tone = Theme::Header::Base);

}  // namespace lw
