// Particles as part of a canvas: the live particles of the particle system on the same object are drawn by the
// widget renderer among the canvas's widgets, in hierarchy order, so that they lie over the widgets before them and
// under those after them, and hide with the canvas. Each is a square of its size in the object's own units (canvas
// units), at its place in that space, turned by its rotation, tinted by its colour and the graphic's, showing the
// sprite. Particles of the world space are drawn where they are in the world. They take no touch.
//
//   stars: {RectTransform: {}, ParticleSystem: {playOnAwake: false, startSize: {min: 100, max: 100}},
//           UIParticles: {sprite: art/album/star}}
#pragma once

#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/graphic.hpp"

namespace Mirrowen::Engine {

class UIParticles : public Graphic {
public:
    Ref<Sprite> sprite; // none: plain squares

    UIParticles() { raycastTarget = false; }

private:
    MW_REFLECTED(UIParticles);
};

} // namespace Mirrowen::Engine
