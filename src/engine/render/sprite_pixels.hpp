// A sprite's picture read pixel by pixel on a grid of its own: its world size at a number of pixels a unit (100
// unless told otherwise), whatever scale its file was drawn at and whichever atlas it lies in. Pixels count from
// the lower left; outside the grid, or when the texture cannot be read, a pixel is transparent black.
#pragma once

#include "engine/math/vec.hpp"
#include "engine/object/object.hpp"

namespace Mirrowen::Engine {

class Sprite;
class Texture;

class SpritePixels {
public:
    SpritePixels() = default;
    explicit SpritePixels(Ref<Sprite> sprite, float pixelsPerUnit = 100);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Whether there is a picture to read.
    explicit operator bool() const { return width_ > 0 && height_ > 0; }
    Color At(int x, int y) const;

private:
    Ref<Texture> texture_;
    Rect rect_;
    int width_ = 0, height_ = 0;
};

} // namespace Mirrowen::Engine
