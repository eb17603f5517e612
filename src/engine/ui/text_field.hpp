#pragma once

#include "engine/scene/stage.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

namespace lw {

/// One short line of typed text. A tap starts the editing; Enter or a press elsewhere ends it.
class TextField : public Button {
public:
    TextField(Stage& stage, const TextStyle& style);

    const std::string& Value() const { return value_; }
    void SetValue(std::string value);
    std::string Text() const override { return value_; }

    /// Raised whenever the value becomes another, typed or set.
    Signal<> changed;

private:
    void BeginEditing();
    void EndEditing();
    void Press(EditKey key);

    std::string value_;
    Label& label_;
    Subscriptions editing_;
    bool caretShown_ = false;
};

}  // namespace lw
