// Shared by the sprite renderer and the mask: the quads of a sprite in one of its draw modes.
#pragma once

#include "engine/render/geometry.hpp"
#include "engine/render/sprite.hpp"

namespace Mirrowen::Engine {

enum class SpriteDrawMode : std::uint8_t;

struct SpriteQuadsInput {
    const Sprite* sprite;
    Rect local; // the drawn rectangle in the object's space
    SpriteDrawMode mode;
    bool flipX, flipY;
    Color32 color;
    const Mat4* toWorld;
};

void BuildSpriteQuads(const SpriteQuadsInput& in, Geometry& out);
Bounds WorldBoundsOf(const Mat4& toWorld, Rect local);

} // namespace Mirrowen::Engine
