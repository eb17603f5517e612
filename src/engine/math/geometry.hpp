#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lw {

/// A point or an offset in pixels, y down.
struct Vec2 {
    float x = 0;
    float y = 0;

    float Length() const { return std::sqrt(x * x + y * y); }

    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}

constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0F) : 0;
}

constexpr float Radians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect Between(Vec2 topLeft, Vec2 bottomRight) {
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr Vec2 Size() const { return {width, height}; }

    /// (0, 0) is the top left corner and (1, 1) the bottom right.
    constexpr Vec2 At(Vec2 fraction) const { return Vec2{x, y} + Size() * fraction; }
    constexpr Vec2 Center() const { return At({0.5F, 0.5F}); }

    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
    constexpr bool Overlaps(const Rect& o) const {
        return x <= o.Right() && o.x <= Right() && y <= o.Bottom() && o.y <= Bottom();
    }
    constexpr Rect Intersection(const Rect& o) const {
        const Vec2 topLeft{std::max(x, o.x), std::max(y, o.y)};
        return Between(topLeft, {std::max(topLeft.x, std::min(Right(), o.Right())),
                                 std::max(topLeft.y, std::min(Bottom(), o.Bottom()))});
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// A rectangle by its edges, for where rectangles that meet must share an edge exactly: `Rect` keeps a width, and its
/// right edge is only as exact as the sum of its left edge and width.
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Rect Area() const { return Rect::Between({left, top}, {right, bottom}); }
    friend constexpr bool operator==(const Edges&, const Edges&) = default;
};

/// An affine map from one space into another.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise, then moves.
    static Transform Of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float cos = std::cos(Radians(degrees));
        const float sin = std::sin(Radians(degrees));
        return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
    }

    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }

    /// The smallest upright rectangle around the mapped one.
    Rect operator()(const Rect& rect) const {
        const Vec2 half{(std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height) / 2,
                        (std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height) / 2};
        const Vec2 center = (*this)(rect.Center());
        return Rect::Between(center - half, center + half);
    }

    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// A transform that flattens everything has no inverse, and gives one that sends every point to the origin.
    constexpr Transform Inverse() const {
        const float k = Determinant() == 0 ? 0 : 1 / Determinant();
        const Transform linear{Vec2{yAxis.y, -xAxis.y} * k, Vec2{-yAxis.x, xAxis.x} * k, {}};
        return {linear.xAxis, linear.yAxis, -linear(origin)};
    }

    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.Direction(inner.xAxis), outer.Direction(inner.yAxis), outer(inner.origin)};
    }
};

}  // namespace lw
