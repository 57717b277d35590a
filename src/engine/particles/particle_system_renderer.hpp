// Draws the live particles of the system on its object: one square each, `size` units across, turned by its
// rotation, in its colour (clamped when drawn) and, with a sprite, showing that picture. It sorts with the other
// renderers at its object's layer, order and z; within it, older particles are behind newer ones.
#pragma once

#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace Mirrowen::Engine {

class ParticleSystem;

class ParticleSystemRenderer : public Renderer {
public:
    Ref<Sprite> sprite; // none: plain squares

    Bounds WorldBounds() const override;
    void BuildGeometry(Geometry& out) const override;

private:
    // The system it draws, its object's first: found once, and again only when that one is destroyed, so that each
    // camera's test of the renderer does not look through the object's components.
    const ParticleSystem* System() const;
    mutable Ref<ParticleSystem> system_;
};

} // namespace Mirrowen::Engine
