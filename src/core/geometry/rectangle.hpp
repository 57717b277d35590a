// A centre-based rectangle in world units: camera bounds, object bounds, hull boxes.
#pragma once

#include "engine/math/vec.hpp"

namespace Mirrowen::Core {

struct Rectangle {
    float width = 0, height = 0;
    float x = 0, y = 0; // the centre

    Rectangle() = default;
    Rectangle(float x_, float y_, float width_, float height_) : width(width_), height(height_), x(x_), y(y_) {}

    float xMin() const { return x - width / 2; }
    float xMax() const { return x + width / 2; }
    float yMin() const { return y - height / 2; }
    float yMax() const { return y + height / 2; }
    Engine::Vec2 LeftBottomCorner() const { return {xMin(), yMin()}; }
    Engine::Vec2 LeftTopCorner() const { return {xMin(), yMax()}; }
    Engine::Vec2 RightTopCorner() const { return {xMax(), yMax()}; }
    Engine::Vec2 RightBottomCorner() const { return {xMax(), yMin()}; }
    // The midpoints of the edges.
    Engine::Vec2 Left() const { return {xMin(), y}; }
    Engine::Vec2 Right() const { return {xMax(), y}; }
    Engine::Vec2 Top() const { return {x, yMax()}; }
    Engine::Vec2 Bottom() const { return {x, yMin()}; }
    Engine::Vec2 center() const { return {x, y}; }
    // Moves the rectangle and keeps its size.
    void SetCenter(Engine::Vec2 c) {
        x = c.x;
        y = c.y;
    }
};

} // namespace Mirrowen::Core
