#pragma once

#include "engine/scene/node.hpp"

namespace lw {

/// Lines its visible children up with a gap between them, centred across the line, and takes their joint length as
/// its own. Across the line it keeps a size that it was given, and otherwise takes that of its largest child.
class Stack : public Node {
public:
    void Arrange() override;

    float gap;
    /// Room before the first child and after the last.
    float padding;

protected:
    Stack(Stage& stage, float Vec2::*along, float Vec2::*across, float spacing, float margin);

private:
    float Vec2::*along_;
    float Vec2::*across_;
    std::optional<bool> fitsBreadth_;
};

class Row : public Stack {
public:
    explicit Row(Stage& stage, float spacing = 0, float margin = 0)
        : Stack(stage, &Vec2::x, &Vec2::y, spacing, margin) {}
};

class Column : public Stack {
public:
    explicit Column(Stage& stage, float spacing = 0, float margin = 0)
        : Stack(stage, &Vec2::y, &Vec2::x, spacing, margin) {}
};

/// Sets its visible children in equal cells, row by row, with a short last row centred. It is as large as the cells.
class Grid : public Node {
public:
    Grid(Stage& stage, int columns, Vec2 cell, Vec2 gap = {});

    void Arrange() override;

private:
    int columns_;
    Vec2 cell_;
    Vec2 gap_;
};

}  // namespace lw
