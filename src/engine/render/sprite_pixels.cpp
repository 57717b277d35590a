/*
 * Resamples a sprite's rectangle onto a grid sized from its world size, taking the nearest texture
 * pixel without blending.
 */
#include "engine/render/sprite_pixels.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"

namespace Mirrowen::Engine {

SpritePixels::SpritePixels(Ref<Sprite> sprite, float pixelsPerUnit) {
    if (!sprite || !sprite->GetTexture() || pixelsPerUnit <= 0)
        return;
    texture_ = sprite->GetTexture();
    // Returning here leaves width and height at 0, so the object tests false and At gives
    // transparent black.
    if (!texture_->IsReadable())
        return;
    rect_ = sprite->TextureRect();
    const Vec2 size = sprite->Size();
    width_ = static_cast<int>(std::lround(size.x * pixelsPerUnit));
    height_ = static_cast<int>(std::lround(size.y * pixelsPerUnit));
}

Color SpritePixels::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || !texture_)
        return {0, 0, 0, 0};
    // The texture pixel under the middle of the grid's pixel.
    const int tx =
        static_cast<int>(rect_.x + (static_cast<float>(x) + 0.5f) * rect_.width / static_cast<float>(width_));
    // With a rectangle 20 pixels high on a grid of 10, y = 3 reads 3.5 * 20 / 10 = 7 rows above
    // the rectangle's lower edge.
    const int ty =
        static_cast<int>(rect_.y + (static_cast<float>(y) + 0.5f) * rect_.height / static_cast<float>(height_));
    return texture_->GetPixel(std::clamp(tx, 0, texture_->Width() - 1), std::clamp(ty, 0, texture_->Height() - 1))
        .ToColor();
}

} // namespace Mirrowen::Engine
