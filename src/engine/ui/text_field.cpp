/*
 * Edits a line of text for as long as the subscriptions in `editing_` live. Typing, keys and the
 * blinking caret all go through SetValue, which refreshes the label and emits `changed` only for a
 * different value.
 */
#include "engine/ui/text_field.hpp"

namespace lw {
namespace {

constexpr std::size_t MaxBytes = 24;

// Takes off a whole UTF-8 character: the trailing bytes of the form 10xxxxxx, then the byte that
// leads them.
std::string WithoutLastCharacter(std::string text) {
    while (!text.empty() && (text.back() & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

TextField::TextField(Stage& stage, const TextStyle& style)
    : Button(stage), label_(Add<Label>({.size = {-40, -16}, .anchor = Anchors::Fill}, "", style.Aligned(Align::Left))) {
    subscriptions += clicked.Subscribe([this] { BeginEditing(); });
}

void TextField::SetValue(std::string value) {
    const bool differs = value != value_;
    value_ = std::move(value);
    label_.SetText(caretShown_ ? value_ + '|' : value_);
    if (differs) changed.Emit();
}

void TextField::BeginEditing() {
    Stage& stage = GetStage();
    editing_.Clear();
    editing_ += stage.textTyped.Subscribe([this](const std::string& typed) {
        // The limit counts bytes, and input that would exceed it is dropped whole.
        if (value_.size() + typed.size() <= MaxBytes) SetValue(value_ + typed);
    });
    editing_ += stage.keyPressed.Subscribe([this](EditKey key) { Press(key); });
    editing_ += stage.pointer.pressed.Subscribe([this] { EndEditing(); });
    editing_ += stage.scheduler.Every(0.5, [this] {
        caretShown_ = !caretShown_;
        // The same value again only redraws the caret.
        SetValue(value_);
    });
    caretShown_ = true;
    SetValue(value_);
}

void TextField::EndEditing() {
    editing_.Clear();
    caretShown_ = false;
    SetValue(value_);
}

void TextField::Press(EditKey key) {
    // Any key but Enter deletes.
    if (key == EditKey::Enter) return EndEditing();
    SetValue(WithoutLastCharacter(value_));
}

}  // namespace lw
