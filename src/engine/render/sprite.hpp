// Sprites: a rectangle of a texture with a pivot, drawn at a number of texture pixels per world unit.
//
// The rectangle is in texture pixels from the lower left. The pivot is a fraction of the rectangle (0.5, 0.5 is the
// centre); the border (left, bottom, right, top, in pixels) marks what stays unstretched when the sprite is sliced.
// Logic reads sprite names, so loaded sprites are named after their file.
#pragma once

#include <string>

#include "engine/math/vec.hpp"
#include "engine/render/texture.hpp"

namespace Mirrowen::Engine {

class Sprite : public Object {
public:
    static Sprite* Create(Ref<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                          Vec4 border = {});
    // The whole texture, pivot in the centre.
    static Sprite* Create(Ref<Texture> texture, float pixelsPerUnit = 100);

    Ref<Texture> GetTexture() const { return texture_; }
    Rect TextureRect() const { return rect_; }
    Vec2 Pivot() const { return pivot_; } // fraction of the rectangle
    Vec2 PivotPixels() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    Vec4 Border() const { return border_; } // x left, y bottom, z right, w top; pixels
    // In the sprite's own space, world units, around the pivot.
    Bounds GetBounds() const;
    Vec2 Size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // Texture coordinates of the rectangle's corners, 0..1.
    Vec2 UvMin() const;
    Vec2 UvMax() const;

    // Shows the same picture from another texture (an atlas); size, pivot and border are kept.
    void MoveTo(Ref<Texture> texture, Rect rect) {
        texture_ = texture;
        rect_ = rect;
        ++moves_;
    }
    // Grows whenever any sprite is moved to another texture, so that what was drawn from one knows to look again.
    static std::uint64_t Moves() { return moves_; }

private:
    static inline std::uint64_t moves_ = 0;
    Ref<Texture> texture_;
    Rect rect_;
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100;
    Vec4 border_;
};

} // namespace Mirrowen::Engine
