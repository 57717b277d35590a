// Draws a sprite at its object's transform: tinted, flipped, and in simple, sliced (nine parts, the border kept) or
// tiled form. In the sliced and tiled forms `size` (world units) is the drawn size. The colour is stored as given
// and clamped when drawn.
#pragma once

#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/tween/color_target.hpp"

namespace Mirrowen::Engine {

// The numbers files store.
enum class SpriteDrawMode : std::uint8_t { Simple = 0, Sliced = 1, Tiled = 2 };
enum class SpriteTileMode : std::uint8_t { Continuous = 0, Adaptive = 1 };

// Laid out on a line of the memory's own: the fields a camera's drawing reads of a sprite out of its view each frame
// (its sprite, colour, flips, draw mode and size, after the renderer's) then lie in one line, not across two.
class alignas(64) SpriteRenderer : public Renderer, public IColorTarget {
public:
    Ref<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1, 1};
    SpriteTileMode tileMode = SpriteTileMode::Continuous;
    float adaptiveModeThreshold = 0.5f;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    SpriteMaskInteraction MaskInteraction() const override { return maskInteraction; }
    Ref<Sprite> GetSprite() const { return sprite; }
    // Also sets `size` to the sprite's own size, as a newly shown picture expects.
    void SetSprite(Ref<Sprite> s);
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    float Alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    Bounds WorldBounds() const override;
    // The rectangle it draws in its object's space, flipped as drawn; an empty one at the origin without a sprite.
    Rect DrawnBox() const;
    void BuildGeometry(Geometry& out) const override;

private:
    // Drawn rectangle in local space, before flipping.
    Rect LocalRect() const;
};

} // namespace Mirrowen::Engine
