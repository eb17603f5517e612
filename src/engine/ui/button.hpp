#pragma once

#include "engine/scene/node.hpp"

namespace lw {

class Image;

/// A rectangle that can be clicked. With all that is on it, it sinks while pressed and dims while not interactable.
class Button : public Node {
public:
    explicit Button(Stage& stage);

    /// Gives the button a face that fills it. With a second sprite that one, and not dimming, shows it disabled.
    Image& SetFace(std::string_view sprite, std::string_view disabledSprite = {});

    /// Raises `clicked` as a tap would, even while the button takes no taps.
    void Click() { clicked.Emit(); }

    bool HandlesTaps() const override { return enabled && clicked.HasSubscribers(); }

    /// The texts on the button, joined by blanks.
    std::string Text() const override;

    Signal<> clicked;
    /// When off, the button ignores taps but keeps its look.
    bool enabled = true;

protected:
    void Restyle(Brush& brush) override;

private:
    void SetPressed(bool pressed);

    Image* face_ = nullptr;
    std::string sprite_;
    std::string disabledSprite_;
    bool showsDisabledSprite_ = false;
    bool pressed_ = false;
    double changedAt_ = -1;
};

}  // namespace lw
