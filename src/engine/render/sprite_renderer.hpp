// Draws a sprite at its object's transform: tinted, flipped, and in simple, sliced (nine parts, the border kept) or
// tiled form. In the sliced and tiled forms `size` (world units) is the drawn size. The colour is stored as given
// and clamped when drawn. Every setting is written through its setter, which counts it in the renderer's
// SettingsVersion.
#pragma once

#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/tween/color_target.hpp"

namespace Mirrowen::Engine {

// The numbers files store.
enum class SpriteDrawMode : std::uint8_t { Simple = 0, Sliced = 1, Tiled = 2 };
enum class SpriteTileMode : std::uint8_t { Continuous = 0, Adaptive = 1 };

// Laid out on a line of the memory's own: the fields a camera's drawing reads of a sprite each frame (its sprite,
// colour, flips, draw mode and size, after the renderer's) then lie in one line, not across two.
class alignas(64) SpriteRenderer : public Renderer, public IColorTarget {
public:
    Ref<Sprite> GetSprite() const { return sprite_; }
    // The sprite without its reference copied, for reading what it is.
    const Sprite* SpriteNow() const { return sprite_.Get(); }
    // Also sets `size` to the sprite's own size, as a newly shown picture expects.
    void SetSprite(Ref<Sprite> s);
    // Another picture at the drawn size it has (a frame of an animation in the sliced or tiled form).
    void SetSpriteKeepingSize(Ref<Sprite> s) {
        sprite_ = s;
        SettingsChanged();
    }
    Color GetColor() const final { return color_; }
    void SetColor(Color c) final {
        color_ = c;
        SettingsChanged();
    }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) {
        color_.a = a;
        SettingsChanged();
    }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) {
        flipX_ = flip;
        SettingsChanged();
    }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) {
        flipY_ = flip;
        SettingsChanged();
    }
    SpriteDrawMode DrawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) {
        drawMode_ = mode;
        SettingsChanged();
    }
    // The drawn size in the sliced and tiled forms, in world units.
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) {
        size_ = size;
        SettingsChanged();
    }
    SpriteTileMode TileMode() const { return tileMode_; }
    void SetTileMode(SpriteTileMode mode) {
        tileMode_ = mode;
        SettingsChanged();
    }
    float AdaptiveModeThreshold() const { return adaptiveModeThreshold_; }
    void SetAdaptiveModeThreshold(float threshold) {
        adaptiveModeThreshold_ = threshold;
        SettingsChanged();
    }
    SpriteMaskInteraction MaskInteraction() const final { return maskInteraction_; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) {
        maskInteraction_ = interaction;
        SettingsChanged();
    }

    Bounds WorldBounds() const override;
    // The rectangle it draws in its object's space, flipped as drawn; an empty one at the origin without a sprite.
    Rect DrawnBox() const;
    void BuildGeometry(Geometry& out) const override;

private:
    friend void MwDescribe(TypeBuilder<SpriteRenderer>& type); // the registration binds the settings
    // Drawn rectangle in local space, before flipping.
    Rect LocalRect() const;

    Ref<Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false, flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vec2 size_{1, 1};
    SpriteTileMode tileMode_ = SpriteTileMode::Continuous;
    float adaptiveModeThreshold_ = 0.5f;
    SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
};

} // namespace Mirrowen::Engine
