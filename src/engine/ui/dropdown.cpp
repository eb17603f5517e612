/*
 * Shows a choice as a button and its options as a list laid over the stage. A click opens a cover
 * that holds a column of buttons. Tapping the cover closes it, and picking an entry closes it and
 * sets the value, whose subscription updates the label.
 */
#include "engine/ui/dropdown.hpp"

#include "engine/scene/stage.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"

namespace lw {
namespace {

Label& AddCaption(Node& button, std::string_view text, const TextStyle& style) {
    return button.Add<Label>({.at = {0, -4}, .size = {-60, -20}, .anchor = Anchors::Fill}, text, style);
}

}  // namespace

Dropdown::Dropdown(Stage& stage, std::vector<std::string> options, const TextStyle& style, std::string entrySprite)
    : Button(stage),
      options_(std::move(options)),
      entrySprite_(std::move(entrySprite)),
      label_(AddCaption(*this, "", style)) {
    subscriptions += value.Subscribe([this](int index) { label_.SetText(options_.at(index)); });
    subscriptions += clicked.Subscribe([this] { Open(); });
}

void Dropdown::Open() {
    Node& cover = *cover_.emplace(GetStage().Overlay().Add({.anchor = Anchors::Fill}));
    cover.subscriptions += cover.Events().tapped.Subscribe([this] { cover_.reset(); });
    auto& list = cover.Add<Column>({.anchor = Anchors::TopLeft, .pivot = Pivots::Top});
    for (int index = 0; index < std::ssize(options_); ++index) AddEntry(list, index);
    // Arranged before its height is read for the position below.
    list.Arrange();
    const Vec2 below = CanvasBounds().At(Pivots::Bottom);
    // Moved up where it would run off the bottom: on a stage 720 high, a list of 300 starts no
    // lower than 420.
    list.position = {below.x, std::min(below.y, GetStage().Size().y - list.size.y)};
}

void Dropdown::AddEntry(Node& list, int index) {
    auto& entry = list.Add<Button>({.name = name + "Option" + std::to_string(index), .size = Bounds().Size()});
    entry.SetFace(entrySprite_);
    AddCaption(entry, options_[index], label_.Style());
    entry.subscriptions += entry.clicked.Subscribe([this, index] {
        // This can end the very subscription that is running. Link keeps the captures until the
        // callback returns, so the index can still be read.
        cover_.reset();
        value.Set(index);
    });
}

}  // namespace lw
