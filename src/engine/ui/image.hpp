#pragma once

#include "engine/scene/node.hpp"

namespace lw {

/// A sprite. Without a size it has the sprite's own, around the sprite's own pivot. With one, a nine-slice sprite is
/// stretched to it and any other is fitted into it as `fit` says.
class Image : public Node {
public:
    enum class Fit { Inside, Stretch, Tile };
    /// How `fillAmount` cuts the picture. The radial fill runs clockwise from twelve o'clock.
    enum class Fill { Rightwards, Upwards, Radial };

    /// An empty name shows nothing.
    explicit Image(Stage& stage, std::string_view spriteName = {}, float border = 1);

    void SetSprite(std::string_view spriteName);
    const Sprite* GetSprite() const { return sprite_; }

    Fit fit = Fit::Inside;
    /// Scales the margins of a nine-slice sprite, or the tiles. Margins shrink further where they would not fit.
    float borderScale = 1;
    Fill fill = Fill::Rightwards;
    float fillAmount = 1;

protected:
    Rect BoundsFor(Vec2 extent) const override;
    void Draw(Painter& painter, const Brush& brush, const Rect& bounds) override;

private:
    const Sprite* sprite_ = nullptr;
};

/// A plain rectangle in its tint, for dimming and fading the screen.
class Solid : public Node {
public:
    using Node::Node;

protected:
    void Draw(Painter& painter, const Brush& brush, const Rect& bounds) override;
};

}  // namespace lw
