// On the sprite of a liquid inside its container: draws the sprite only up to the fill level, in the liquid's
// colour. The containers write fill and the curvature of the top; every frame while the sprite is seen this hands
// them to the renderer, with the sprite's part of its texture and how far the container is turned, so that the top
// stays level in the world and bends up towards the sides at circleShink degrees.
#pragma once

#include "engine/object/component.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Extensions {

using Engine::Ref;

class MWEWaterSpriteController : public Engine::Behaviour {
public:
    float fill = 0;        // the drawn level, 0 empty to 1 full
    float circleShink = 0; // how much the liquid's top is bent: the angle it meets the sides at, degrees

    Engine::Color color() const;
    void SetColor(Engine::Color c);
    Ref<Engine::SpriteRenderer> SpriteRenderer();

protected:
    void WhenCreated() override;
    void LateInFrame() override;

private:
    MW_REFLECTED(MWEWaterSpriteController);
    Ref<Engine::SpriteRenderer> spriteRenderer;
};

} // namespace Mirrowen::Extensions
